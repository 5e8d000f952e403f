"""The graduation's files read by programs that are not Quorvel: the hollowed plate's STL by
admesh (one closed part facing out, holding the volume the command reports), the chart's PDF by
poppler, the inside templates' DXF by ezdxf, the graduation file beside the design, and the
measured thicknesses marked on the chart's SVG and PDF."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

QUORVEL = sys.argv[1] if len(sys.argv) > 1 else "quorvel"
FIXTURES = sys.argv[2] if len(sys.argv) > 2 else "."


def run_quorvel(*words):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run([QUORVEL, *words], capture_output=True, text=True, env=env, timeout=60)


class GraduationFiles(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="quorvel-graduation-")
        self.design = os.path.join(self.dir, "Sample.arh")
        shutil.copy(os.path.join(FIXTURES, "worked_example.arh"), self.design)

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def graduation(self, name, *options):
        out = os.path.join(self.dir, name)
        run = run_quorvel("graduation", self.design, "-o", out, *options)
        self.assertEqual(run.returncode, 0, run.stderr)
        return out, run.stdout

    def reported_volume(self, stdout):
        match = re.search(r"^Top: (\d+) g at 0\.40 g/cm3 \(volume ([\d.]+) cm3\)$", stdout, re.M)
        self.assertIsNotNone(match, stdout)
        self.assertTrue(50 <= int(match.group(1)) <= 80, stdout)
        return float(match.group(2)) * 1000.0

    @unittest.skipIf(shutil.which("admesh") is None, "admesh is not installed")
    def test_solid_is_one_closed_part_holding_the_reported_volume(self):
        stl, stdout = self.graduation("plate.stl")
        report = subprocess.run(["admesh", stl], capture_output=True, check=True).stdout.decode(
            "utf-8", errors="replace")
        for field in ("Facets with 1 disconnected edge", "Facets with 2 disconnected edges",
                      "Facets with 3 disconnected edges", "Backwards edges", "Normals fixed",
                      "Edges fixed", "Facets reversed", "Degenerate facets"):
            counts = re.search(re.escape(field) + r"\s*:\s*(\d+)", report)
            self.assertIsNotNone(counts, field)
            self.assertEqual(counts.group(1), "0", field)
        self.assertIn("Number of parts       :     1", report)
        volume = float(re.search(r"Volume\s*:\s*([\d.]+)", report).group(1))
        self.assertAlmostEqual(volume / self.reported_volume(stdout), 1.0, delta=0.005)

    def test_table_gives_outside_inside_and_thickness(self):
        csv_file, _ = self.graduation("plate.csv", "--grid", "2")
        with open(csv_file) as f:
            header = f.readline().strip()
            rows = [list(map(float, line.split(","))) for line in f]
        self.assertEqual(header, "x_mm,y_mm,outside_mm,inside_mm,thickness_mm")
        self.assertGreater(len(rows), 5000)
        for x, y, outside, inside, thickness in rows:
            self.assertGreaterEqual(inside, 0.0)
            self.assertLess(inside, outside)
            if inside == 0.0:
                self.assertAlmostEqual(thickness, outside, places=3)
            else:
                # Along the normal the wall is at least as thick as straight down is thin.
                self.assertGreaterEqual(outside - inside, thickness - 1e-3)

    @unittest.skipIf(shutil.which("pdftotext") is None, "poppler is not installed")
    def test_chart_says_the_weight_on_the_sheet(self):
        pdf, _ = self.graduation("chart.pdf", "--paper", "a4")
        text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, check=True).stdout
        self.assertIn(b"Top: 69 g at 0.40 g/cm3", text)

    def measured_file(self, name, text):
        path = os.path.join(self.dir, name)
        with open(path, "w") as f:
            f.write(text)
        return path

    def test_measured_thicknesses_mark_the_chart_with_their_deviations(self):
        csv_file, _ = self.graduation("plate.csv", "--grid", "5")
        with open(csv_file) as f:
            rows = [line.strip().split(",") for line in f][1:]
        offsets = {100: 0.3, 700: -0.2, 1500: 0.0}
        lines = ["x_mm,y_mm,thickness_mm"]
        for row, offset in offsets.items():
            x, y, _, _, thickness = rows[row]
            lines.append("%s,%s,%.4f" % (x, y, float(thickness) + offset))
        measured = self.measured_file("measured.csv", "\n".join(lines) + "\n")
        summary = "Measured thickness: largest 0.30 mm, rms 0.21 mm (3 points)"
        svg, stdout = self.graduation("chart.svg", "--measured", measured)
        self.assertIn(summary, stdout)
        texts = ["".join(e.itertext()).strip() for e in ET.parse(svg).getroot().iter()
                 if e.tag.endswith("text")]
        for label in ("+0.30", "-0.20", "0.00", summary):
            self.assertIn(label, texts)
        if shutil.which("pdftotext") is not None:
            pdf, _ = self.graduation("chart.pdf", "--measured", measured, "--paper", "a3")
            text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True,
                                  check=True).stdout.decode()
            for label in ("+0.30", "-0.20", summary):
                self.assertIn(label, text)

    def test_measured_thicknesses_that_do_not_stand_are_refused_naming_the_line(self):
        cases = [
            ("x_mm,y_mm,thickness_mm\n100,0,3\n100,-20,2,5\n",
             "Line 3 of the measured thicknesses: expected 3 fields (x_mm, y_mm, thickness_mm), "
             "found 4"),
            ("x_mm;y_mm;thickness_mm\n100;0;abc\n",
             'Line 2 of the measured thicknesses: thickness_mm "abc" is not a number'),
            ("x_mm,y_mm,thickness_mm\n100,0,3\n900,0,3\n",
             "Line 3 of the measured thicknesses: x = 900.0 mm, y = 0.0 mm lies outside the "
             "plate"),
        ]
        for text, message in cases:
            measured = self.measured_file("bad.csv", text)
            out = os.path.join(self.dir, "refused.pdf")
            run = run_quorvel("graduation", self.design, "--measured", measured, "-o", out)
            self.assertEqual(run.returncode, 1, text)
            self.assertIn(message, run.stderr)
            self.assertFalse(os.path.exists(out))
        run = run_quorvel("graduation", self.design, "--measured", measured, "-o",
                          os.path.join(self.dir, "table.csv"))
        self.assertEqual(run.returncode, 2)  # the points show on the chart's pages only

    def test_graduation_file_beside_the_design_is_used_and_checked(self):
        with open(os.path.join(self.dir, "Sample.grad"), "w") as f:
            f.write("plate=back\ndensity=0.6\n")
        _, stdout = self.graduation("plate.csv", "--grid", "5")
        self.assertRegex(stdout, r"^Back: \d+ g at 0\.60 g/cm3")
        with open(os.path.join(self.dir, "Sample.grad"), "w") as f:
            f.write("plate=back\ndensity=2\n")
        out = os.path.join(self.dir, "refused.csv")
        run = run_quorvel("graduation", self.design, "-o", out)
        self.assertEqual(run.returncode, 1)
        self.assertIn("The density must lie between 0.1 and 1.5 g/cm3", run.stderr)
        self.assertFalse(os.path.exists(out))
        run = run_quorvel("graduation", self.design, "-o", os.path.join(self.dir, "Sample.grad"))
        self.assertEqual(run.returncode, 2)  # not an ending the command writes

    def test_the_other_outputs_do_not_change_with_a_graduation(self):
        commands = [("print", "cross"), ("print", "long"), ("export", "cross"), ("map",)]
        endings = {"print": "svg", "export": "dxf", "map": "csv"}

        def outputs(tag):
            made = []
            for words in commands:
                out = os.path.join(self.dir, "%s-%s.%s" % ("-".join(words), tag, endings[words[0]]))
                run = run_quorvel(*words, self.design, "-o", out)
                self.assertEqual(run.returncode, 0, run.stderr)
                with open(out, "rb") as f:
                    made.append(f.read())
            return made

        plain = outputs("plain")
        with open(os.path.join(self.dir, "Sample.grad"), "w") as f:
            f.write("plate=back\ndensity=0.65\ncentre=4.6\n")
        self.assertEqual(outputs("graduated"), plain)

    def test_a_plate_too_large_is_refused_before_any_work(self):
        with open(self.design, "rb") as f:
            text = f.read()
        with open(self.design, "wb") as f:
            f.write(text.replace(b'"205"', b'"1e9"', 1))
        for name in ("big.stl", "big.pdf"):
            out = os.path.join(self.dir, name)
            run = run_quorvel("graduation", self.design, "-o", out)
            self.assertEqual(run.returncode, 1)
            self.assertIn("larger than 3000 mm", run.stderr)
            self.assertFalse(os.path.exists(out))
        run = run_quorvel("graduation", os.path.join(FIXTURES, "cello.arh"), "-o",
                          os.path.join(self.dir, "fine.stl"), "--grid", "0.25")
        self.assertEqual(run.returncode, 1)
        self.assertIn("million points on this plate; choose a grid of at least", run.stderr)

    def test_inside_templates_are_closed_cards_on_the_inside(self):
        try:
            import ezdxf
        except ImportError:
            self.skipTest("ezdxf is not installed")
        dxf = os.path.join(self.dir, "inside.dxf")
        run = run_quorvel("export", "inside", self.design, "-o", dxf)
        self.assertEqual(run.returncode, 0, run.stderr)
        doc = ezdxf.readfile(dxf)
        cards = [e for e in doc.modelspace() if e.dxftype() in ("LWPOLYLINE", "POLYLINE")
                 and e.dxf.layer == "CUT"]
        self.assertEqual(len(cards), 5)
        self.assertTrue(all(c.closed if c.dxftype() == "LWPOLYLINE" else c.is_closed
                            for c in cards))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
