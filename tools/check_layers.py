#!/usr/bin/env python3
"""Fails when a folder of src/ uses a folder above it, or the server uses more than the shared layers."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SHARED_WITH_SERVER = ["core", "protocol", "tables", "hearing"]
USE = re.compile(r'\s*(?:#include "(\w+)/|import Lumora\.(\w+))')


def forbidden_uses(folder, forbidden):
    for path in sorted(folder.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".qml"):
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            use = USE.match(line)
            if use and (layer := (use[1] or use[2]).lower()) in forbidden:
                yield f"{path.relative_to(ROOT)}:{number}: {folder.name}/ may not use {layer}/"


def main():
    layers = re.findall(r"^    (\w+)$", (ROOT / "src/CMakeLists.txt").read_text(), re.M)
    faults = [f"src/{f.name}/ is not in src/CMakeLists.txt" for f in (ROOT / "src").iterdir()
              if f.is_dir() and f.name not in layers]
    for position, layer in enumerate(layers):
        faults += forbidden_uses(ROOT / "src" / layer, layers[position + 1:])
    faults += forbidden_uses(ROOT / "server", set(layers) - set(SHARED_WITH_SERVER))
    return "\n".join(faults) or 0


if __name__ == "__main__":
    sys.exit(main())
