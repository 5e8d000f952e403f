"""The plate map's files read by programs that are not Quorvel: the STL by admesh (closed,
outward, its volume that of the height grid) and numpy (its base the outline's area, its top
within the deviation it prints), the height map PNG by ImageMagick, the DXF by ezdxf (units, closed polylines, a layer
for each height), the CSV and the SVG's size in millimetres."""
import csv
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SKIP = 77
QUORVEL = sys.argv[1] if len(sys.argv) > 1 else "quorvel"
FIXTURES = sys.argv[2] if len(sys.argv) > 2 else "."
DESIGN = os.path.join(FIXTURES, "worked_example.arh")


def run_quorvel(*words):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run([QUORVEL, *words], capture_output=True, text=True, env=env, timeout=60)


class MapFiles(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="quorvel-map-")

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def write(self, name, *options):
        out = os.path.join(self.dir, name)
        run = run_quorvel("map", DESIGN, "-o", out, *options)
        self.assertEqual(run.returncode, 0, run.stderr)
        return out

    def grid_integral(self, step):
        with open(self.write("grid.csv", "--grid", str(step)), newline="") as f:
            rows = list(csv.reader(f))
        self.assertEqual(rows[0], ["x_mm", "y_mm", "z_mm"])
        heights = [float(r[2]) for r in rows[1:]]
        self.assertTrue(all(z >= 0 for z in heights))
        return sum(heights) * step * step

    def admesh(self, stl):
        """admesh's report: one part, every edge met, nothing it had to mend; its volume."""
        report = subprocess.run(["admesh", stl], capture_output=True, check=True).stdout.decode(
            "utf-8", errors="replace")
        for field in ("Facets with 1 disconnected edge", "Facets with 2 disconnected edges",
                      "Facets with 3 disconnected edges", "Backwards edges", "Normals fixed",
                      "Edges fixed", "Facets reversed"):
            counts = re.search(re.escape(field) + r"\s*:\s*(\d+)(?:\s+(\d+))?", report)
            self.assertIsNotNone(counts, field)
            self.assertEqual(counts.group(1), "0", field)
        self.assertIn("Number of parts       :     1", report)
        return float(re.search(r"Volume\s*:\s*([\d.]+)", report).group(1))

    def facets(self, stl):
        import numpy
        with open(stl, "rb") as f:
            f.seek(80)
            count = int.from_bytes(f.read(4), "little")
            rows = numpy.frombuffer(f.read(), dtype=numpy.dtype(
                [("normal", "<f4", 3), ("v", "<f4", (3, 3)), ("attr", "<u2")]))
        self.assertEqual(len(rows), count)
        return rows["v"].astype(float)

    def outline_area(self, *options):
        import ezdxf
        from shapely.geometry import Polygon
        doc = ezdxf.readfile(self.write("outline.dxf", *options))
        outline = [e for e in doc.modelspace() if e.dxf.layer == "OUTLINE"][0]
        return Polygon(list(outline.get_points("xy"))).area

    @unittest.skipIf(shutil.which("admesh") is None, "admesh is not installed")
    def test_solid_stands_on_the_outline_and_keeps_within_the_deviation_it_prints(self):
        try:
            import numpy
            from shapely.geometry import Polygon  # noqa: F401
            import ezdxf  # noqa: F401
        except ImportError:
            self.skipTest("python3-numpy, python3-shapely or python3-ezdxf is not installed")
        stl = os.path.join(self.dir, "plate.stl")
        run = run_quorvel("map", DESIGN, "-o", stl)
        self.assertEqual(run.returncode, 0, run.stderr)
        said = re.fullmatch(r"Solid: (\d+) facets; its top lies within ([\d.]+) mm of the "
                            r"surface at every point of the 1 mm grid\n", run.stdout)
        self.assertIsNotNone(said, run.stdout)
        deviation = float(said.group(2))
        volume = self.admesh(stl)
        self.assertAlmostEqual(volume / self.grid_integral(1.0), 1.0, delta=0.01)
        v = self.facets(stl)
        self.assertEqual(len(v), int(said.group(1)))
        self.assertLess(len(v), 50000)
        # The base's area is the outline's: the walls stand on the rim, not a grid step inside.
        cross = numpy.cross(v[:, 1, :2] - v[:, 0, :2], v[:, 2, :2] - v[:, 0, :2]) / 2
        base = v[:, :, 2].max(axis=1) == 0
        self.assertAlmostEqual(-cross[base].sum() / self.outline_area(), 1.0, delta=0.002)
        # Every point of the height grid against the top's triangle over it.
        with open(self.write("heights.csv"), newline="") as f:
            grid = numpy.array([[float(x) for x in r] for r in list(csv.reader(f))[1:]])
        top = v[cross > 1e-9]
        found = numpy.zeros(len(grid), dtype=bool)
        worst = 0.0
        for (ax, ay, az), (bx, by, bz), (cx, cy, cz) in top:
            near = numpy.nonzero((grid[:, 0] >= min(ax, bx, cx) - 2e-3) &
                                 (grid[:, 0] <= max(ax, bx, cx) + 2e-3) &
                                 (grid[:, 1] >= min(ay, by, cy) - 2e-3) &
                                 (grid[:, 1] <= max(ay, by, cy) + 2e-3))[0]
            if len(near) == 0:
                continue
            x, y = grid[near, 0], grid[near, 1]
            area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax)
            wa = ((cx - bx) * (y - by) - (cy - by) * (x - bx)) / area
            wb = ((ax - cx) * (y - cy) - (ay - cy) * (x - cx)) / area
            wc = 1 - wa - wb
            # A grid point on the outline itself lies a micrometre outside the top's edge.
            inside = (wa > -2e-3) & (wb > -2e-3) & (wc > -2e-3)
            z = wa * az + wb * bz + wc * cz
            if inside.any():
                worst = max(worst, numpy.abs(z[inside] - grid[near[inside], 2]).max())
                found[near[inside]] = True
        self.assertTrue(found.all(), grid[~found][:5])
        self.assertLessEqual(worst, deviation + 2e-4)
        self.assertGreater(worst, deviation / 2)

    @unittest.skipIf(shutil.which("admesh") is None, "admesh is not installed")
    def test_solid_runs_past_the_outline_by_its_margin_and_to_its_facets(self):
        try:
            import numpy
        except ImportError:
            self.skipTest("python3-numpy is not installed")
        wide = self.write("wide.stl", "--margin", "5", "--max-triangles", "40000")
        self.admesh(wide)
        v = self.facets(wide)
        self.assertLessEqual(len(v), 40000)
        plain = self.facets(self.write("plain.stl", "--max-triangles", "40000"))
        for axis in (0, 1):
            grown = v[:, :, axis].max() - v[:, :, axis].min()
            self.assertAlmostEqual(grown - (plain[:, :, axis].max() - plain[:, :, axis].min()),
                                   10, delta=0.05)
        for words, says in (((), "more than the 100 allowed"), (("--margin", "-1"), "--margin")):
            out = os.path.join(self.dir, "refused.stl")
            run = run_quorvel("map", DESIGN, "-o", out, "--max-triangles", "100", *words)
            self.assertNotEqual(run.returncode, 0)
            self.assertIn(says, run.stderr)
            self.assertFalse(os.path.exists(out))
        run = run_quorvel("map", DESIGN, "-o", os.path.join(self.dir, "m.csv"), "--margin", "2")
        self.assertIn("--margin and --max-triangles are for map with an .stl output", run.stderr)

    @unittest.skipIf(shutil.which("identify") is None, "ImageMagick is not installed")
    def test_height_map_is_16_bit_grey_one_pixel_a_step_its_values_as_it_says(self):
        try:
            import numpy
        except ImportError:
            self.skipTest("python3-numpy is not installed")
        png = os.path.join(self.dir, "heights.png")
        run = run_quorvel("map", DESIGN, "-o", png, "--grid", "0.5")
        self.assertEqual(run.returncode, 0, run.stderr)
        said = re.fullmatch(r"Height map: (\d+) x (\d+) pixels of 0.5 mm; 0 is ([\d.]+) mm and "
                            r"65535 is ([\d.]+) mm, outside the outline 0\n", run.stdout)
        self.assertIsNotNone(said, run.stdout)
        width, height = int(said.group(1)), int(said.group(2))
        lowest, highest = float(said.group(3)), float(said.group(4))
        info = subprocess.run(["identify", "-verbose", png], capture_output=True, text=True,
                              check=True).stdout
        self.assertIn("Geometry: %dx%d+0+0" % (width, height), info)
        self.assertIn("Depth: 16-bit", info)
        self.assertIn("Colorspace: Gray", info)
        self.assertIn("Pixel size: 0.5 mm", info)
        self.assertIn("Height range: 0 is %s mm, 65535 is %s mm" % (said.group(3), said.group(4)),
                      info)
        self.assertIn("Resolution: 20x20", info)  # pixels a centimetre
        # The violin's 221 mm by 372 mm, at two pixels a millimetre.
        self.assertTrue(442 <= width <= 446 and 744 <= height <= 746, (width, height))
        raw = subprocess.run(["convert", png, "-depth", "16", "-endian", "MSB", "gray:-"],
                             capture_output=True, check=True).stdout
        grey = numpy.frombuffer(raw, dtype=">u2").reshape(height, width).astype(float)
        with open(self.write("heights.csv", "--grid", "0.5"), newline="") as f:
            grid = numpy.array([[float(x) for x in r] for r in list(csv.reader(f))[1:]])
        # The lowest row holding any of the plate is the grid's first row inside the outline.
        bottom = numpy.nonzero(grey.max(axis=1) > 0)[0].max()
        self.assertGreaterEqual(bottom, height - 3)
        rows = numpy.rint(bottom - (grid[:, 0] - grid[:, 0].min()) / 0.5).astype(int)
        columns = numpy.rint(grid[:, 1] / 0.5 + (width - 1) / 2).astype(int)
        expected = (grid[:, 2] - lowest) / (highest - lowest) * 65535
        # The CSV's heights are rounded to 0.1 micrometre.
        self.assertLessEqual(numpy.abs(grey[rows, columns] - expected).max(), 1.0)
        inside = numpy.zeros_like(grey, dtype=bool)
        inside[rows, columns] = True
        self.assertEqual(grey[~inside].max(), 0)
        # The brightest pixel stands on the centre line where the long arch is highest.
        row, column = numpy.unravel_index(numpy.argmax(grey), grey.shape)
        top = grid[numpy.argmax(grid[:, 2])]
        self.assertEqual(column, (width - 1) // 2)
        self.assertEqual(top[1], 0.0)
        self.assertEqual(row, rows[numpy.argmax(grid[:, 2])])
        self.assertEqual(grey.max(), 65535)

    def test_dxf_has_units_closed_polylines_and_a_layer_per_height(self):
        try:
            import ezdxf
        except ImportError:
            self.skipTest("python3-ezdxf is not installed")
        doc = ezdxf.readfile(self.write("map.dxf"))
        self.assertEqual(doc.header["$INSUNITS"], 4)
        self.assertEqual(len(doc.audit().errors), 0)
        layers = {layer.dxf.name for layer in doc.layers}
        contours = [e for e in doc.modelspace() if e.dxf.layer.startswith("CONTOUR_")]
        self.assertGreater(len(contours), 8)
        outline = [e for e in doc.modelspace() if e.dxf.layer == "OUTLINE"]
        self.assertEqual(len(outline), 1)
        self.assertTrue(outline[0].closed)
        for e in contours + outline:
            self.assertEqual(e.dxftype(), "LWPOLYLINE")
            self.assertIn(e.dxf.layer, layers)
        # The rim's levels run into the outline and end on it.
        self.assertTrue(any(not e.closed for e in contours))
        heights = {e.dxf.layer for e in contours}
        self.assertIn("CONTOUR_15", heights)
        self.assertTrue(all(re.fullmatch(r"CONTOUR_\d+(_\d+)?", h) for h in heights), heights)
        half = {e.dxf.layer for e in
                ezdxf.readfile(self.write("half.dxf", "--interval", "0.5")).modelspace()}
        self.assertIn("CONTOUR_15_5", half)

    def test_dxf_contours_stand_at_their_heights_in_colours_of_their_own(self):
        try:
            import ezdxf
        except ImportError:
            self.skipTest("python3-ezdxf is not installed")
        doc = ezdxf.readfile(self.write("steps.dxf", "--interval", "0.5"))
        space = doc.modelspace()
        colours = {}
        for e in space:
            if e.dxf.layer.startswith("CONTOUR_"):
                level = float(e.dxf.layer[len("CONTOUR_"):].replace("_", "."))
                self.assertAlmostEqual(e.dxf.elevation, level, places=6)
                colours[e.dxf.layer] = doc.layers.get(e.dxf.layer).color
        self.assertGreater(len(colours), 20)
        self.assertEqual(len(set(colours.values())), len(colours), colours)
        self.assertNotIn(7, colours.values())
        outline = [e for e in space if e.dxf.layer == "OUTLINE"][0]
        xs = [p[0] for p in outline.get_points("xy")]
        ys = [p[1] for p in outline.get_points("xy")]
        centre = (min(xs) + max(xs)) / 2
        marks = [e for e in space if e.dxf.layer == "MARKS"]
        centre_line = [e for e in marks if abs(e.dxf.start.x - centre) < 1e-6 and
                       abs(e.dxf.end.x - centre) < 1e-6]
        self.assertEqual(len(centre_line), 1)
        self.assertAlmostEqual(centre_line[0].dxf.start.y, min(ys), places=3)
        self.assertAlmostEqual(centre_line[0].dxf.end.y, max(ys), places=3)
        # The lower bout at 62 mm: 205 wide and 8 mm edges each side, from rim to rim.
        lower_bout = [e for e in marks if abs(e.dxf.start.y - (min(ys) + 8 + 62)) < 1e-6]
        self.assertEqual(len(lower_bout), 1)
        self.assertAlmostEqual(lower_bout[0].dxf.end.x - lower_bout[0].dxf.start.x, 221, places=3)
        names = {e.dxf.text for e in space if e.dxftype() == "TEXT" and e.dxf.layer == "LABELS"}
        self.assertTrue({"LB 62 mm", "C-Bout 178 mm", "UB 290 mm"} <= names, names)

    def test_dxf_note_and_station_names_stand_clear_of_every_line(self):
        try:
            import ezdxf
            from shapely.geometry import LineString, box
        except ImportError:
            self.skipTest("python3-ezdxf or python3-shapely is not installed")
        for interval in ("0.5", "1"):
            space = ezdxf.readfile(self.write("clear.dxf", "--interval", interval)).modelspace()
            lines = []
            for e in space:
                if e.dxftype() == "LWPOLYLINE":
                    points = list(e.get_points("xy"))
                    lines.append(LineString(points + points[:1] if e.closed else points))
                elif e.dxftype() == "LINE":
                    lines.append(LineString([(e.dxf.start.x, e.dxf.start.y),
                                             (e.dxf.end.x, e.dxf.end.y)]))
            texts = [e for e in space if e.dxftype() == "TEXT"]
            self.assertIn("Outline derived from the stations", [e.dxf.text for e in texts])
            for e in texts:
                # Left-aligned at its insertion point; a capital's height up, a generous
                # width for each character.
                x, y, h = e.dxf.insert.x, e.dxf.insert.y, e.dxf.height
                area = box(x, y - 0.3 * h, x + 0.8 * h * len(e.dxf.text), y + 1.1 * h)
                crossed = [line for line in lines if line.intersects(area)]
                self.assertEqual(crossed, [], (interval, e.dxf.text))

    def test_svg_is_one_sheet_at_true_size(self):
        with open(self.write("map.svg"), encoding="utf-8") as f:
            head = f.read(600)
        size = re.search(r'width="([\d.]+)mm" height="([\d.]+)mm"', head)
        self.assertIsNotNone(size, head)
        # The violin: 221 mm across rim to rim and 372 mm long, with the map's margins.
        self.assertGreater(float(size.group(1)), 221)
        self.assertGreater(float(size.group(2)), 372)
        self.assertIn('viewBox="0 0 %s %s"' % (size.group(1), size.group(2)), head)

    SVG = "{http://www.w3.org/2000/svg}"
    INKSCAPE = "{http://www.inkscape.org/namespaces/inkscape}"

    def layer_groups(self, root):
        return [g for g in root.iter(self.SVG + "g") if g.get(self.INKSCAPE + "groupmode") == "layer"]

    @staticmethod
    def polyline_points(element):
        return [tuple(float(v) for v in p.split(",")) for p in element.get("points").split()]

    def test_svg_has_the_dxf_layers_as_groups_in_the_dxf_colours(self):
        try:
            import ezdxf
            import numpy
            from ezdxf.colors import aci2rgb
        except ImportError:
            self.skipTest("python3-ezdxf or python3-numpy is not installed")
        import xml.etree.ElementTree as ET
        doc = ezdxf.readfile(self.write("map.dxf", "--interval", "0.5"))
        root = ET.parse(self.write("map.svg", "--interval", "0.5")).getroot()
        groups = self.layer_groups(root)
        names = [g.get("id") for g in groups]
        used = {e.dxf.layer for e in doc.modelspace()}
        self.assertEqual(len(names), len(set(names)), names)
        self.assertEqual(set(names), used)
        self.assertGreater(len(names), 20)
        for g in groups:
            self.assertEqual(g.get(self.INKSCAPE + "label"), g.get("id"))
            self.assertEqual(self.layer_groups(g), [g], "a layer inside another")
            # Colour 7 is white on a CAD screen and black on paper.
            aci = doc.layers.get(g.get("id")).color
            rgb = (0, 0, 0) if aci == 7 else tuple(aci2rgb(aci))
            want = "#%02x%02x%02x" % rgb
            strokes = {e.get("stroke") for e in g.iter() if e.get("stroke") not in (None, "none")}
            fills = {e.get("fill") for e in g.iter(self.SVG + "text")}
            self.assertEqual(strokes, {want}, g.get("id"))
            self.assertLessEqual(fills, {want}, g.get("id"))
        texts = {t.text for t in root.iter(self.SVG + "text")}
        labels = {t.text for g in groups if g.get("id") == "LABELS" for t in g.iter(self.SVG + "text")}
        self.assertEqual(labels, texts)
        self.assertIn("62 mm", labels)
        self.assertNotIn("\ue000", ET.tostring(root, encoding="unicode"))
        # Each layer's lines are the DXF's lines of that layer (y turned down; the SVG's own
        # lines break where their labels stand).
        height = doc.header["$EXTMAX"][1]
        for g in groups:
            layer = g.get("id")
            points = [p for e in g.iter(self.SVG + "polyline") for p in self.polyline_points(e)]
            if layer == "LABELS":
                self.assertEqual(points, [])
                continue
            self.assertTrue(points, layer)
            segments = []
            for e in doc.modelspace().query('LWPOLYLINE[layer=="%s"]' % layer):
                ring = [(x, height - y) for x, y in e.get_points("xy")]
                if e.closed:
                    ring.append(ring[0])
                segments += zip(ring, ring[1:])
            for e in doc.modelspace().query('LINE[layer=="%s"]' % layer):
                segments.append(((e.dxf.start.x, height - e.dxf.start.y),
                                 (e.dxf.end.x, height - e.dxf.end.y)))
            # Whole: no more missing than the gaps its labels stand in (6 mm each at most).
            if layer.startswith("CONTOUR_"):
                label = layer[len("CONTOUR_"):].replace("_", ".")
                drawn = sum(numpy.hypot(*numpy.diff(self.polyline_points(e), axis=0).T).sum()
                            for e in g.iter(self.SVG + "polyline"))
                whole = sum(numpy.hypot(*numpy.subtract(q, p)).sum() for p, q in segments)
                gaps = sum(t.text == label for t in root.iter(self.SVG + "text"))
                self.assertTrue(0 <= whole - drawn <= 6.0 * gaps, (layer, whole, drawn, gaps))
            a = numpy.array([s[0] for s in segments])
            b = numpy.array([s[1] for s in segments])
            ab = b - a
            length = numpy.maximum((ab * ab).sum(axis=1), 1e-12)
            for p in numpy.array(points):
                t = numpy.clip(((p - a) * ab).sum(axis=1) / length, 0.0, 1.0)
                gap = numpy.hypot(*(a + t[:, None] * ab - p).T).min()
                self.assertLess(gap, 0.005, (layer, p))

    @unittest.skipIf(shutil.which("rsvg-convert") is None or shutil.which("convert") is None,
                     "librsvg2-bin or imagemagick is not installed")
    def test_svg_layers_draw_what_the_same_lines_draw_without_them(self):
        try:
            import numpy
        except ImportError:
            self.skipTest("python3-numpy is not installed")
        import xml.etree.ElementTree as ET
        ET.register_namespace("", self.SVG[1:-1])
        svg = self.write("map.svg")
        tree = ET.parse(svg)
        # The same drawing in black and without layers, as the map was drawn before it had any.
        for parent in list(tree.getroot().iter()):
            for k, child in enumerate(list(parent)):
                if child.get(self.INKSCAPE + "groupmode") == "layer":
                    parent.remove(child)
                    for j, inner in enumerate(child):
                        parent.insert(k + j, inner)
        for e in tree.getroot().iter():
            for colour in ("stroke", "fill"):
                if e.get(colour, "none") not in ("none", "black"):
                    e.set(colour, "#000000")
        plain = os.path.join(self.dir, "plain.svg")
        tree.write(plain)
        self.assertEqual(self.layer_groups(ET.parse(plain).getroot()), [])

        def ink(path):
            png = path + ".png"
            subprocess.run(["rsvg-convert", "-d", "254", "-p", "254", "-o", png, path], check=True)
            size = subprocess.run(["identify", "-format", "%w %h", png], capture_output=True,
                                  check=True, text=True).stdout.split()
            alpha = subprocess.run(["convert", png, "-alpha", "extract", "-depth", "8", "gray:-"],
                                   capture_output=True, check=True).stdout
            return numpy.frombuffer(alpha, numpy.uint8).reshape(int(size[1]), int(size[0]))

        layered, flat = ink(svg), ink(plain)
        self.assertEqual(layered.shape, flat.shape)
        self.assertGreater((flat > 0).sum(), 100000)
        self.assertLessEqual(numpy.abs(layered.astype(int) - flat).max(), 2)

    def test_a_design_it_cannot_build_stops_with_its_message(self):
        bad = os.path.join(self.dir, "bad.arh")
        with open(DESIGN, "rb") as f:
            lines = f.read().split(b"\r\n")
        lines[15] = b"\"100\""  # the C-bout's position, now before the lower corner's
        with open(bad, "wb") as f:
            f.write(b"\r\n".join(lines))
        out = os.path.join(self.dir, "bad.stl")
        run = run_quorvel("map", bad, "-o", out)
        self.assertEqual(run.returncode, 1)
        self.assertIn("stations in order", run.stderr)
        self.assertFalse(os.path.exists(out))


    def outline_dxf(self, name, length, closed=True):
        """An outline drawn by ezdxf: 372 mm is the worked example's rim (356 mm and two 8 mm
        edges); 200 mm wide with cut corners, so it leaves every station by more than 2 mm."""
        import ezdxf
        doc = ezdxf.new("R2000")
        doc.header["$INSUNITS"] = 4
        points = [(20, 0), (180, 0), (200, 20), (200, length - 20), (180, length),
                  (20, length), (0, length - 20), (0, 20)]
        doc.modelspace().add_lwpolyline(points, close=closed)
        path = os.path.join(self.dir, name)
        doc.saveas(path)
        return path

    def test_an_outline_from_a_cad_program_shapes_the_map(self):
        try:
            import ezdxf  # noqa: F401
        except ImportError:
            self.skipTest("python3-ezdxf is not installed")
        out = os.path.join(self.dir, "outlined.svg")
        run = run_quorvel("map", DESIGN, "-o", out, "--outline", self.outline_dxf("o.dxf", 372))
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("wide at 62.0 mm", run.stderr)
        with open(out, encoding="utf-8") as f:
            svg = f.read()
        self.assertNotIn("Outline derived from the stations", svg)
        with open(self.write("derived.svg"), encoding="utf-8") as f:
            self.assertIn("Outline derived from the stations", f.read())

    def test_an_outline_that_does_not_fit_the_rim_stops_the_map(self):
        try:
            import ezdxf  # noqa: F401
        except ImportError:
            self.skipTest("python3-ezdxf is not installed")
        for name, length, closed, says in (("short.dxf", 370, True, "must agree within 1 mm"),
                                           ("open.dxf", 372, False, "is not closed")):
            out = os.path.join(self.dir, name + ".csv")
            run = run_quorvel("map", DESIGN, "-o", out, "--outline",
                              self.outline_dxf(name, length, closed))
            self.assertEqual(run.returncode, 1, name)
            self.assertIn(says, run.stderr)
            self.assertFalse(os.path.exists(out))

    def test_outline_is_for_map_only(self):
        run = run_quorvel("print", "cross", DESIGN, "-o", os.path.join(self.dir, "p.pdf"),
                          "--outline", "o.svg")
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("--outline are for map", run.stderr)


if __name__ == "__main__":
    sys.argv[1:] = sys.argv[3:]
    unittest.main(verbosity=2)
