"""Makes pictures, voices and videos, and keeps them in a cache under the hash of their recipe."""

import hashlib
import json
import os
import shutil
import subprocess
import tempfile
import wave
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

TOOL_FOLDER = Path(__file__).parent
WORKERS = min(os.cpu_count() or 1, 6)
KOREAN_WORDS_PER_MINUTE = 140
FFMPEG = ["ffmpeg", "-nostdin", "-loglevel", "error"]


class MediaError(Exception):
    """A helper program is missing or failed."""


def run(command, stdin=None):
    try:
        subprocess.run([str(part) for part in command], input=stdin, check=True, capture_output=True, text=True)
    except FileNotFoundError:
        raise MediaError(f"{command[0]} is not installed") from None
    except subprocess.CalledProcessError as error:
        raise MediaError(f"{command[0]} failed: {error.stderr}") from None


def speak(text, language, stretch, file):
    if language == "English":
        run(["flite", "-voice", "slt", "--setf", f"duration_stretch={stretch}", "-t", text, "-o", file])
    else:
        run(["espeak-ng", "-v", "ko", "-s", round(KOREAN_WORDS_PER_MINUTE / stretch), "-w", file, "--", text])


def speak_mp3(text, language, stretch, file):
    recording = file.with_suffix(".wav")
    speak(text, language, stretch, recording)
    run([*FFMPEG, "-i", recording, file])


def duration(wav_file):
    with wave.open(str(wav_file)) as sound:
        return sound.getnframes() / sound.getframerate()


def encode_video(scenes, folder):
    """Writes lecture.m3u8 with its segments, and the same as lecture.mp4. A scene is (picture, voice, seconds)."""
    inputs, filters, joined = [], "", ""
    for number, (picture, voice, seconds) in enumerate(scenes):
        inputs += ["-loop", 1, "-framerate", 10, "-t", seconds, "-i", picture, "-i", voice]
        filters += f"[{2 * number + 1}:a]adelay=400,apad=whole_dur={seconds}[voice{number}];"
        joined += f"[{2 * number}:v][voice{number}]"
    filters += f"{joined}concat=n={len(scenes)}:v=1:a=1[frames][sound];[frames]scale=out_range=tv[video]"
    folder.mkdir()
    run(
        [*FFMPEG, *inputs, "-filter_complex", filters, "-map", "[video]", "-map", "[sound]", "-r", 10]
        + ["-c:v", "libx264", "-preset", "veryfast", "-profile:v", "baseline", "-pix_fmt", "yuv420p", "-g", 10]
        + ["-c:a", "aac", "-ar", 44100, "-muxdelay", 0, "-hls_time", 2, "-hls_playlist_type", "vod"]
        + [folder / "lecture.m3u8"]
    )
    run([*FFMPEG, "-i", folder / "lecture.m3u8", "-c", "copy", "-movflags", "+faststart", folder / "lecture.mp4"])


class MediaCache:
    """Each request returns the path that its file has once `make_missing` has run."""

    def __init__(self, painter):
        self._painter = painter
        self._folder = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "lumora-build"
        self._folder.mkdir(parents=True, exist_ok=True)
        # A change to the code that makes a file is a change to its recipe.
        self._code = [(TOOL_FOLDER / name).read_text("utf-8") for name in ("media.py", "PaintPictures.cpp")]
        self._pictures = {}
        self._jobs = {}

    def _path(self, suffix, *recipe):
        digest = hashlib.sha256(repr((self._code, recipe)).encode()).hexdigest()
        return self._folder / (digest[:32] + suffix)

    def picture(self, emoji, hue, size, suffix=".jpg"):
        path = self._path(suffix, emoji, hue, size)
        self._pictures[path] = {"emoji": emoji, "hue": hue, "width": size[0], "height": size[1]}
        return path

    def voice(self, text, language, stretch, suffix=".wav"):
        path = self._path(suffix, text, language, stretch, suffix)
        make = speak_mp3 if suffix == ".mp3" else speak
        self._jobs[path] = lambda file: make(text, language, stretch, file)
        return path

    def video(self, scenes):
        """A folder with the video in both forms. The scenes' pictures and voices must have been made already."""
        path = self._path(".hls", [(picture.name, voice.name, seconds) for picture, voice, seconds in scenes])
        self._jobs[path] = lambda folder: encode_video(scenes, folder)
        return path

    def make_missing(self):
        """Files are made aside and then moved in, so builds that run side by side never see half of one."""
        pictures = [path for path in self._pictures if not path.exists()]
        jobs = [path for path in self._jobs if not path.exists()]
        with tempfile.TemporaryDirectory(dir=self._folder) as name, ThreadPoolExecutor(WORKERS) as pool:
            scratch = Path(name)
            running = [pool.submit(self._paint, pictures, scratch)] if pictures else []
            running += [pool.submit(self._jobs[path], scratch / path.name) for path in jobs]
            for job in running:
                job.result()
            for path in pictures + jobs:
                try:
                    (scratch / path.name).replace(path)
                except OSError:
                    if not path.exists():  # otherwise another build was first
                        raise

    def _paint(self, paths, scratch):
        jobs = [{**self._pictures[path], "file": str(scratch / path.name)} for path in paths]
        run([self._painter], json.dumps(jobs))


def link_or_copy(source, target):
    try:
        os.link(source, target)
    except OSError:
        shutil.copyfile(source, target)
