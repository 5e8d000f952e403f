"""The exported DXF opened by a CAD program's command line (LibreCAD's dxf2pdf prints it at
1:1 on a page it sizes from the drawing's limits), and the printed drawing measured."""
import math
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cut_files_support as support  # noqa: E402

support.skip_without("librecad", "pdftoppm", "pdfinfo")

DPI = 254  # ten pixels to the millimetre
PIXEL = 25.4 / DPI
# The raster and the printed line's own width.
TOLERANCE = 0.3
# Line centre to line centre at LibreCAD's own print resolution, 1200 dpi (a renderer snaps
# its hairlines to whole pixels, half a pixel at 600 dpi): 1:1 within two hundredths of a mm.
FINE_DPI = 1200
FINE_PIXEL = 25.4 / FINE_DPI
FINE_TOLERANCE = 0.02


def librecad_pdf(dxf):
    """LibreCAD prints in.dxf to in.pdf beside it."""
    runtime = tempfile.mkdtemp(prefix="quorvel-xdg-")
    os.chmod(runtime, 0o700)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime)
    try:
        subprocess.run(["librecad", "dxf2pdf", "-c", "-s", "1", "-f", "0,0,0,0", "-m", dxf],
                       capture_output=True, env=env, check=True, timeout=90,
                       cwd=os.path.dirname(dxf))
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    return os.path.splitext(dxf)[0] + ".pdf"


def line_centre(pixels, edge):
    """The ink-weighted centre of the line whose outer pixel is at edge, to a part of a pixel."""
    window = range(max(0, edge - 3), min(len(pixels), edge + 4))
    weights = [(255 - pixels[i], i) for i in window]
    return sum(w * i for w, i in weights) / sum(w for w, _ in weights)


def lower_bout_arch(x):
    """The worked example's lower-bout arch's height x from its left foot:
    (205 t / 6.2832 - 6.25 sin t, 6.25 (1 - cos t)), t found by halving."""
    low, high = 0.0, 6.2832
    for _ in range(60):
        t = (low + high) / 2
        low, high = (t, high) if 205 * t / 6.2832 - 6.25 * math.sin(t) < x else (low, t)
    return 6.25 * (1 - math.cos(low))


class CadProgramPrint(support.ScratchTest):
    def bands(self, *words, dpi=DPI):
        dxf = self.path("cards.dxf")
        self.export(*words, "-o", dxf)
        pdf = librecad_pdf(dxf)
        self.assertTrue(os.path.exists(pdf))
        _, _, rows = support.read_pgm(support.rasterise(pdf, dpi, self.path("page")))
        return support.ink_bands(support.ink_rows(rows)), pdf, rows

    # A paper limit of the drawing's own size printed the gauge 220.853 x 37.423 mm: LibreCAD
    # rounds an unnamed paper to whole points and shrinks the drawing onto it.
    # With --tolerance the arch is arcs: a bulge read the wrong way, or dropped, moves the crown
    # by a millimetre.
    def test_lower_bout_gauge_prints_at_one_to_one_line_centre_to_line_centre(self):
        for option in ([], ["--dxf", "r12"], ["--tolerance", "0.005"],
                       ["--tolerance", "0.005", "--dxf", "r12"]):
            with self.subTest(option=option):
                bands, _, rows = self.bands("cross", support.WORKED_EXAMPLE, *option,
                                            dpi=FINE_DPI)
                top, bottom, left, right = bands[0]
                middle = rows[(top + bottom) // 2]
                width = (line_centre(middle, right) - line_centre(middle, left)) * FINE_PIXEL
                # From the top line down to the left foot, 8 mm in from the rim, a millimetre in
                # beside the foot's tick, where the arch has risen 7 um.
                foot = round(line_centre(middle, left) + 9 / FINE_PIXEL)
                column = bytes(row[foot] for row in rows)
                height = (line_centre(column, bottom) - line_centre(column, top)) * FINE_PIXEL
                self.assertAlmostEqual(width, support.LB_WIDTH, delta=FINE_TOLERANCE)
                self.assertAlmostEqual(height, support.LB_HEIGHT, delta=FINE_TOLERANCE)
                # 3 mm beside the crown's tick the card is its depth deep over the arch there.
                beside = round(line_centre(middle, left) + (support.LB_WIDTH / 2 + 3) / FINE_PIXEL)
                column = bytes(row[beside] for row in rows)
                arch = max(y for y in range(top, top + round(30 / FINE_PIXEL)) if column[y] < 160)
                depth = (line_centre(column, arch) - line_centre(column, top)) * FINE_PIXEL
                self.assertAlmostEqual(depth, 25 + 12.5 - lower_bout_arch(205 / 2 + 3),
                                       delta=FINE_TOLERANCE)

    def test_cross_cards_print_at_full_size(self):
        for option in ([], ["--dxf", "r12"]):
            with self.subTest(option=option):
                bands, pdf, _ = self.bands("cross", support.WORKED_EXAMPLE, *option)
                # The page is the drawing's paper limits: 5 mm around it, rounded up to whole
                # multiples of 127 mm.
                page = support.page_size_mm(pdf)
                self.assertAlmostEqual(page[0], 254, delta=0.01)
                self.assertAlmostEqual(page[1], 254, delta=0.01)
                # Five cards, the lower bout at the bottom, 10 mm apart.
                self.assertEqual(len(bands), 5)
                heights = [(b[1] - b[0] + 1) * PIXEL for b in bands]
                for measured, expected in zip(heights, support.CARD_HEIGHTS):
                    self.assertAlmostEqual(measured, expected, delta=TOLERANCE)
                lb = bands[0]
                self.assertAlmostEqual((lb[3] - lb[2] + 1) * PIXEL, support.LB_WIDTH,
                                       delta=TOLERANCE)
                for lower, upper in zip(bands, bands[1:]):
                    self.assertAlmostEqual((lower[0] - upper[1] - 1) * PIXEL, 10,
                                           delta=TOLERANCE)

    def test_long_card_prints_at_its_whole_length(self):
        bands, _, _ = self.bands("long", support.WORKED_EXAMPLE)
        self.assertEqual(len(bands), 1)
        self.assertAlmostEqual((bands[0][3] - bands[0][2] + 1) * PIXEL, support.LONG_WIDTH,
                               delta=TOLERANCE)


if __name__ == "__main__":
    support.main()
