#!/usr/bin/env python3
"""Checks that the operations the local server leaves unserved are ones that the game never sends.

For each operation of server/resources/unserved.txt it finds the functions of src/operations/ that send it and fails
when code of the game outside src/operations/ calls one of them, or when one of them is called from another such
function that the game calls. Each listed operation must also be named in the section of server/README.md that gives
the reasons, and that section names no other operation."""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
OPERATIONS = ROOT / "src" / "operations"


def functions_in(text):
    """The top-level function bodies of a source file of src/operations/: name to text."""
    bodies = {}
    for match in re.finditer(r"^[A-Za-z][^\n;{}()]*?\b(\w+)\(([^;{}]|\n)*?\)\s*(const\s*)?\{", text, re.M):
        depth, end = 0, match.end() - 1
        for end in range(match.end() - 1, len(text)):
            depth += {"{": 1, "}": -1}.get(text[end], 0)
            if depth == 0:
                break
        bodies.setdefault(match.group(1), "")
        bodies[match.group(1)] += text[match.start() : end + 1]
    return bodies


def main():
    listed = [line.strip() for line in (ROOT / "server/resources/unserved.txt").read_text().splitlines()]
    listed = [line for line in listed if line]
    readme = (ROOT / "server/README.md").read_text()
    reasons = re.search(r"^## What is left unserved\n(.*?)(?=^## |\Z)", readme, re.M | re.S)
    reasons = reasons.group(1) if reasons else ""

    senders = {}  # function name to the text of its body, over every file of src/operations/
    for source in OPERATIONS.glob("*.cpp"):
        for name, body in functions_in(source.read_text()).items():
            senders[name] = senders.get(name, "") + body
    game = "\n".join(
        path.read_text()
        for path in (ROOT / "src").rglob("*")
        if path.suffix in (".cpp", ".h", ".qml") and OPERATIONS not in path.parents and "tests" not in path.parts
    )

    def is_called(function, seen):
        if re.search(rf"\b{function}\(", game):
            return True
        seen.add(function)
        return any(
            caller not in seen and re.search(rf"\b{function}\(", body) and is_called(caller, seen)
            for caller, body in senders.items()
            if caller != function
        )

    faults = []
    for address in listed:
        message = address.split("/")[-1]
        sending = [name for name, body in senders.items() if re.search(rf"\bMsg::{message}\b", body)]
        called = [name for name in sending if is_called(name, set())]
        if called:
            faults.append(f"{address} is sent by the game ({', '.join(called)}): serve it, or stop sending it")
        if f"`{message}`" not in reasons:
            faults.append(f"{address} is unserved: say why in server/README.md, naming `{message}`")
    names = {address.split("/")[-1] for address in listed}
    for named in sorted(set(re.findall(r"`([A-Z]\w*(?:Req|Ntf))`", reasons)) - names):
        faults.append(f"{named} is served: take it off the unserved list in server/README.md")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
