"""Makes the content folder that the local server offers, out of the sample courses."""

import argparse
import json
import math
import shutil
import sys
import zlib
from pathlib import Path

import records
from course_reader import MEANING_LANGUAGES, CourseError, read_course, require
from media import MediaCache, MediaError, duration, link_or_copy

CARD_SIZE = (720, 540)
COVER_SIZE = (1080, 608)
ICON_SIZE = (360, 360)
BACKGROUND_SIZE = (1080, 1080)
BANNER_SIZE = (1200, 420)
SALE_HUE = 35
VIDEO_SIZE = (640, 360)
VIDEO_CARDS = 4
SCENE_PAUSE = 1  # seconds
NORMAL_SPEED = records.SPEEDS["origin"]
INTRO_MOVIE_KEY = "lumoraIntro"  # the key that the remote settings give the tutorial
CLOUD_TABLES = "LumoraEnglish/InsideData/Tutorial"
PLACEMENT_TABLES = {"English": "LevelTestQuestionTable.csv", "Korean": "LevelTestQuestionJyrTable.csv"}
QUESTION_KINDS = {"picture": ("leveltest_type_match_picture", ".jpg"), "sound": ("leveltest_type_listen_reply", ".mp3")}
QUESTION_SECONDS = 25
INTEREST_PICTURES = "LumoraEnglish_Common/InsideData/Tutorial/InterestsImage"
TUTORIAL_BUNDLE = f"{CLOUD_TABLES}/tutorialfsm_new35_android"


def hue_of(text):
    return zlib.crc32(text.encode()) % 360


class Content:
    """The folder to be: each path maps to a text, or to a file that holds its bytes."""

    def __init__(self, media):
        self.media = media
        self.files = {}

    def add_json(self, path, value):
        self.files[path] = json.dumps(value, ensure_ascii=False, indent=1) + "\n"

    def add_picture(self, path, emoji, size):
        self.files[path] = self.media.picture(emoji, hue_of(emoji or path), size, Path(path).suffix)

    def add_card(self, course, card):
        paths = records.CardPaths(course, card)
        for language in course.languages:
            self.add_json(paths.record(language), records.card_record(course, card, language))
        self.add_picture(paths.picture, card.emoji, CARD_SIZE)
        self.files[paths.voice] = self.media.voice(card.sentence, course.edition, NORMAL_SPEED)
        self.files[paths.word_voice] = self.media.voice(card.word.right, course.edition, NORMAL_SPEED)
        for number, page in enumerate(card.pages):
            self.add_picture(paths.page(number), page.emoji, CARD_SIZE)
        for number, line in enumerate(card.conversation):
            for speed, stretch in records.SPEEDS.items():
                self.files[paths.line(number, speed)] = self.media.voice(line.sentence, course.edition, stretch)

    def add_course(self, course):
        folder = records.course_folder(course)
        self.add_picture(f"{folder}/Cover.jpg", course.emoji, COVER_SIZE)
        self.add_picture(f"{folder}/Thumbnail.jpg", course.emoji, ICON_SIZE)
        self.add_picture(f"{folder}/Background.jpg", "", BACKGROUND_SIZE)
        for card in course.cards:
            self.add_card(course, card)
            if card.has_video:
                self.add_lecture(course, card)

    def make_video(self, cards, language):
        """A video that shows and says the cards in turn. Gives its folder and the seconds that each card takes."""
        pictures = [self.media.picture(card.emoji, hue_of(card.emoji), VIDEO_SIZE) for card in cards]
        voices = [self.media.voice(card.sentence, language, NORMAL_SPEED) for card in cards]
        self.media.make_missing()
        lengths = [math.ceil(duration(voice)) + SCENE_PAUSE for voice in voices]
        video = self.media.video(list(zip(pictures, voices, lengths)))
        self.media.make_missing()
        return video, lengths

    def add_intro_movie(self, course):
        video, _ = self.make_video(course.cards[:VIDEO_CARDS], course.edition)
        folder = f"{records.edition_folder(course.edition)}_Common/InsideData/Tutorial/Videos"
        for country in records.COUNTRIES:
            self.files[f"{folder}/{country}/{INTRO_MOVIE_KEY}.mp4"] = video / "lecture.mp4"

    def add_lecture(self, course, first):
        cards = course.cards[first.index - 1 :][:VIDEO_CARDS]
        video, lengths = self.make_video(cards, course.edition)
        folder = records.video_folder(course, first)
        self.files.update({f"{folder}/{file.name}": file for file in video.iterdir() if file.suffix != ".mp4"})
        for language in ("Korean", "English", "Japanese"):
            lines = [f"{card.sentence}\n{card.meaning.get(language, card.meaning['English'])}" for card in cards]
            self.files[f"{folder}/lecture_{language}.srt"] = records.subtitles(zip(lines, lengths))

    def add_edition(self, edition, courses, version):
        folder = records.edition_folder(edition)
        self.add_json(f"{folder}/Version/SyncInfo_v3.json", records.sync_file(version, courses))
        self.add_json(f"{folder}/Courses.json", [records.course_row(course) for course in courses])
        for course in courses:
            self.add_course(course)
        if courses:
            self.add_intro_movie(courses[0])
        self.add_picture(f"{folder}/Notices/Shop.jpg", "🛍️", BACKGROUND_SIZE)
        self.add_picture(f"{folder}/Events/PaybackBanner.jpg", "🐷", BANNER_SIZE)
        # The sale's banner is warm, whatever its emoji's hue would be.
        self.files[f"{folder}/Events/HotDealBanner.jpg"] = self.media.picture("🔥", SALE_HUE, BANNER_SIZE, ".jpg")

    def add_placement_table(self, built_in, questions):
        """The built-in questions, followed by those of this table's edition that have a picture or a sound."""
        rows = []
        for edition, number, difficulty, kind, subject in questions:
            if PLACEMENT_TABLES[edition] != built_in.name:
                continue
            instruction, suffix = QUESTION_KINDS[kind]
            path = f"{CLOUD_TABLES}/Questions/{number}{suffix}"
            if kind == "picture":
                self.add_picture(path, subject, CARD_SIZE)
            else:
                self.files[path] = self.media.voice(subject, edition, NORMAL_SPEED, suffix)
            rows.append((number, instruction, difficulty, records.address(path), QUESTION_SECONDS))
        self.files[f"{CLOUD_TABLES}/{built_in.name}"] = built_in.read_text("utf-8") + records.csv_text(rows)

    def write(self, output):
        self.media.make_missing()
        shutil.rmtree(output, ignore_errors=True)
        for path, source in self.files.items():
            target = output / path
            target.parent.mkdir(parents=True, exist_ok=True)
            if isinstance(source, str):
                target.write_text(source, "utf-8")
            else:
                link_or_copy(source, target)
        # Every server environment has a folder of its own; here they all hold the same.
        for folder in map(records.edition_folder, MEANING_LANGUAGES):
            for environment in ("_Dev", "_QA"):
                (output / (folder + environment)).symlink_to(folder)


def read_rows(file, columns):
    """Lines of fields separated by spaces; the last field takes the rest of its line."""
    lines = file.read_text("utf-8").splitlines()
    rows = [line.split(maxsplit=columns - 1) for line in lines if line and not line.startswith("#")]
    for row in rows:
        require(len(row) == columns, f'{file.name}: "{" ".join(row)}" needs {columns} fields')
    return rows


def make_content(arguments):
    files = sorted((arguments.samples / "courses").glob("*.txt"))
    courses = sorted((read_course(file.read_text("utf-8"), file.name) for file in files), key=lambda c: c.number)
    categories = dict(read_rows(arguments.samples / "categories.txt", 2))
    for course in courses:
        require(set(course.categories) <= set(categories), f"{course.name}: a category is not in categories.txt")
    require(len({course.number for course in courses}) == len(courses), "two courses have the same number")

    content = Content(MediaCache(arguments.painter))
    for edition in MEANING_LANGUAGES:
        content.add_edition(edition, [course for course in courses if course.edition == edition], arguments.version)
    # Named as the survey names its interests, with a capital, like the content's other files.
    for category, emoji in categories.items():
        content.add_picture(f"{INTEREST_PICTURES}/Interest_{category.capitalize()}.png", emoji, ICON_SIZE)
    content.files[f"{CLOUD_TABLES}/ExplanationTable.csv"] = records.explanation_table(courses)
    content.files[f"{CLOUD_TABLES}/SpeakingSentenceExtensionsTable.txt"] = records.speaking_exception_table(courses)
    for table in arguments.tables:
        content.add_placement_table(table, read_rows(arguments.samples / "placement.txt", 5))
    if arguments.tutorial:
        content.files[TUTORIAL_BUNDLE] = tutorial_bundle(arguments.tutorial)
    content.write(arguments.output)


def tutorial_bundle(folder):
    """The tutorial's variants by name, which the game downloads and takes for the learners of a test group."""
    graphs = {}
    for file in sorted(folder.glob("*.json")):
        graph = json.loads(file.read_text("utf-8"))
        require(graph.get("name") == file.stem, f"{file.name}: the graph calls itself {graph.get('name')}")
        graphs[file.stem] = graph
    return json.dumps(graphs, ensure_ascii=False)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--samples", type=Path, required=True, help="the folder that holds courses/")
    parser.add_argument("--output", type=Path, required=True, help="the folder to replace")
    parser.add_argument("--painter", type=Path, required=True, help="the paint_pictures program")
    parser.add_argument("--version", required=True, help="the app version that the sync file announces")
    parser.add_argument("--tables", type=Path, nargs="*", default=[], help="the built-in placement tables")
    parser.add_argument("--tutorial", type=Path, help="the folder of the tutorial's variants")
    try:
        make_content(parser.parse_args())
    except (CourseError, MediaError) as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
