"""Reads and checks a course file. The format is described in samples/README.md."""

import re
from dataclasses import dataclass, field

# The languages in which an edition gives meanings, in the order in which a course file writes them.
MEANING_LANGUAGES = {"English": ("Korean", "English"), "Korean": ("English", "Japanese")}
KINDS = ("sentences", "words", "words only", "conversations")
GROUPS = ("Beginner", "Elementary", "Preintermediate", "Intermediate", "Upperintermediate", "Advanced")
UNIT_SIZE = 12
WRONG_CHOICES = 2
WRONG_MEANINGS = 3
MAX_LETTER_TILES = 12
PUNCTUATION = ".?!,"
LEARNER, PARTNER = "Mia", "Nilo"
# A conversation ends at its first failed line, and the server tells a failed one from a passed one by the score alone,
# which it can while no speaker has more lines than this.
MAX_LINES_A_SPEAKER = 6

PIECE = re.compile(r"\s*([^\[\]]+?)\s*\[([^\[\]]*)\]")


class CourseError(Exception):
    """A fault in a course file, worded for its author."""


@dataclass
class Choice:
    """A right text with the wrong ones that are offered beside it."""

    right: str
    wrong: list


@dataclass
class Phrase:
    """One chunk of the easy level. Its pieces are the chunks of the hard level."""

    pieces: list
    hint: dict

    def as_choice(self):
        """The whole phrase; each wrong form has exactly one wrong piece."""
        rights = [piece.right for piece in self.pieces]
        wrong = [
            " ".join(rights[:position] + [text] + rights[position + 1 :])
            for position, piece in enumerate(self.pieces)
            for text in piece.wrong
        ]
        return Choice(" ".join(rights), wrong)


@dataclass
class Line:
    """One line of a conversation."""

    speaker: str
    sentence: str
    meaning: dict


@dataclass
class Page:
    """One preview page."""

    emoji: str
    title: str
    text: dict


@dataclass
class Card:
    index: int
    line_number: int
    emoji: str
    word: Choice
    word_meaning: dict
    phrases: list = field(default_factory=list)
    meaning: dict = None
    note: dict = None
    pages: list = field(default_factory=list)
    conversation: list = field(default_factory=list)
    also_heard: list = field(default_factory=list)
    has_video: bool = False

    @property
    def pieces(self):
        return [piece for phrase in self.phrases for piece in phrase.pieces]

    @property
    def sentence(self):
        return " ".join(piece.right for piece in self.pieces)


@dataclass
class Course:
    number: int
    name: str
    edition: str
    kind: str
    group: str
    level: int
    categories: list
    emoji: str
    cards: list = field(default_factory=list)

    @property
    def languages(self):
        return MEANING_LANGUAGES[self.edition]

    @property
    def teaches_words(self):
        return self.kind in ("words", "words only")

    def wrong_meanings(self, card, language):
        """Meanings of the nearest other cards, verbs for a verb and others for the rest, so that none stands out."""

        def is_verb(other):
            return other.word_meaning["English"].startswith("to ")

        others = [other for other in self.cards if other is not card]
        others.sort(key=lambda other: (is_verb(other) != is_verb(card), abs(other.index - card.index)))
        return [other.word_meaning[language] for other in others[:WRONG_MEANINGS]]


def bare(text):
    """A text as the game compares it."""
    return text.rstrip(PUNCTUATION).lower()


def require(condition, fault):
    if not condition:
        raise CourseError(fault)


def read_choices(text):
    """Reads `right [wrong, wrong] right [wrong, wrong]`. Wrong texts take the right one's final punctuation."""
    require(text.strip() and not PIECE.sub("", text).strip(), f'"{text}" needs its wrong choices in [brackets]')
    choices = []
    for right, listed in PIECE.findall(text):
        wrong = [entry.strip() for entry in listed.split(",") if entry.strip()]
        require(len(wrong) >= WRONG_CHOICES, f'"{right}" needs at least {WRONG_CHOICES} wrong choices')
        require(len({bare(entry) for entry in [right, *wrong]}) > len(wrong), f'"{right}" has a choice twice')
        ending = right[len(right.rstrip(PUNCTUATION)) :]
        choices.append(Choice(right, [entry + ending for entry in wrong]))
    return choices


def read_translations(text, languages):
    texts = [part.strip() for part in text.split("|")]
    require(len(texts) == len(languages) and all(texts), f'"{text.strip()}" must read: {" | ".join(languages)}')
    return dict(zip(languages, texts))


def read_pair(text, languages):
    """Reads `subject = translation | translation`."""
    subject, separator, translations = text.partition(" = ")
    require(separator, f'"{text}" needs " = " and its meaning')
    return subject.strip(), read_translations(translations, languages)


def split_emoji(text):
    emoji, _, rest = text.partition(" ")
    require(rest and not any(letter.isalpha() for letter in emoji), f'"{text}" must start with an emoji')
    return emoji, rest


def read_heading(text, index, line_number, languages):
    emoji, rest = split_emoji(text)
    word, meaning = read_pair(rest, languages)
    choices = read_choices(word)
    require(len(choices) == 1, "a card teaches one word")
    return Card(index, line_number, emoji, choices[0], meaning)


def read_detail(card, text, languages):
    """Adds one indented line to its card."""
    key, _, value = (part.strip() for part in text.partition(":"))
    if key == "means":
        card.meaning = read_translations(value, languages)
    elif key == "note":
        card.note = read_translations(value, languages)
    elif key == "page":
        emoji, rest = split_emoji(value)
        card.pages.append(Page(emoji, *read_pair(rest, languages)))
    elif key == "also heard":
        card.also_heard.append(value)
    elif key == "video":
        card.has_video = True
    elif key in (LEARNER, PARTNER):
        card.conversation.append(Line(key, *read_pair(value, languages)))
    else:
        pieces, hint = read_pair(text, languages)
        card.phrases.append(Phrase(read_choices(pieces), hint))


def check_card(course, card):
    require(len(card.phrases) >= 2, "the sentence needs at least two phrases")
    require(card.meaning, 'the "means:" line is missing')
    require(card.note, 'the "note:" line is missing')
    require(card.sentence[-1] in ".?!", "the sentence must end with . ? or !")
    require(max(map(len, card.word.right.split())) <= MAX_LETTER_TILES, "the word is too long to spell with tiles")
    if course.edition == "English":
        require(card.word.right.lower() in card.sentence.lower(), "the sentence does not use the word")
    for other in course.cards[: card.index - 1]:
        shared = card.word_meaning.items() & other.word_meaning.items()
        require(card.word.right != other.word.right and not shared, f"card {other.index} has this word or meaning")
    if course.kind == "conversations" and (card.index == 1 or card.index % UNIT_SIZE == 0):
        speakers = {line.speaker for line in card.conversation}
        require(speakers == {LEARNER, PARTNER}, f"it needs a conversation between {LEARNER} and {PARTNER}")
        for speaker in speakers:
            lines = sum(line.speaker == speaker for line in card.conversation)
            require(lines <= MAX_LINES_A_SPEAKER, f"{speaker} has {lines} lines, more than {MAX_LINES_A_SPEAKER}")


def read_header(lines):
    fields = dict(map(str.strip, line.partition(":")[::2]) for line in lines)
    try:
        course = Course(
            number=int(fields["number"]),
            name=fields["name"],
            edition=fields["edition"],
            kind=fields["kind"],
            group=fields["group"],
            level=int(fields["level"]),
            categories=fields["categories"].replace(",", " ").split(),
            emoji=fields["picture"],
        )
    except (KeyError, ValueError) as error:
        raise CourseError(f"a header field is missing or unreadable: {error}") from None
    for value, allowed in ((course.edition, MEANING_LANGUAGES), (course.kind, KINDS), (course.group, GROUPS)):
        require(value in allowed, f'"{value}" is not one of: {", ".join(allowed)}')
    return course


def read_course(text, file_name):
    """Reads a whole course. A CourseError names the file, the line and the card at fault."""
    header, _, body = text.partition("\n\n")
    header_lines = header.splitlines()
    place = file_name
    try:
        course = read_header(line for line in header_lines if not line.startswith("#"))
        for number, line in enumerate(body.splitlines(), len(header_lines) + 2):
            if not line.strip() or line.startswith("#"):
                continue
            if line[0].isspace() and course.cards:
                card = course.cards[-1]
                place = f"{file_name}:{number}: card {card.index} ({card.word.right})"
                read_detail(card, line.strip(), course.languages)
            else:
                place = f"{file_name}:{number}: card {len(course.cards) + 1}"
                course.cards.append(read_heading(line, len(course.cards) + 1, number, course.languages))
        for card in course.cards:
            place = f"{file_name}:{card.line_number}: card {card.index} ({card.word.right})"
            check_card(course, card)
        place = file_name
        require(len(course.cards) >= UNIT_SIZE, f"a course needs at least {UNIT_SIZE} cards")
    except CourseError as error:
        raise CourseError(f"{place}: {error}") from None
    return course
