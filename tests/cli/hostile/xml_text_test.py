"""Texts holding control characters: every SVG the program writes is read by an XML reader and
drawn by librsvg, and show writes them visibly."""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

SKIP = 77
QUORVEL = sys.argv[1] if len(sys.argv) > 1 else "quorvel"
FIXTURES = sys.argv[2] if len(sys.argv) > 2 else "."

# Every control character, also those XML 1.0 allows (tab, line feed, carriage return).
CONTROLS = bytes(range(0x00, 0x20)).replace(b'"', b"")


def run_quorvel(*words):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run([QUORVEL, *words], capture_output=True, env=env, timeout=120)


class ControlCharacters(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="quorvel-xml-")
        with open(os.path.join(FIXTURES, "worked_example.arh"), "rb") as f:
            design = f.read()
        design = design.replace(b'"Sample"', b'"Sam' + CONTROLS + b'ple <&>"')
        design = design.replace(b'"Extra Arch"', b'"Ex' + CONTROLS + b'tra"')
        self.design = os.path.join(self.dir, "controls.arh")
        with open(self.design, "wb") as f:
            f.write(design)

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def test_every_svg_is_well_formed_xml(self):
        # A title "Sample\x01" went raw into the SVG of print, draw and map: no reader took it.
        commands = [
            ["print", "cross"], ["print", "long"], ["print", "cross", "--half"],
            ["draw", "cross"], ["draw", "long"],
            ["export", "cross"], ["export", "long"], ["map"],
        ]
        for words in commands:
            with self.subTest(command=" ".join(words)):
                out = os.path.join(self.dir, "-".join(words).replace("--", "") + ".svg")
                run = run_quorvel(*words, self.design, "-o", out)
                self.assertEqual(run.returncode, 0, run.stderr)
                stem = os.path.splitext(out)[0]
                files = glob.glob(out) + glob.glob(stem + "-[0-9]*.svg")
                self.assertTrue(files)
                for svg in files:
                    ElementTree.parse(svg)
                    if shutil.which("rsvg-convert"):
                        drawn = subprocess.run(["rsvg-convert", "-o", svg + ".png", svg],
                                               capture_output=True, text=True)
                        self.assertEqual(drawn.returncode, 0, drawn.stderr)

    def test_show_writes_control_characters_visibly(self):
        # show sent a text's control characters raw to the terminal, which acts on them.
        run = run_quorvel("show", self.design)
        self.assertEqual(run.returncode, 0, run.stderr)
        raw = [b for b in run.stdout if b < 0x20 and b != 0x0A]
        self.assertEqual(raw, [])
        self.assertIn(b"Sam\\x00\\x01\\x02", run.stdout)
        self.assertIn(b"\\x1e\\x1fple <&>", run.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
