"""Writes the explanation table that is built into the app: make_explanations.py OUTPUT COURSE..."""

import sys
from pathlib import Path

import records
from course_reader import CourseError, read_course

if __name__ == "__main__":
    output, *files = map(Path, sys.argv[1:])
    try:
        courses = [read_course(file.read_text("utf-8"), file.name) for file in files]
    except CourseError as error:
        sys.exit(f"error: {error}")
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text(records.explanation_table(courses), "utf-8")
