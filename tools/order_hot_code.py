#!/usr/bin/env python3
"""Writes cmake/hot-code.order, the order in which the release build lays out its functions and QML bytecode.

The system maps a program's file pages a block at a time around each page that is read, so code that runs on the
learner's road, scattered among code that never does, keeps nearly the whole program resident. This builds the game
once more with each function's first call noted (tools/first_calls.cpp), plays home and the cards, the tour
of the bench and then many more cards under an Xvfb of its own, and writes:

- the functions in the order of their first call, those of home and the cards first, keeping only those that the
  release build has (the others were inlined);
- the bytecode of each QML document that was loaded, in the order of loading, then that of every other one, so that
  the unnamed constants, which the linker puts after all that the file names, do not lie among it;
- the resource data, which holds the pictures and sounds.

Run it from the project's root after a change that moves much code (it takes a build of its own, about a quarter of
an hour on four cores): python3 tools/order_hot_code.py. A function that the file does not name only lands among the
cold ones; the build stays right either way.
"""

import argparse
import bisect
import glob
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = os.path.join(ROOT, "build-hot-code") # or --folder
ORDER = os.path.join(ROOT, "cmake", "hot-code.order")
# Each play and its cards: home and ten cards, the tour, then many more cards for the kinds that come later.
PLAYS = [("HomeAndCards", 10), ("Tour", 0), ("HomeAndCards", 200)]


def run(command, **options):
    print("+", " ".join(command), flush=True)
    subprocess.run(command, check=True, cwd=ROOT, **options)


def build():
    release = os.path.join(ROOT, "build-release")
    if not os.path.exists(os.path.join(release, "build.ninja")):
        run(["cmake", "--preset", "release", "--log-level", "WARNING"])
    run(["cmake", "--build", "--preset", "release", "--target", "lumora-bench-play"])

    os.makedirs(FOLDER, exist_ok=True)
    recorder = os.path.join(FOLDER, "first_calls.o")
    run(["clang++-19", "-std=c++20", "-O2", "-fPIC", "-c", "tools/first_calls.cpp", "-o", recorder])
    run(["cmake", "--preset", "release", "-B", FOLDER, "--log-level", "WARNING",
         "-DCMAKE_CXX_FLAGS_RELEASE=-O0 -DNDEBUG -fsanitize-coverage=func,trace-pc-guard",
         "-DCMAKE_EXE_LINKER_FLAGS_RELEASE=" + recorder])
    # Nothing of this build is worth keeping in the shared compiler cache.
    run(["cmake", "--build", FOLDER, "--target", "lumora-bench-play", "lumora-bench-data", "lumora-server"],
        env=dict(os.environ, CCACHE_DISABLE="1"))


def play(output):
    """Plays each test once; gives the first calls of the played program and the QML documents it loaded."""
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        display = ":" + xvfb.stdout.readline().decode().strip()
        documents = []
        for number, (test, cards) in enumerate(PLAYS):
            env = dict(os.environ, DISPLAY=display, LUMORA_FIRST_CALLS=os.path.join(output, str(number)),
                       LUMORA_BENCH_CARDS=str(cards), QT_LOGGING_RULES="qt.qml.import.debug=true")
            log = subprocess.run([os.path.join(FOLDER, "bin", "lumora-bench-play"), "--gtest_brief=1",
                                  "--gtest_filter=Play." + test], env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE, check=True).stderr.decode(errors="replace")
            documents += re.findall(r"qrc:/qt/qml/Lumora/(\w+)/(\w+)\.qml", log)
    finally:
        xvfb.terminate()
        xvfb.wait()
    calls = [glob.glob(os.path.join(output, f"{number}.lumora-bench-play.*")) for number in range(len(PLAYS))]
    if not all(len(files) == 1 for files in calls):
        sys.exit("the played program left no single record of its calls")
    return [files[0] for files in calls], documents


def symbols(program, kinds):
    listed = subprocess.run(["nm", "--defined-only", "-S", program], capture_output=True, text=True, check=True)
    found = []
    for line in listed.stdout.splitlines():
        fields = line.split()
        if len(fields) == 4 and fields[2] in kinds:
            found.append((int(fields[0], 16), int(fields[1], 16), fields[3]))
    return sorted(found)


def functions(records):
    instrumented = symbols(os.path.join(FOLDER, "bin", "lumora-bench-play"), "tTwW")
    starts = [start for start, _, _ in instrumented]
    released = {name for _, _, name in symbols(os.path.join(ROOT, "build-release", "bin", "lumora-bench-play"),
                                               "tTwW")}
    seen, order = set(), []
    for record in records:
        with open(record) as lines:
            for line in lines:
                address = int(line, 16)
                at = bisect.bisect_right(starts, address) - 1
                if at < 0:
                    continue
                start, size, name = instrumented[at]
                if address < start + max(size, 1) and name not in seen:
                    seen.add(name)
                    if name in released:
                        order.append(name)
    return order


def bytecode(documents):
    release = os.path.join(ROOT, "build-release", "bin", "lumora-bench-play")
    units = {}
    for _, _, name in symbols(release, "rR"):
        match = re.search(r"_qt_qml_Lumora_(\w+?)_qml7qmlDataE$", name)
        if match:
            units[match.group(1)] = name
    order = []
    for module, document in documents:
        name = units.get(module + "_" + document)
        if name and name not in order:
            order.append(name)
    return order, sorted(set(units.values()) - set(order))


def main():
    global FOLDER
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--folder", default=FOLDER, help="the build folder of the noted calls")
    FOLDER = os.path.abspath(parser.parse_args().folder)
    build()
    with tempfile.TemporaryDirectory() as output:
        records, documents = play(output)
        order = functions(records)
    loaded, others = bytecode(documents)
    with open(ORDER, "w") as file:
        file.write("\n".join(order + loaded + others + ["qt_resource_data"]) + "\n")
    print(f"{ORDER}: {len(order)} functions, {len(loaded)} QML documents loaded of {len(loaded) + len(others)}")


if __name__ == "__main__":
    main()
