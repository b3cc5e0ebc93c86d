"""Tests of the course format: what a card turns into, and that a faulty one stops the build by name."""

import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SAMPLES = Path(__file__).parent.parent
sys.path.insert(0, str(SAMPLES / "tool"))

import records  # noqa: E402
from course_reader import CourseError, read_course  # noqa: E402

HEADER = """number: 9
name: Test
edition: English
kind: sentences
group: Beginner
level: 1
categories: daily
picture: 🏡

"""
CARD = """☕ tea{n} [tie, sea] = 차{n} | drink {n}
    I [Me, My] like [likes, liking] = 좋아해요 | who, then the verb
    tea{n}. [tie, sea] = 차를 | what
    means: 차를 좋아해요. | I enjoy it.
    note: 메모 | A note.
"""


def course_text(old="", new=""):
    """Twelve cards, with one replacement made in the third."""
    cards = [CARD.format(n=n) for n in range(1, 13)]
    cards[2] = cards[2].replace(old, new)
    return HEADER + "".join(cards)


class CourseReaderTest(unittest.TestCase):
    def test_pieces_make_both_levels(self):
        course = read_course(course_text(), "test.txt")
        record = records.card_record(course, course.cards[0], "Korean")
        easy, hard = (record["sentenceExamples"][level] for level in ("Level1", "Level2"))
        self.assertEqual(record["sentence"], "I like tea1.")
        self.assertEqual([chunk["correctExample"] for chunk in hard], ["I", "like", "tea1."])
        self.assertEqual(easy[0]["wrongExamples"], ["Me like", "My like", "I likes", "I liking"])
        self.assertEqual(easy[1]["wrongExamples"], ["tie.", "sea."])
        self.assertEqual(record["vocaMeaningWrongExamples"], ["차2", "차3", "차4"])

    def test_a_korean_course_explains_itself_in_english_and_japanese(self):
        card = """🍵 차{n} [자{n}, 짜{n}] = tea {n} | お茶{n}
    저는 [저를, 저은] = “I” | 「私は」
    차를 [차을, 자를] 좋아해요. [좋아요, 싫어해요] = “like tea” | 「お茶が好きです」
    means: I like tea. | お茶が好きです。
    note: A note. | メモ。
"""
        text = HEADER.replace("edition: English", "edition: Korean") + "".join(card.format(n=n) for n in range(1, 13))
        course = read_course(text, "test.txt")
        record = records.card_record(course, course.cards[1], "Japanese")
        self.assertEqual(record["sentenceInterpret"], "お茶が好きです。")
        self.assertEqual(record["vocaInterpret"], "お茶2")
        self.assertEqual(record["vocaMeaningWrongExamples"], ["お茶1", "お茶3", "お茶4"])
        self.assertEqual(record["sentenceHints"]["hints"], ["「私は」", "「お茶が好きです」"])
        first = records.explanation_table([course]).splitlines()[1]
        self.assertEqual(first, '9,1,"[“I”,“like tea”]",A note.,"[「私は」,「お茶が好きです」]",メモ。')
        with self.assertRaisesRegex(CourseError, re.escape("must read: English | Japanese")):
            read_course(text.replace(" | メモ。", "", 1), "test.txt")

    def test_a_faulty_card_is_named(self):
        faults = [
            ("[Me, My]", "[Me]", "at least 2 wrong choices"),
            ("[Me, My]", "[Me, i]", "a choice twice"),
            (" [likes, liking]", "", "wrong choices in"),
            (" | what", "", "must read: Korean | English"),
            ("    note: 메모 | A note.\n", "", '"note:" line is missing'),
            ("tea3. [", "tea3 [", "must end with"),
            ("tea3. [", "milk. [", "does not use the word"),
            ("drink 3", "drink 1", "card 1 has this word or meaning"),
            ("☕ ", "", "must start with an emoji"),
        ]
        for old, new, message in faults:
            with self.subTest(message):
                with self.assertRaises(CourseError) as caught:
                    read_course(course_text(old, new), "test.txt")
                self.assertRegex(str(caught.exception), r"^test\.txt:2[0-4]: card 3\b")
                self.assertIn(message, str(caught.exception))

    def test_a_conversation_course_needs_its_conversations(self):
        with self.assertRaisesRegex(CourseError, "card 1 .*needs a conversation"):
            read_course(course_text().replace("kind: sentences", "kind: conversations"), "test.txt")

    def test_a_conversation_gives_each_speaker_at_most_six_lines(self):
        def lines(mia):
            return "".join(f"    {who}: Hello there. = 안녕하세요. | Hi.\n" for who in ["Nilo"] + ["Mia"] * mia)
        cards = [CARD.format(n=n) for n in range(1, 13)]
        for mia, fault in ((6, None), (7, "Mia has 7 lines, more than 6")):
            with self.subTest(mia=mia):
                text = HEADER.replace("kind: sentences", "kind: conversations")
                text += "".join(card + lines(mia) if n in (0, 11) else card for n, card in enumerate(cards))
                if fault:
                    self.assertRaisesRegex(CourseError, fault, read_course, text, "test.txt")
                else:
                    read_course(text, "test.txt")

    def test_a_faulty_card_fails_the_build(self):
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name)
            (folder / "courses").mkdir()
            (folder / "courses/test.txt").write_text(course_text("[Me, My]", "[Me]"), "utf-8")
            command = [sys.executable, "-B", SAMPLES / "tool/make_content.py", "--samples", folder]
            command += ["--output", folder / "content", "--painter", "unused", "--version", "1.0.0"]
            result = subprocess.run(command, capture_output=True, text=True)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("test.txt:21: card 3 (tea3)", result.stderr)


if __name__ == "__main__":
    unittest.main()
