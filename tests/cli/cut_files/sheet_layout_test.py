"""Cut files laid out on a machine's bed (--sheet) or one a template (--each), read back by
ezdxf and measured with shapely: every template inside its sheet and the gap apart, and a card
longer than the bed in pieces that make up the whole card."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cut_files_support as support  # noqa: E402

try:
    import ezdxf
    import ezdxf.path
    from shapely.affinity import translate
    from shapely.geometry import Point, Polygon
    from shapely.ops import unary_union
except ImportError:
    print("skipped: python3-ezdxf or python3-shapely is not installed")
    sys.exit(support.SKIP)

CELLO = os.path.join(support.FIXTURES, "cello.arh")


def read(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    assert not auditor.errors and not auditor.fixes, [e.message for e in auditor.fixes]
    return doc


def cards(doc):
    """Each outline as a polygon, its arcs flattened to within 0.2 um."""
    return [Polygon([(v.x, v.y) for v in ezdxf.path.make_path(e).flattening(0.0002)])
            for e in doc.modelspace() if e.dxftype() == "LWPOLYLINE"]


class SheetLayout(support.ScratchTest):

    def assert_on_sheet(self, polygons, width, height, gap):
        for p in polygons:
            self.assertTrue(p.is_valid)
            x0, y0, x1, y1 = p.bounds
            self.assertGreaterEqual(min(x0, y0), -1e-9)
            self.assertLessEqual(x1, width + 1e-9)
            self.assertLessEqual(y1, height + 1e-9)
        for i, p in enumerate(polygons):
            for q in polygons[i + 1:]:
                self.assertGreaterEqual(p.distance(q), gap - 1e-6)

    # The violin set came out as one 221 x 218.5 block, which no 300 x 200 bed takes.
    def test_violin_set_fits_one_sheet_the_gap_apart(self):
        for gap in ("5", "2"):
            with self.subTest(gap=gap):
                out = self.path("set.dxf")
                self.export("cross", support.WORKED_EXAMPLE, "--sheet", "300x200", "--gap", gap,
                            "-o", out)
                self.assertEqual(os.listdir(self.dir), ["set.dxf"])
                polygons = cards(read(out))
                self.assertEqual(len(polygons), 5)
                self.assert_on_sheet(polygons, 300, 200, float(gap))
                os.remove(out)

    def test_quarter_turns_where_only_that_fits(self):
        out = self.path("tall.dxf")
        self.export("cross", support.WORKED_EXAMPLE, "--sheet", "120x500", "-o", out)
        polygons = cards(read(out))
        self.assertEqual(len(polygons), 5)
        self.assert_on_sheet(polygons, 120, 500, 5)
        texts = [e for e in read(out).modelspace() if e.dxftype() == "TEXT"]
        self.assertTrue(all(abs(t.dxf.rotation - 90) < 1e-9 for t in texts[:6]))

    def test_cello_long_card_splits_into_pieces_that_make_the_whole(self):
        whole_path = self.path("whole.dxf")
        self.export("long", CELLO, "-o", whole_path)
        whole_doc = read(whole_path)
        whole = cards(whole_doc)[0]
        self.assertGreater(whole.bounds[2] - whole.bounds[0], 700)
        left, top = whole.bounds[0], whole.bounds[3]
        length = whole.bounds[2] - whole.bounds[0]
        out = self.path("long.dxf")
        self.export("long", CELLO, "--sheet", "300x200", "-o", out)
        names = sorted(n for n in os.listdir(self.dir) if n.startswith("long"))
        placed = []
        labels = []
        for name in names:
            doc = read(self.path(name))
            polygons = cards(doc)
            self.assert_on_sheet(polygons, 300, 200, 5)
            texts = [t for t in doc.modelspace()
                     if t.dxftype() == "TEXT" and t.dxf.text.startswith("LA ")]
            labels += [t.dxf.text for t in texts]
            for piece in polygons:
                # Each piece back where it was cut from: its straight top on the card's, its
                # left end where its number says (the card is cut into equal lengths; each
                # piece but the last carries its dovetail past its right end).
                label = next(t for t in texts if piece.contains(Point(t.dxf.insert[0],
                                                                      t.dxf.insert[1])))
                number, count = (int(v) for v in label.dxf.text.split()[1].split("/"))
                start = left + length * (number - 1) / count
                placed.append(translate(piece, start - piece.bounds[0], top - piece.bounds[3]))
        self.assertEqual(sorted(labels), ["LA 1/3", "LA 2/3", "LA 3/3"])
        self.assertEqual(len(placed), 3)
        # The file's six decimals leave slivers a nanometre wide between the pieces: closed.
        union = unary_union([p.buffer(1e-5, join_style=2) for p in placed]).buffer(-1e-5,
                                                                                   join_style=2)
        self.assertEqual(union.geom_type, "Polygon")
        self.assertFalse(union.interiors)
        self.assertLess(union.symmetric_difference(whole).area, 0.01 * whole.length)
        for ring, other in ((union.exterior, whole.exterior), (whole.exterior, union.exterior)):
            self.assertLess(max(other.distance(Point(c)) for c in ring.coords), 0.01)
        for i, p in enumerate(placed):
            for q in placed[i + 1:]:
                self.assertLess(p.intersection(q).area, 1e-4)  # a dovetail is 50 mm²

    def test_each_writes_one_file_a_template(self):
        out = self.path("cards.svg")
        self.export("cross", support.WORKED_EXAMPLE, "--each", "-o", out)
        self.assertEqual(sorted(os.listdir(self.dir)), [f"cards-{i}.svg" for i in range(1, 6)])

    def test_bad_sheet_words_and_a_card_no_sheet_holds(self):
        out = self.path("bad.dxf")
        for words in (["--sheet", "300"], ["--sheet", "10x200"], ["--gap", "5"],
                      ["--sheet", "300x200", "--each"], ["--sheet", "300x200", "--gap", "-1"]):
            with self.subTest(words=words):
                run = support.run_quorvel("export", "cross", support.WORKED_EXAMPLE, "-o", out,
                                          *words)
                self.assertEqual(run.returncode, 2, run.stderr)
        run = support.run_quorvel("export", "cross", support.WORKED_EXAMPLE, "-o", out,
                                  "--sheet", "100x30")
        self.assertEqual(run.returncode, 1)
        self.assertIn("cannot be laid out on a sheet of this size", run.stderr)
        self.assertEqual(os.listdir(self.dir), [])


if __name__ == "__main__":
    support.main()
