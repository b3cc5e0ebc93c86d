#!/usr/bin/env python3
"""Joins strings.xml files into the string table: join_strings.py OUTPUT STRINGS_XML..."""

import sys
from dataclasses import dataclass
from pathlib import Path
from xml.parsers import expat
from xml.sax.saxutils import quoteattr

# The attribute of each language in a strings.xml, and its column in the table.
COLUMNS = {"ko": "Korean", "en": "English", "ja": "Japanese"}


@dataclass
class Entry:
    key: str
    texts: dict
    place: str


def read_entries(path):
    """The texts of one strings.xml. Exits, naming the place, if the file is malformed."""
    entries = []
    parser = expat.ParserCreate()

    def start(name, attributes):
        place = f"{path}:{parser.CurrentLineNumber}"
        if name == "strings":
            return
        if name != "string" or not attributes.get("key"):
            sys.exit(f'{place}: error: expected <string key="..."/>')
        entries.append(Entry(attributes.pop("key"), attributes, place))

    parser.StartElementHandler = start
    try:
        parser.Parse(Path(path).read_bytes(), True)
    except expat.ExpatError as error:
        sys.exit(f"{path}:{error.lineno}: error: {expat.ErrorString(error.code)}")
    return entries


def element(entry):
    columns = (f"{column}={quoteattr(entry.texts.get(language, ''))}" for language, column in COLUMNS.items())
    return f"<element index={quoteattr(entry.key)} {' '.join(columns)}/>"


def main(output, *parts):
    elements = [element(entry) for part in parts for entry in read_entries(part)]
    Path(output).parent.mkdir(parents=True, exist_ok=True)
    Path(output).write_text("\n".join(["<StringTable>", *elements, "</StringTable>", ""]), encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
