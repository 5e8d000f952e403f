"""The exported SVG read back by an XML reader and drawn by another program (librsvg): sizes
in millimetres with a matching viewBox, the three layer groups and their colours, closed
outlines, and the worked example's cards measured on the drawn page."""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cut_files_support as support  # noqa: E402

support.skip_without("rsvg-convert", "pdftoppm", "pdfinfo")

SVG = "{http://www.w3.org/2000/svg}"
DPI = 254
PIXEL = 25.4 / DPI
TOLERANCE = 0.3


def path_points(d):
    numbers = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?", d)]
    return list(zip(numbers[0::2], numbers[1::2]))


class SvgReadBack(support.ScratchTest):
    export_words = support.SAMPLES

    def export_svg(self, *words):
        out = self.path("cards.svg")
        self.export(*words, "-o", out)
        return out, ElementTree.parse(out).getroot()

    def test_size_in_millimetres_and_the_layer_groups(self):
        _, root = self.export_svg("cross", support.WORKED_EXAMPLE)
        self.assertEqual(root.get("width"), f"{support.LB_WIDTH:g}mm")
        self.assertEqual(root.get("height"), f"{support.DRAWING_HEIGHT:g}mm")
        self.assertEqual(root.get("viewBox"),
                         f"0 0 {support.LB_WIDTH:g} {support.DRAWING_HEIGHT:g}")
        groups = {g.get("id"): g for g in root.iter(SVG + "g")}
        self.assertEqual(set(groups), {"cut", "marks", "labels"})
        cut = groups["cut"]
        self.assertEqual((cut.get("stroke"), cut.get("stroke-width"), cut.get("fill")),
                         ("#ff0000", "0.01", "none"))
        self.assertEqual(groups["marks"].get("stroke"), "#00ff00")
        self.assertEqual(groups["labels"].get("stroke"), "#0000ff")
        paths = list(cut.iter(SVG + "path"))
        self.assertEqual(len(paths), 5)
        self.assertTrue(all(p.get("d").startswith("M") and p.get("d").endswith("Z")
                            for p in paths))
        self.assertEqual(len(list(groups["labels"].iter(SVG + "text"))), 30)

    def test_lower_bout_outline_coordinates(self):
        _, root = self.export_svg("cross", support.WORKED_EXAMPLE)
        points = path_points(next(root.iter(SVG + "path")).get("d"))
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.assertAlmostEqual(max(xs) - min(xs), support.LB_WIDTH, delta=0.01)
        self.assertAlmostEqual(max(ys) - min(ys), support.LB_HEIGHT, delta=0.01)
        # SVG's y runs down: the lower bout is the bottom card.
        self.assertAlmostEqual(max(ys), support.DRAWING_HEIGHT, delta=0.01)

    def test_drawn_page_measures_at_full_size(self):
        svg, _ = self.export_svg("cross", support.WORKED_EXAMPLE)
        pdf = self.path("cards.pdf")
        subprocess.run(["rsvg-convert", "-f", "pdf", "-o", pdf, svg], check=True, timeout=60)
        page = support.page_size_mm(pdf)
        self.assertAlmostEqual(page[0], support.LB_WIDTH, delta=0.05)
        self.assertAlmostEqual(page[1], support.DRAWING_HEIGHT, delta=0.05)
        _, _, rows = support.read_pgm(support.rasterise(pdf, DPI, self.path("page")))
        # A 0.01 mm hairline covers a tenth of a pixel: any tint counts as ink.
        bands = support.ink_bands(support.ink_rows(rows, threshold=250))
        self.assertEqual(len(bands), 5)
        for band, expected in zip(bands, support.CARD_HEIGHTS):
            self.assertAlmostEqual((band[1] - band[0] + 1) * PIXEL, expected, delta=TOLERANCE)
        lb = bands[0]
        self.assertAlmostEqual((lb[3] - lb[2] + 1) * PIXEL, support.LB_WIDTH, delta=TOLERANCE)


if __name__ == "__main__":
    support.main()
