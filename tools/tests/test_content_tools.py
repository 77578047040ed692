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



class MainMapTest(unittest.TestCase):
    """The map's scene data names seven screens whose groups offer every cartoon and every game once, draw
    existing art with rigs that have the animations the map plays, and keep their tap areas apart, inside
    the screen and clear of the arrows and the top buttons."""

    ROOT = os.path.join(TOOLS, "..")
    HALF_W, HALF_H = 9.6, 5.4
    MARGIN, TOP_BAR, ARROW_W, ARROW_HALF_H = 0.3, 1.6, 1.6, 1.0

    @classmethod
    def setUpClass(cls):
        with open(os.path.join(cls.ROOT, "content", "data", "MainMap.json"), encoding="utf-8") as f:
            cls.map = json.load(f)

    def enum_names(self, header, macro):
        with open(os.path.join(self.ROOT, "src", "Common", header), encoding="utf-8") as f:
            text = f.read()
        body = text.split("#define " + macro, 1)[1].split("\n\n", 1)[0]
        names = re.findall(r"X\((\w+)\)", body)
        self.assertIn("None", names)
        return [n for n in names if n != "None"]

    def groups(self):
        return [(s["name"], g) for s in self.map["screens"] for g in s["groups"]]

    def test_seven_screens_in_order(self):
        screens = self.map["screens"]
        self.assertEqual([s["name"] for s in screens],
                         ["fribo_1", "fribo_2", "bedtime_story_1", "pomsy_1", "pomsy_2", "bedtime_story_2",
                          "inProgressScreen"])
        self.assertEqual([s["dark"] for s in screens], [False, False, True, False, False, True, False])

    def test_every_cartoon_and_game_is_offered_exactly_once(self):
        cartoons = [g["cartoon"] for _, g in self.groups() if g["cartoon"] != "None"]
        games = [m for _, g in self.groups() for m in g["miniGames"]]
        self.assertEqual(sorted(cartoons), sorted(self.enum_names("CartoonNames.h", "BERRYLAND_CARTOON_NAMES")))
        self.assertEqual(sorted(games), sorted(self.enum_names("MiniGameNames.h", "BERRYLAND_MINI_GAME_NAMES")))
        for _, g in self.groups():
            self.assertTrue(g["cartoon"] != "None" or g["miniGames"], g["name"] + " offers nothing")

    def test_pictures_and_rigs_exist_with_the_animations_the_map_plays(self):
        def art(key):
            return os.path.exists(os.path.join(self.ROOT, "content", "art", key + ".svg"))
        for s in self.map["screens"]:
            self.assertTrue(art(s["picture"]), s["picture"])
        for _, g in self.groups():
            self.assertTrue(g["objects"], g["name"] + " has no objects")
            for o in g["objects"]:
                rig_path = os.path.join(self.ROOT, "content", o["rig"] + ".json")
                self.assertTrue(o["rig"].startswith("anims/") and os.path.exists(rig_path), o["rig"])
                with open(rig_path, encoding="utf-8") as f:
                    rig = json.load(f)
                for anim in (o["idle"], o["active"]):
                    self.assertIn(anim, rig["animations"], f"{o['rig']} lacks {anim}")
                self.assertEqual((o["idle"], o["active"]), ("idle", "active"))
                for part in rig["parts"]:
                    self.assertTrue(not part["sprite"] or art(part["sprite"]), f"{o['rig']}: {part['sprite']}")

    def test_tap_areas_are_apart_inside_and_clear_of_the_buttons(self):
        def rect(g):
            return (g["x"] - g["tapWidth"] / 2, g["y"] - g["tapHeight"] / 2,
                    g["x"] + g["tapWidth"] / 2, g["y"] + g["tapHeight"] / 2)

        def overlap(a, b):
            return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]

        w, h, m = self.HALF_W, self.HALF_H, self.MARGIN
        arrows = [(-w, -self.ARROW_HALF_H, -w + self.ARROW_W, self.ARROW_HALF_H),
                  (w - self.ARROW_W, -self.ARROW_HALF_H, w, self.ARROW_HALF_H)]
        for s in self.map["screens"]:
            rects = [(g["name"], rect(g)) for g in s["groups"]]
            for name, r in rects:
                where = f"{s['name']}/{name}"
                self.assertTrue(r[0] >= -w + m and r[2] <= w - m and r[1] >= -h + m, where + " leaves the screen")
                self.assertLessEqual(r[3], h - self.TOP_BAR, where + " reaches the top buttons")
                self.assertFalse(any(overlap(r, a) for a in arrows), where + " covers an arrow")
            for i, (a, ra) in enumerate(rects):
                for b, rb in rects[i + 1:]:
                    self.assertFalse(overlap(ra, rb), f"{s['name']}: {a} and {b} overlap")


if __name__ == "__main__":
    unittest.main()
