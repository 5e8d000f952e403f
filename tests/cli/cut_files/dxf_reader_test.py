"""The exported DXF read back by an independent reader (ezdxf): version, units, entities,
closed outlines, layers, and the worked example's lower-bout card measured to 0.01 mm."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cut_files_support as support  # noqa: E402

try:
    import ezdxf
except ImportError:
    print("skipped: python3-ezdxf is not installed")
    sys.exit(support.SKIP)

try:
    from shapely.geometry import Point, Polygon
except ImportError:
    Polygon = None

TOLERANCE = 0.01


def outline_points(entity):
    if entity.dxftype() == "LWPOLYLINE":
        return [(x, y) for x, y in entity.get_points("xy")]
    return [(v.dxf.location[0], v.dxf.location[1]) for v in entity.vertices]


def is_closed(entity):
    return entity.closed if entity.dxftype() == "LWPOLYLINE" else entity.is_closed


def size(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return max(xs) - min(xs), max(ys) - min(ys)


class DxfReadBack(support.ScratchTest):
    export_words = support.SAMPLES

    def read(self, *words):
        out = self.path("out.dxf")
        self.export(*words, "-o", out)
        doc = ezdxf.readfile(out)
        auditor = doc.audit()
        self.assertEqual(len(auditor.errors), 0, [e.message for e in auditor.errors])
        # R2000 objects without owners had 13 repairs in every file.
        self.assertEqual(len(auditor.fixes), 0, [e.message for e in auditor.fixes])
        return doc

    def outlines(self, doc):
        return [e for e in doc.modelspace() if e.dxf.layer == "CUT"]

    def test_versions_units_entities_and_layers(self):
        for option, version, polyline in (([], "AC1015", "LWPOLYLINE"),
                                          (["--dxf", "r2000"], "AC1015", "LWPOLYLINE"),
                                          (["--dxf", "r12"], "AC1009", "POLYLINE")):
            with self.subTest(option=option):
                doc = self.read("cross", support.WORKED_EXAMPLE, *option)
                self.assertEqual(doc.dxfversion, version)
                self.assertEqual(doc.header.get("$INSUNITS"), 4)
                self.assertEqual(doc.header.get("$MEASUREMENT"), 1)
                layers = {layer.dxf.name for layer in doc.layers}
                self.assertTrue({"CUT", "MARKS", "LABELS"} <= layers, layers)
                kinds = {(e.dxftype(), e.dxf.layer) for e in doc.modelspace()}
                self.assertEqual(kinds, {(polyline, "CUT"), ("LINE", "MARKS"),
                                         ("TEXT", "LABELS")})
                outlines = self.outlines(doc)
                self.assertEqual(len(outlines), 5)
                self.assertTrue(all(is_closed(e) for e in outlines))
                texts = [e for e in doc.modelspace() if e.dxftype() == "TEXT"]
                self.assertTrue(all(t.dxf.style == "Standard" for t in texts))
                self.assertIn("Width = 205 (mm)", [t.dxf.text for t in texts])

    def test_lower_bout_gauge_is_rim_to_rim_and_depth_above_the_crown(self):
        for option in ([], ["--dxf", "r12"]):
            with self.subTest(option=option):
                doc = self.read("cross", support.WORKED_EXAMPLE, *option)
                width, height = size(outline_points(self.outlines(doc)[0]))
                self.assertAlmostEqual(width, support.LB_WIDTH, delta=TOLERANCE)
                self.assertAlmostEqual(height, support.LB_HEIGHT, delta=TOLERANCE)

    def test_forms_depth_and_half(self):
        cases = (
            (["cross", "--template", "section"], support.LB_WIDTH, 12.5 + 25),
            (["cross", "--depth", "40"], support.LB_WIDTH, 12.5 + 40),
            (["cross", "--half"], 8 + 205 / 2, 12.5 + 25),
        )
        for words, width, height in cases:
            with self.subTest(words=words):
                doc = self.read(*words, support.WORKED_EXAMPLE)
                w, h = size(outline_points(self.outlines(doc)[0]))
                self.assertAlmostEqual(w, width, delta=TOLERANCE)
                self.assertAlmostEqual(h, height, delta=TOLERANCE)

    def test_long_arch_is_one_closed_outline_of_the_whole_length(self):
        for form in ("gauge", "section"):
            with self.subTest(form=form):
                doc = self.read("long", support.WORKED_EXAMPLE, "--template", form)
                outlines = self.outlines(doc)
                self.assertEqual(len(outlines), 1)
                self.assertTrue(is_closed(outlines[0]))
                width, _ = size(outline_points(outlines[0]))
                self.assertAlmostEqual(width, support.LONG_WIDTH, delta=TOLERANCE)

    # The long section's base stood the depth plus the edge thickness (4 mm) below its feet.
    def test_section_feet_stand_the_depth_above_the_base(self):
        for kind, depth in (("long", "25"), ("long", "10"), ("cross", "25")):
            with self.subTest(kind=kind, depth=depth):
                doc = self.read(kind, support.WORKED_EXAMPLE, "--template", "section",
                                "--depth", depth)
                base = min(p[1] for p in outline_points(self.outlines(doc)[0]))
                ticks = [e for e in doc.modelspace() if e.dxftype() == "LINE"]
                feet = (ticks[0], ticks[-1]) if kind == "long" else (ticks[0], ticks[2])
                for tick in feet:
                    self.assertAlmostEqual(tick.dxf.start[1] - base, float(depth), places=6)

    def test_labels_left_aligned_where_the_centred_line_starts(self):
        doc = self.read("cross", support.WORKED_EXAMPLE)
        texts = [e for e in doc.modelspace() if e.dxftype() == "TEXT"]
        self.assertEqual(len(texts), 30)
        for text in texts:
            self.assertEqual(text.dxf.get("halign", 0), 0)
            self.assertEqual(text.dxf.get("valign", 0), 0)
        # The lower-bout name sits about the centre line (x = 110.5) of its card.
        name = texts[0]
        self.assertEqual(name.dxf.text, "Sample: Lower bout at 62 mm")
        self.assertLess(name.dxf.insert[0], 110.5 - 15)
        self.assertGreater(name.dxf.insert[0], 110.5 - 30)

    @unittest.skipIf(Polygon is None, "python3-shapely is not installed")
    def test_strokes_leave_no_text_and_stay_inside_their_cards(self):
        for option in ([], ["--dxf", "r12"]):
            with self.subTest(option=option):
                doc = self.read("cross", support.WORKED_EXAMPLE, "--text", "strokes", *option)
                self.assertFalse([e for e in doc.modelspace() if e.dxftype() in ("TEXT", "MTEXT")])
                cards = [Polygon(outline_points(e)) for e in self.outlines(doc)]
                strokes = [e for e in doc.modelspace() if e.dxf.layer == "LABELS"]
                self.assertGreater(len(strokes), 100)
                for s in strokes:
                    self.assertFalse(is_closed(s))
                    points = [Point(p) for p in outline_points(s)]
                    self.assertTrue(any(all(card.contains(p) for p in points) for card in cards))

    def test_no_labels_and_warnings(self):
        doc = self.read("cross", support.WORKED_EXAMPLE, "--no-labels")
        self.assertFalse([e for e in doc.modelspace() if e.dxftype() == "TEXT"])
        run = self.export("cross", support.WORKED_EXAMPLE, "--depth", "5", "-o",
                          self.path("thin.dxf"))
        self.assertIn("5 of 6 label lines of the Lower bout card do not fit it and are left out",
                      run.stderr)

    def test_looped_arch_is_written_with_a_warning(self):
        with open(support.WORKED_EXAMPLE, "rb") as f:
            lines = f.read().split(b"\r\n")
        lines[7] = b'"8"'  # the lower bout's shape factor
        design = self.path("looped.arh")
        with open(design, "wb") as f:
            f.write(b"\r\n".join(lines))
        run = self.export("cross", design, "-o", self.path("looped.dxf"))
        self.assertIn("The Lower bout arch loops back over itself", run.stderr)

    @unittest.skipIf(Polygon is None, "python3-shapely is not installed")
    def test_kerf_moves_every_outline_out_by_half_of_it(self):
        plain = self.outlines(self.read("cross", support.WORKED_EXAMPLE))
        cut = self.outlines(self.read("cross", support.WORKED_EXAMPLE, "--kerf", "0.15"))
        self.assertEqual(len(plain), len(cut))
        for a, b in zip(plain, cut):
            inner = Polygon(outline_points(a))
            outer = Polygon(outline_points(b))
            # The drawing starts at 0, 0 again: the offset card stands 0.075 further in.
            inner = Polygon([(x + 0.075, y + 0.075) for x, y in inner.exterior.coords])
            self.assertTrue(outer.is_valid and outer.contains(inner))
            ring = outer.exterior
            steps = 4000
            distances = [inner.exterior.distance(ring.interpolate(ring.length * i / steps))
                         for i in range(steps)]
            self.assertAlmostEqual(min(distances), 0.075, delta=0.001)
            self.assertAlmostEqual(max(distances), 0.075, delta=0.001)

    def test_notch_and_hanging_hole(self):
        doc = self.read("cross", support.WORKED_EXAMPLE, "--notch", "--hole", "5")
        outline = outline_points(self.outlines(doc)[0])
        top = max(p[1] for p in outline)
        # The V's point on the centre line, 2 mm into the card from its straight top.
        self.assertIn((support.LB_WIDTH / 2, top - 2), [(round(x, 6), round(y, 6))
                                                        for x, y in outline])
        holes = [e for e in doc.modelspace() if e.dxftype() == "CIRCLE"]
        self.assertEqual(len(holes), 5)
        self.assertEqual(holes[0].dxf.layer, "CUT")
        self.assertAlmostEqual(holes[0].dxf.radius, 2.5)
        self.assertAlmostEqual(holes[0].dxf.center[0], 3 + 2.5)
        self.assertAlmostEqual(holes[0].dxf.center[1], top - 3 - 2.5)
        shrunk = self.read("cross", support.WORKED_EXAMPLE, "--hole", "5", "--kerf", "0.2")
        radii = {round(e.dxf.radius, 6) for e in shrunk.modelspace() if e.dxftype() == "CIRCLE"}
        self.assertEqual(radii, {2.4})

    def test_title_outside_ascii_reads_back(self):
        with open(support.WORKED_EXAMPLE, "rb") as f:
            lines = f.read().split(b"\r\n")
        lines[36] = b'"Caf\xe9 <Strad>"'
        design = self.path("cafe.arh")
        with open(design, "wb") as f:
            f.write(b"\r\n".join(lines))
        doc = self.read("long", design)
        texts = [e.dxf.text for e in doc.modelspace() if e.dxftype() == "TEXT"]
        self.assertIn("Caf\u00e9 <Strad> (Long Arch - LB Shape = 2 UB Shape = 2)", texts)

    def test_empty_height_stops_without_a_file(self):
        with open(support.WORKED_EXAMPLE, "rb") as f:
            lines = f.read().split(b"\r\n")
        lines[2] = b'""'
        design = self.path("empty.arh")
        with open(design, "wb") as f:
            f.write(b"\r\n".join(lines))
        out = self.path("empty.dxf")
        run = support.run_quorvel("export", "cross", design, "-o", out)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stderr, "You must enter a value for the Height of Curve 0\n")
        self.assertFalse(os.path.exists(out))

    def test_bad_arguments_give_the_usage_and_write_nothing(self):
        out = self.path("bad.dxf")
        cases = (
            ["export", "cross", support.WORKED_EXAMPLE, "-o", out, "--depth", "0"],
            ["export", "cross", support.WORKED_EXAMPLE, "-o", out, "--depth", "nan"],
            ["export", "cross", support.WORKED_EXAMPLE, "-o", out, "--depth", "1001"],
            ["export", "cross", support.WORKED_EXAMPLE, "-o", out, "--depth", "0.5"],
            ["export", "cross", support.WORKED_EXAMPLE, "-o", out, "--depth", "4.9"],
            ["export", "cross", support.WORKED_EXAMPLE, "-o", out, "--label-height", "1.5"],
            ["export", "cross", support.WORKED_EXAMPLE, "-o", out, "--label-height", "21"],
            ["export", "cross", support.WORKED_EXAMPLE, "-o", out, "--kerf", "0"],
            ["export", "cross", support.WORKED_EXAMPLE, "-o", out, "--kerf", "3.5"],
            ["export", "cross", support.WORKED_EXAMPLE, "-o", out, "--hole", "0.5"],
            ["export", "cross", support.WORKED_EXAMPLE, "-o", out, "--tolerance", "0.0005"],
            ["export", "cross", support.WORKED_EXAMPLE, "-o", out, "--tolerance", "0.6"],
            ["export", "cross", support.WORKED_EXAMPLE, "-o", out, "--tolerance", "fine"],
            ["print", "cross", support.WORKED_EXAMPLE, "-o", self.path("p.pdf"), "--tolerance",
             "0.005"],
            ["print", "cross", support.WORKED_EXAMPLE, "-o", self.path("p.pdf"), "--notch"],
            ["export", "cross", support.WORKED_EXAMPLE, "-o", out, "--template", "former"],
            ["export", "cross", support.WORKED_EXAMPLE, "-o", out, "--dxf", "r14"],
            ["export", "long", "--half", support.WORKED_EXAMPLE, "-o", out],
            ["export", "cross", support.WORKED_EXAMPLE, "-o", self.path("bad.pdf")],
            ["print", "cross", support.WORKED_EXAMPLE, "-o", self.path("p.pdf"), "--depth", "30"],
        )
        for words in cases:
            with self.subTest(words=words[3:]):
                run = support.run_quorvel(*words)
                self.assertEqual(run.returncode, 2, run.stderr)
                self.assertIn("Usage:", run.stderr)
                self.assertEqual(os.listdir(self.dir), [])

    def test_output_that_is_the_design_is_refused(self):
        design = self.path("design.dxf")
        with open(support.WORKED_EXAMPLE, "rb") as f:
            original = f.read()
        with open(design, "wb") as f:
            f.write(original)
        run = support.run_quorvel("export", "cross", design, "-o", design)
        self.assertEqual(run.returncode, 1)
        with open(design, "rb") as f:
            self.assertEqual(f.read(), original)


if __name__ == "__main__":
    support.main()
