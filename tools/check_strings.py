#!/usr/bin/env python3
"""Checks the strings.xml files against each other and against the keys that C++ and QML look up."""

import os
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True
from join_strings import COLUMNS, read_entries

FOLDERS = ["src", "samples", "server"]
SOURCE_SUFFIXES = {".h", ".cpp", ".qml", ".js"}
NO_TEXT_KEYS = {"", "0"}

PLACEHOLDER = re.compile(r"\{\d+(?:,-?\d+)?(?::[^{}]*)?\}")
# A counting style ("{0:day|days}") gives a word that only some languages need: it stands for the bare placeholder.
COUNTING = re.compile(r"\{(\d+):[^{}|]*\|[^{}]*\}")
COMMENT_OR_LITERAL = re.compile(r'("(?:[^"\\\n]|\\.)*")|//[^\n]*|/\*.*?\*/', re.S)
LOOKUP = re.compile(r"(?:StringTable::GetString|Strings\.get)\(")
TOKEN = re.compile(r'"(?:[^"\\\n]|\\.)*"|::|[(\[{]|[)\]}]|[,?:]')
LITERAL_KEY = re.compile(r'\s*(?:u?"([^"\\]*)"|(\d+))\s*')
# Numbered notices are keys wherever they stand, also when they reach the table through a variable.
NOTICE_KEY = re.compile(r'"(noti_\d+)"')


def placeholders(text):
    return set(PLACEHOLDER.findall(COUNTING.sub(r"{\1}", text)))


def table_faults(entries):
    first_places = {}
    for entry in entries:
        if entry.key in first_places:
            yield entry.place, f'"{entry.key}" is already defined at {first_places[entry.key]}'
        first_places.setdefault(entry.key, entry.place)
        expected = placeholders(entry.texts.get("en", ""))
        for language in COLUMNS:
            text = entry.texts.get(language)
            if not text:
                yield entry.place, f'"{entry.key}" has no "{language}" text'
            elif placeholders(text) != expected:
                yield entry.place, f'"{entry.key}" has other placeholders in "{language}" than in "en"'


def first_argument_branches(code, start):
    """The argument that begins at `start`: itself, or the results of its conditional operators."""
    depth = 0
    for token in TOKEN.finditer(code, start):
        text = token[0]
        if depth == 0 and text in ("?", ":", ",", ")"):
            if text != "?":
                yield code[start : token.start()]
            if text in (",", ")"):
                return
            start = token.end()
        depth += (text in ("(", "[", "{")) - (text in (")", "]", "}"))


def used_keys(code):
    """Each key that the code names, with its offset."""
    for lookup in LOOKUP.finditer(code):
        for branch in first_argument_branches(code, lookup.end()):
            if literal := LITERAL_KEY.fullmatch(branch):
                yield literal[1] or literal[2] or "", lookup.start()
    for notice in NOTICE_KEY.finditer(code):
        yield notice[1], notice.start()


def source_faults(path, keys):
    code = path.read_text(encoding="utf-8")
    code = COMMENT_OR_LITERAL.sub(lambda match: match[1] or "\n" * match[0].count("\n"), code)
    missing = {key: offset for key, offset in used_keys(code) if key not in keys}
    for key, offset in missing.items():
        line = code.count("\n", 0, offset) + 1
        yield f"{path}:{line}", f'no strings.xml defines "{key}"'


GRAPH_TEXT = re.compile(r'"stringIndex(?:List)?"\s*:\s*(\[[^\]]*\]|"[^"]*")')


def graph_faults(path, keys):
    """The texts that a guide's graph names, by their keys."""
    code = path.read_text(encoding="utf-8")
    for match in GRAPH_TEXT.finditer(code):
        for key in re.findall(r'"([^"]*)"', match[1]):
            if key not in keys:
                line = code.count("\n", 0, match.start()) + 1
                yield f"{path}:{line}", f'no strings.xml defines "{key}"'


def main():
    os.chdir(Path(__file__).resolve().parent.parent)
    files = sorted(path for folder in FOLDERS for path in Path(folder).rglob("*") if "tests" not in path.parts)
    entries = [entry for path in files if path.name == "strings.xml" for entry in read_entries(path)]
    keys = {entry.key for entry in entries} | NO_TEXT_KEYS

    faults = list(table_faults(entries))
    for path in files:
        if path.suffix in SOURCE_SUFFIXES:
            faults += source_faults(path, keys)
        elif path.suffix == ".json" and path.parent.name in ("graphs", "bundle"):
            faults += graph_faults(path, keys)
    for place, fault in faults:
        print(f"{place}: error: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
