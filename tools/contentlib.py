"""Helpers shared by the content tools: failing with a message that names the file, running external
programs, writing outputs atomically so an interrupted build never leaves a half-written asset behind."""

import json
import os
import shutil
import subprocess
import sys
import tempfile

LANGUAGES = ["EN", "UK", "ES"]

# espeak-ng voice per interface language.
ESPEAK_VOICES = {"EN": "en-us", "UK": "uk", "ES": "es"}

TOOL_PACKAGES = {
    "rsvg-convert": "librsvg2-bin",
    "espeak-ng": "espeak-ng",
    "sox": "sox",
    "ffmpeg": "ffmpeg",
    "ffprobe": "ffmpeg",
    "soxi": "sox",
}

CAPTION_FONT = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"


_UMASK = os.umask(0)
os.umask(_UMASK)


class ContentError(Exception):
    pass


def fail(path, message):
    raise ContentError(f"{path}: {message}")


def main_guard(func):
    """Runs a tool's main and turns every content failure into one line on stderr and exit status 1."""
    try:
        func(sys.argv[1:])
    except ContentError as e:
        print(f"content: error: {e}", file=sys.stderr)
        sys.exit(1)


def require_tool(name):
    found = shutil.which(name)
    if not found:
        package = TOOL_PACKAGES.get(name, name)
        raise ContentError(f"{name}: not found on PATH (install the Debian package {package}, see scripts/setup)")
    return found


def run(args, what, input_bytes=None):
    """Runs an external program; `what` names the file being made so a failure says which one."""
    require_tool(args[0])
    proc = subprocess.run(args, input=input_bytes, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if proc.returncode != 0:
        err = proc.stderr.decode("utf-8", "replace").strip().splitlines()
        tail = "\n    ".join(err[-8:])
        fail(what, f"{args[0]} failed with status {proc.returncode}:\n    {tail}")
    return proc.stdout


def load_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except FileNotFoundError:
        fail(path, "missing")
    except json.JSONDecodeError as e:
        fail(path, f"not valid JSON: {e}")


def ensure_parent(path):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)


def temp_path_for(path, suffix=None):
    """A temporary file next to `path` with the same extension, so tools pick the format from the name."""
    ensure_parent(path)
    base, ext = os.path.splitext(path)
    fd, tmp = tempfile.mkstemp(prefix=os.path.basename(base) + ".", suffix=".tmp" + (suffix or ext),
                               dir=os.path.dirname(os.path.abspath(path)))
    os.close(fd)
    return tmp


def commit(tmp, path):
    if not os.path.exists(tmp) or os.path.getsize(tmp) == 0:
        remove_quietly(tmp)
        fail(path, "the tool wrote no output")
    os.chmod(tmp, 0o666 & ~_UMASK)
    os.replace(tmp, path)


def remove_quietly(path):
    try:
        os.remove(path)
    except FileNotFoundError:
        pass


def write_json(path, value):
    tmp = temp_path_for(path)
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)  # authored order: rigs list their animations in it
        f.write("\n")
    os.chmod(tmp, 0o666 & ~_UMASK)
    os.replace(tmp, path)


class WorkDir:
    """A scratch folder removed on exit, kept inside the build tree."""

    def __init__(self, near):
        ensure_parent(near)
        self.path = tempfile.mkdtemp(prefix=".work-", dir=os.path.dirname(os.path.abspath(near)))

    def file(self, name):
        return os.path.join(self.path, name)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.path, ignore_errors=True)
