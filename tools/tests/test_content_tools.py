"""Tests of the content tools' own logic on small fixtures (no external programs are run)."""

import copy
import importlib.machinery
import importlib.util
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def load_tool(name):
    loader = importlib.machinery.SourceFileLoader(name.replace("-", "_"), os.path.join(TOOLS, name))
    spec = importlib.util.spec_from_loader(loader.name, loader)
    module = importlib.util.module_from_spec(spec)
    sys.path.insert(0, TOOLS)
    loader.exec_module(module)
    return module


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if isinstance(value, (dict, list)):
            json.dump(value, f)
        else:
            f.write(value)


RIG = {"rig": "curtain", "parts": [{"name": "left", "sprite": "Curtain/left", "parent": ""}],
       "skins": {"default": {}},
       "animations": {"in": {"duration": 1, "timelines": [{"part": "left", "property": "x", "keys": []}]},
                      "out": {"duration": 1, "timelines": []}}}

REQUIRED = {"languages": ["EN", "UK"],
            "audio": {"plain": ["MenuBack", "Flowers1"], "localized": ["Flowers1"]},
            "assets": ["Icons/FrogIcon"],
            "terms": ["MiniGames/Frog"],
            "anims": {"anims/curtain": ["in", "out"]},
            "bucket": ["Fribi_1"]}


class CheckContentTest(unittest.TestCase):
    """A complete fixture passes; each single omission is reported naming the key and the language."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        root = self.tmp.name
        self.content = os.path.join(root, "content")
        self.bucket = os.path.join(root, "bucket")
        assets = {}

        def asset(key, ext, kind, value="x"):
            write(os.path.join(self.content, key + ext), value)
            assets[key] = {"file": key + ext, "kind": kind}

        for key in ("Audio/MenuBack", "Audio/Flowers1", "Audio/Flowers1_EN", "Audio/Flowers1_UK"):
            asset(key, ".ogg", "audio")
        asset("Icons/FrogIcon", ".png", "texture")
        asset("Curtain/left", ".png", "texture")
        asset("i18n/en", ".json", "json", {"MiniGames/Frog": "Frog Jump"})
        asset("i18n/uk", ".json", "json", {"MiniGames/Frog": "Жабка"})
        asset("anims/curtain", ".json", "json", RIG)
        self.assets = assets
        self.write_manifest()
        for lang in ("EN", "UK"):
            write(os.path.join(self.bucket, "Android", lang, f"Fribi_1_{lang}.mp4"), "clip")
        self.tool = load_tool("check-content")

    def tearDown(self):
        self.tmp.cleanup()

    def write_manifest(self):
        write(os.path.join(self.content, "manifest.json"), {"assets": self.assets})

    def problems(self, required=REQUIRED):
        checker = self.tool.Checker(self.content, self.bucket)
        checker.check(required, "fixture")
        return checker.problems

    def test_complete_content_passes(self):
        self.assertEqual(self.problems(), [])

    def test_each_omission_is_named(self):
        cases = [
            ("localised sound variant", lambda: self.assets.pop("Audio/Flowers1_UK"), "Audio/Flowers1_UK", "UK"),
            ("plain sound", lambda: self.assets.pop("Audio/MenuBack"), "Audio/MenuBack", "MenuBack"),
            ("asset listed but file gone", lambda: os.remove(os.path.join(self.content, "Icons/FrogIcon.png")),
             "Icons/FrogIcon", "not in the content folder"),
            ("term in one table", lambda: write(os.path.join(self.content, "i18n/uk.json"), {"Other": "x"}),
             "MiniGames/Frog", "i18n/uk"),
            ("clip in one language", lambda: os.remove(os.path.join(self.bucket, "Android/UK/Fribi_1_UK.mp4")),
             "Fribi_1", "UK"),
            ("rig sprite", lambda: self.assets.pop("Curtain/left"), "Curtain/left", "rig anims/curtain"),
            ("rig animation", lambda: self.edit_rig(lambda r: r["animations"].pop("out")), "missing animation out",
             "anims/curtain"),
            ("timeline part", lambda: self.edit_rig(lambda r: r["animations"]["in"]["timelines"][0].update(part="x")),
             "unknown part x", "anims/curtain"),
        ]
        for name, damage, *expected in cases:
            with self.subTest(name):
                self.tearDown()
                self.setUp()
                damage()
                self.write_manifest()
                problems = self.problems()
                self.assertEqual(len(problems), 1, problems)
                for text in expected:
                    self.assertIn(text, problems[0])

    def edit_rig(self, change):
        rig = copy.deepcopy(RIG)
        change(rig)
        write(os.path.join(self.content, "anims/curtain.json"), rig)

    def test_entry_languages_override_the_default(self):
        required = dict(REQUIRED, audio={"localized": {"Flowers1": ["ES"]}}, terms=[], bucket=[])
        problems = self.problems(required)
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("Audio/Flowers1_ES", problems[0])

    def test_command_fails_with_the_list(self):
        self.assets.pop("Audio/Flowers1_EN")
        self.write_manifest()
        req = os.path.join(self.tmp.name, "required", "a.json")
        write(req, REQUIRED)
        proc = subprocess.run([sys.executable, os.path.join(TOOLS, "check-content"), "--content", self.content,
                               "--bucket", self.bucket, os.path.dirname(req)], capture_output=True, text=True)
        self.assertEqual(proc.returncode, 1)
        self.assertIn("Audio/Flowers1_EN", proc.stderr)


class TuneTest(unittest.TestCase):
    def test_note_frequencies(self):
        sfx = load_tool("build-sfx")
        for note, hz in (("A4", 440.0), ("C4", 261.63), ("C5", 523.25), ("F#5", 739.99), ("Bb2", 116.54)):
            with self.subTest(note):
                self.assertAlmostEqual(sfx.note_frequency(note, "test"), hz, places=1)

    def test_rests_and_lengths(self):
        sfx = load_tool("build-sfx")
        segments = sfx.expand_notes({"notes": "C5:2 r:1 E5", "beat": 0.5}, "test")
        self.assertEqual(segments[1], {"rest": 0.5})
        self.assertTrue(segments[0]["synth"].startswith("1.0000 "))
        self.assertTrue(segments[2]["synth"].startswith("0.5000 "))


class ClipPathTest(unittest.TestCase):
    """The actor path expression must pass through every key and hold the ends."""

    def evaluate(self, expr, t):
        env = {"t": t, "lt": lambda a, b: 1 if a < b else 0, "if": None}
        # ffmpeg's if(c,a,b) evaluated by Python's conditional, after rewriting the calls.
        py = expr.replace("if(", "_if(")
        env["_if"] = lambda c, a, b: a if c else b
        return eval(py, {"__builtins__": {}}, env)

    def test_piecewise_linear(self):
        clip = load_tool("build-clip")
        keys = [[0, 0.1, 0.5], [2, 0.5, 0.5], [4, 0.9, 0.2]]
        expr = clip.piecewise(keys, 1, 100)
        for t, x in ((0, 10), (1, 30), (2, 50), (3, 70), (4, 90), (9, 90)):
            with self.subTest(t=t):
                self.assertAlmostEqual(self.evaluate(expr, t), x, places=3)


class PlanTest(unittest.TestCase):
    def test_sound_without_recipe_stops_the_plan(self):
        with tempfile.TemporaryDirectory() as root:
            write(os.path.join(root, "content/art/a.svg"), "<svg/>")
            write(os.path.join(root, "content/audio/voices.json"), {"voices": {}})
            write(os.path.join(root, "content/audio/sfx.json"), {"sounds": {"MenuBack": {"seq": ["0.1 sine 440"]}}})
            write(os.path.join(root, "content/required/shared.json"), {"audio": {"plain": ["MenuBack", "pop_up"]}})
            os.makedirs(os.path.join(root, "content/clips"))
            proc = subprocess.run([sys.executable, os.path.join(TOOLS, "content-plan"), "--root", root,
                                   "--build", os.path.join(root, "build"), "--python", sys.executable,
                                   "--out", os.path.join(root, "plan.cmake")], capture_output=True, text=True)
            self.assertEqual(proc.returncode, 1)
            self.assertIn("pop_up", proc.stderr)
            self.assertIn("sfx.json", proc.stderr)


class PuzzleCharactersTest(unittest.TestCase):
    """The puzzle's character art is what tools/puzzle-characters draws: fifteen different characters whose
    empty icons are each their own silhouette."""

    def setUp(self):
        self.tool = load_tool("puzzle-characters")
        self.files = self.tool.files()

    def test_the_committed_art_is_what_the_tool_draws(self):
        folder = os.path.join(TOOLS, "..", "content", "art", "MiniGames", "Puzzle")
        for relative, text in self.files.items():
            with open(os.path.join(folder, relative), encoding="utf-8") as f:
                self.assertEqual(f.read(), text, relative + " differs from tools/puzzle-characters; run it")

    def test_every_character_has_its_own_pieces_and_silhouette(self):
        import xml.etree.ElementTree as ElementTree
        names = list(self.tool.CHARACTERS)
        self.assertEqual(len(names), 15)
        for kind in ("Head", "Body", "Legs"):
            drawn = {self.files[f"{n}{kind}.svg"].split("-->", 1)[1] for n in names}
            self.assertEqual(len(drawn), 15, kind)
        empty = [self.files[f"Icons/{n}Empty.svg"].split("-->", 1)[1] for n in names]
        self.assertEqual(len(set(empty)), 15, "two empty icons look the same")
        for n in names:
            full = self.files[f"Icons/{n}Full.svg"]
            self.assertNotIn(self.tool.SILHOUETTE, full.split("<g", 1)[1], n)
            colours = set(re.findall(r'fill="(#[0-9a-fA-F]+)"', empty[names.index(n)].split("<g", 1)[1]))
            self.assertEqual(colours, {self.tool.SILHOUETTE}, n + "'s empty icon is not one flat silhouette")
        for relative, text in self.files.items():
            ElementTree.fromstring(text)


if __name__ == "__main__":
    unittest.main()
