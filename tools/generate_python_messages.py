#!/usr/bin/env python3
"""Makes the Python packages of a stock Thrift peer, which the tests talk to.

Usage: generate_python_messages.py THRIFT_COMPILER OUTPUT_FOLDER IDL_FILE...
"""

import re
import subprocess
import sys
import tempfile
from pathlib import Path


def main(compiler, output, *idl_files):
    Path(output).mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        # Python reserves the word None, and this compiler does not escape it. Names never travel.
        for idl in map(Path, idl_files):
            Path(folder, idl.name).write_text(re.sub(r"\bNone =", "None_ =", idl.read_text()))
        for copy in Path(folder).iterdir():
            subprocess.run([compiler, "-nowarn", "--gen", "py", "-out", output, copy], check=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
