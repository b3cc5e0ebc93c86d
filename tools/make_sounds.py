#!/usr/bin/env python3
"""Synthesises the game's sounds from text recipes: make_sounds.py OUTPUT_FOLDER RECIPE_FILE...

The sounds of Foo.txt become the resources Sounds/Foo/<name>.wav, listed in OUTPUT_FOLDER/sounds.qrc. A recipe is

    [name, another name] loop
    instrument step volume: notes
    ...

The layers sound together. With `loop`, what rings past the end wraps round to the start. Each note takes one step,
in seconds: `C5` and `F#4` are notes, `C4+E4` is a chord, `C4>C5` a glide, `-` holds the note before it, `.` rests,
`|` is ignored, and `(notes)*3` repeats.
"""

import array
import functools
import itertools
import math
import multiprocessing
import operator
import random
import re
import sys
import wave
from dataclasses import dataclass, field
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

RATE = 22050
HEADROOM = 0.9
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


@dataclass(frozen=True)
class Instrument:
    partials: tuple  # (multiple of the pitch, strength); none makes noise, filtered at the pitch
    attack: float  # seconds
    decay: float  # per second; higher partials die sooner
    release: float  # seconds that it rings after its step


INSTRUMENTS = {
    "bell": Instrument(((1, 1), (2, 0.3), (3, 0.12)), 0.003, 4.5, 0.45),
    "marimba": Instrument(((1, 1), (4, 0.2)), 0.003, 11, 0.15),
    "keys": Instrument(((1, 1), (2, 0.25), (3, 0.06)), 0.008, 2.2, 0.3),
    "brass": Instrument(((1, 0.7), (2, 0.4), (3, 0.25), (4, 0.12)), 0.02, 1, 0.12),
    "pad": Instrument(((1, 1), (2, 0.1)), 0.35, 0.3, 0.5),
    "bass": Instrument(((1, 1), (2, 0.35)), 0.01, 2.5, 0.08),
    "blip": Instrument(((1, 1), (3, 0.1)), 0.002, 4, 0.02),
    "drum": Instrument(((1, 1),), 0.002, 14, 0.06),
    "hit": Instrument((), 0.001, 26, 0.05),
    "wind": Instrument((), 0.08, 2, 0.15),
}


@dataclass
class Recipe:
    names: list
    loops: bool
    layers: list = field(default_factory=list)


def frequency(note):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not match:
        raise ValueError(f"'{note}' is not a note")
    semitone = SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * int(match[3])
    return 440 * 2 ** ((semitone - 57) / 12)


def noise(pitches):
    source = random.Random(1)
    level = 0
    for pitch in pitches:
        share = 1 - math.exp(-math.tau * pitch / RATE)
        level += share * (source.uniform(-1, 1) - level)
        yield level / math.sqrt(share)


def series(first, factor):
    return itertools.accumulate(itertools.repeat(factor), operator.mul, initial=first)


def tone(instrument, pitches, volume):
    samples = []
    for multiple, strength in instrument.partials:
        if multiple * max(pitches[0], pitches[-1]) < RATE / 2:
            phases = itertools.accumulate(map((math.tau * multiple / RATE).__mul__, pitches))
            decay = instrument.decay * (1.5 if multiple > 1 else 1)
            levels = series(volume * strength, math.exp(-decay / RATE))
            add(samples, 0, list(map(operator.mul, map(math.sin, phases), levels)))
    return samples


@functools.cache
def render_note(instrument, note, duration, volume):
    first, _, last = note.partition(">")
    start, end = frequency(first), frequency(last or first)
    held, attack, release = (round(time * RATE) for time in (duration, instrument.attack, instrument.release))
    pitches = list(itertools.islice(series(start, (end / start) ** (1 / held)), held)) + [end] * release
    if instrument.partials:
        samples = tone(instrument, pitches, volume)
    else:
        samples = list(map(operator.mul, noise(pitches), series(volume, math.exp(-instrument.decay / RATE))))
    samples[:attack] = [value * index / attack for index, value in enumerate(samples[:attack])]
    samples[held:] = [value * (1 - index / release) for index, value in enumerate(samples[held:])]
    return samples


def add(target, start, samples):
    end = start + len(samples)
    target.extend([0] * (end - len(target)))
    target[start:end] = map(operator.add, target[start:end], samples)


def render(recipe):
    samples = []
    length = 0
    for instrument, step, volume, notes in recipe.layers:
        length = max(length, round(len(notes) * step * RATE))
        for index, chord in enumerate(notes):
            if chord in ("-", "."):
                continue
            steps = 1
            while notes[index + steps : index + steps + 1] == ["-"]:
                steps += 1
            for note in chord.split("+"):
                add(samples, round(index * step * RATE), render_note(instrument, note, steps * step, volume))
    samples.extend([0] * (length - len(samples)))
    while recipe.loops and len(samples) > length:
        samples, tail = samples[:length], samples[length:]
        add(samples, 0, tail)
    scale = 32767 * HEADROOM / max(max(samples), -min(samples), HEADROOM)
    return array.array("h", [int(value * scale) for value in samples])


def parse_layer(line):
    settings, notes = line.split(":")
    instrument, step, volume = settings.split()
    while repeat := re.search(r"\(([^()]*)\)\*(\d+)", notes):
        notes = notes[: repeat.start()] + f" {repeat[1]} " * int(repeat[2]) + notes[repeat.end() :]
    notes = notes.replace("|", " ").split()
    for note in re.split(r"[ +>]", " ".join(notes)):
        if note not in ("-", "."):
            frequency(note)
    return INSTRUMENTS[instrument], float(step), float(volume), notes


def parse(path):
    recipes = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        try:
            if heading := re.fullmatch(r"\[(.+)\]( loop)?", line):
                recipes.append(Recipe(heading[1].split(", "), bool(heading[2])))
            elif line and not line.startswith("#"):
                recipes[-1].layers.append(parse_layer(line))
        except (ValueError, LookupError) as error:
            sys.exit(f"{path}:{number}: error: malformed recipe ({error})")
    return recipes


def write(recipe, path):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(render(recipe))


def main(output, *recipe_files):
    output = Path(output)
    output.mkdir(parents=True, exist_ok=True)
    entries = []
    jobs = []
    for path in map(Path, recipe_files):
        for recipe in parse(path):
            file_name = f"{recipe.names[0]}.wav"
            jobs.append((recipe, output / file_name))
            for name in recipe.names:
                alias = quoteattr(f"Sounds/{path.stem}/{name}.wav")
                entries.append(f"<file alias={alias}>{escape(file_name)}</file>\n")
    with multiprocessing.Pool(3) as pool:
        pool.starmap(write, jobs, chunksize=1)
    (output / "sounds.qrc").write_text(f"<RCC><qresource>\n{''.join(entries)}</qresource></RCC>\n", encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
