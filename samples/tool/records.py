"""Turns courses into the records and tables that the game reads."""

import csv
import io

from course_reader import GROUPS, LEARNER, PUNCTUATION, UNIT_SIZE

# The local server puts its own content address in place of this mark, since its port is not known yet.
CONTENT_MARK = "{content}"
COUNTRIES = ("Korea", "Japan", "Global")
SPEEDS = {"origin": 1.1, "fast": 0.9, "slow": 1.5}  # how far each speed stretches the voice
SAMPLE_SENTENCES = 3
EASY, NORMAL = 1, 2
# The loading screen looks for the title "Expression", and splits its text at "=".
TITLES = {
    "Korean": {"word": "Expression", "note": "이렇게 써요", "phrases": "끊어 읽기"},
    "English": {"word": "Expression", "note": "How it works", "phrases": "Piece by piece"},
    "Japanese": {"word": "Expression", "note": "使い方", "phrases": "区切って読む"},
}


def address(path):
    return f"{CONTENT_MARK}/{path}"


def edition_folder(edition):
    return f"Lumora{edition}"


def course_folder(course):
    return f"{edition_folder(course.edition)}/Download/{course.name}"


def video_folder(course, card):
    return f"{edition_folder(course.edition)}/Videos/{course.name}_{card.index}"


class CardPaths:
    """Where a card's files lie below the content folder."""

    def __init__(self, course, card):
        self._folder = course_folder(course)
        self._index = card.index
        self.picture = f"{self._folder}/CardImages/{card.index}.jpg"
        self.voice = f"{self._folder}/Voice/{card.index}.wav"
        self.word_voice = f"{self._folder}/VocaVoice/{card.index}.wav"
        self.video = f"{video_folder(course, card)}/lecture.m3u8"

    def record(self, language):
        return f"{self._folder}/Cards/{language}/{self._index}.json"

    def page(self, number):
        return f"{self._folder}/Guide/{self._index}_{number}.jpg"

    def line(self, number, speed):
        return f"{self._folder}/DialogueVoice/{self._index}_{number}_{speed}.wav"


def examples(choices):
    return [{"correctExample": choice.right, "wrongExamples": choice.wrong} for choice in choices]


def explanations(card, language):
    contents = {
        "word": f"{card.word.right} = {card.word_meaning[language]}",
        "note": card.note[language],
        "phrases": [f"{phrase.as_choice().right.rstrip(PUNCTUATION)}: {phrase.hint[language]}" for phrase in card.phrases],
    }
    return [{"type": kind, "title": TITLES[language][kind], "content": text} for kind, text in contents.items()]


def previews(card, paths, language):
    return [
        {
            "title": card.word.right,
            "descriptionTitle": page.title,
            "description": page.text[language],
            "message": card.sentence,
            "descriptionImageUrl": address(paths.page(number)),
        }
        for number, page in enumerate(card.pages)
    ]


def dialog(card, paths, language):
    return [
        {
            "avatar": line.speaker,
            "sentence": line.sentence,
            "interpretation": line.meaning[language],
            "user": line.speaker == LEARNER,
            "testing": True,  # on both roles' lines, because the learner may swap roles
            "sound": {speed: address(paths.line(number, speed)) for speed in SPEEDS},
        }
        for number, line in enumerate(card.conversation)
    ]


def card_record(course, card, language):
    paths = CardPaths(course, card)
    return {
        "cardIndex": card.index,
        "contentsType": course.number,
        "sentence": card.sentence,
        "sentenceInterpret": card.meaning[language],
        "sentenceExamples": {
            "Level1": examples(phrase.as_choice() for phrase in card.phrases),
            "Level2": examples(card.pieces),
        },
        "sentenceHints": {
            "hints": [phrase.hint[language] for phrase in card.phrases],
            "explanation": card.note[language],
        },
        "explanations": explanations(card, language),
        "keyExpression": f"{card.word.right}\\n{card.word_meaning[language]}",
        "vocabulary": card.word.right,
        "vocaInterpret": card.word_meaning[language],
        "vocaWrongExamples": card.word.wrong,
        "vocaMeaningWrongExamples": course.wrong_meanings(card, language),
        "previews": previews(card, paths, language),
        "previewVideoUrl": address(paths.video) if card.has_video else "",
        "cardImageUrl": address(paths.picture),
        "voiceUrl": address(paths.voice),
        "vocaVoiceUrl": address(paths.word_voice),
        "dialog": dialog(card, paths, language),
    }


def course_row(course):
    samples = course.cards[::UNIT_SIZE][:SAMPLE_SENTENCES]
    difficulty = EASY if course.group == GROUPS[0] else NORMAL
    words = {word.rstrip(PUNCTUATION).lower() for card in course.cards for word in card.sentence.split()}
    folder = address(course_folder(course))
    return {
        "contentsType": course.number,
        "contentsTypeString": course.name,
        "courseGroupType": GROUPS.index(course.group) + 1,
        "cardType": int(course.teaches_words),
        "answeringType": int(course.teaches_words),
        "answeringDifficulty": difficulty,
        "gameDifficulty": difficulty,
        "cardCount": len(course.cards),
        "quizCardCount": UNIT_SIZE,
        "chunkCount": sum(len(card.phrases) for card in course.cards),
        "wordCount": len(course.cards) if course.teaches_words else len(words),
        "courseStringKey": f"course_name_{course.name}",
        "shortCourseStringKey": f"course_short_{course.name}",
        "courseDescriptionKey": f"course_summary_{course.name}",
        "detailDescriptionKey": f"course_detail_{course.name}",
        "detailInfoKey": f"course_info_{course.name}",
        "detailSentences": [card.sentence for card in samples],
        "detailInterprets": [{"Japanese": card.meaning["English"], **card.meaning} for card in samples],
        "isNew": course.kind == "conversations",
        "isChallengeCourse": course.kind == "conversations",
        "isOnlyVoca": course.kind == "words only",
        "courseCategory": course.categories,
        "courseLevel": course.level,
        "coverImageUrl": f"{folder}/Cover.jpg",
        "thumbnailUrl": f"{folder}/Thumbnail.jpg",
        "challengeBackgroundUrl": f"{folder}/Background.jpg",
    }


def sync_file(version, courses):
    record = {
        "config": {"contactEmail": "support@lumora.example", "enableRubyShop": True},
        "version": {
            "policyInfos": [{"country": country, "version": 1} for country in COUNTRIES],
            "googlePacketVersion": version,
        },
        "reviews": [],
        "serverInspectionNotice": {"inProgress": False, "message": ""},
    }
    for course in courses:
        videos = [address(CardPaths(course, card).video) for card in course.cards if card.has_video]
        if videos:
            record[f"{course.name}Info"] = [{"country": country, "courseVideoUrl": videos[0]} for country in COUNTRIES]
    return record


def csv_text(rows):
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows(rows)
    return text.getvalue()


def explanation_table(courses):
    """The exam asks for a phrase of a sentence course and for a piece of a word course; the hints follow suit."""
    rows = [("ContentsType", "CardIndex", "Hint", "Explanation", "Hint_Japanese", "Explanation_Japanese")]
    for course in courses:
        # A course without Japanese meanings gives its English ones to Japanese readers.
        japanese = "Japanese" if "Japanese" in course.languages else "English"
        for card in course.cards:
            row = [course.number, card.index]
            for language in (course.languages[0], japanese):
                hints = []
                for phrase in card.phrases:
                    hints += [phrase.hint[language]] * (len(phrase.pieces) if course.teaches_words else 1)
                row += [f"[{','.join(hints)}]", card.note[language]]
            rows.append(row)
    return csv_text(rows)


def speaking_exception_table(courses):
    rows = [("ContentsType", "CardIndex", "Sentence", "Result")]
    for course in courses:
        rows += [(course.name, card.index, card.sentence, text) for card in course.cards for text in card.also_heard]
    return csv_text(rows)


def subtitles(cues):
    """SubRip text for (text, seconds) pairs that follow each other from the start."""

    def timestamp(seconds):
        return f"00:{seconds // 60:02}:{seconds % 60:02},000"

    blocks, start = [], 0
    for number, (text, seconds) in enumerate(cues, 1):
        blocks.append(f"{number}\n{timestamp(start)} --> {timestamp(start + seconds)}\n{text}\n")
        start += seconds
    return "\n".join(blocks)
