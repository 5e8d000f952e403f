"""Shared helpers of the cut-file tests: run quorvel, skip without a tool, measure a raster."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SKIP = 77  # ctest's skip code for these tests

QUORVEL = sys.argv[1] if len(sys.argv) > 1 else "quorvel"
FIXTURES = sys.argv[2] if len(sys.argv) > 2 else "."
WORKED_EXAMPLE = os.path.join(FIXTURES, "worked_example.arh")

# The worked example's templates: the lower bout 205 wide with 8 mm edge zones, its arch
# 16.5 - 4 = 12.5 high, a card 25 mm deeper; five cards 10 mm apart.
LB_WIDTH = 205 + 2 * 8
LB_HEIGHT = 12.5 + 25
CARD_HEIGHTS = [12.5 + 25, 11 + 25, 9.5 + 25, 10.5 + 25, 10 + 25]
DRAWING_HEIGHT = sum(CARD_HEIGHTS) + 4 * 10
LONG_WIDTH = 8 + 356 + 8


def skip_without(*tools):
    for tool in tools:
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed")
            sys.exit(SKIP)


def run_quorvel(*words):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run([QUORVEL, *words], capture_output=True, text=True, env=env,
                          timeout=60)


# The printer's samples instead of the lines and arcs written unless told: for readers that take
# an outline's vertices as its points. The fitted outlines are read, arcs and all, by
# fitted_outline_test.
SAMPLES = ("--tolerance", "0")


class ScratchTest(unittest.TestCase):
    export_words = ()

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="quorvel-cut-")

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.dir, name)

    def export(self, *words):
        run = run_quorvel("export", *words, *self.export_words)
        self.assertEqual(run.returncode, 0, run.stderr)
        return run


def read_pgm(path):
    """A binary greyscale PGM as (width, height, rows of bytes)."""
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    assert fields[0] == b"P5", fields[0]
    width, height = int(fields[1]), int(fields[2])
    rows = [data[pos + y * width:pos + (y + 1) * width] for y in range(height)]
    return width, height, rows


def ink_rows(rows, threshold=160):
    """For each pixel row, (first, last) column darker than threshold, or None."""
    ink = bytes(1 if v < threshold else 0 for v in range(256))
    spans = []
    for row in rows:
        marks = row.translate(ink)
        first = marks.find(1)
        spans.append(None if first < 0 else (first, marks.rfind(1)))
    return spans


def ink_bands(spans):
    """Runs of inked rows, bottom of the picture first: (top, bottom, left, right) in pixels."""
    bands = []
    current = None
    for y, span in enumerate(spans):
        if span is None:
            if current:
                bands.append(current)
                current = None
            continue
        if current is None:
            current = [y, y, span[0], span[1]]
        else:
            current[1] = y
            current[2] = min(current[2], span[0])
            current[3] = max(current[3], span[1])
    if current:
        bands.append(current)
    return list(reversed(bands))


def rasterise(pdf, dpi, stem):
    """The PDF's first page as a greyscale PGM at dpi; its path."""
    subprocess.run(["pdftoppm", "-r", str(dpi), "-gray", "-singlefile", pdf, stem],
                   check=True, timeout=60)
    return stem + ".pgm"


def page_size_mm(pdf):
    out = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        if line.startswith("Page size:"):
            words = line.split()
            return float(words[2]) * 25.4 / 72, float(words[4]) * 25.4 / 72
    raise AssertionError("no page size in " + pdf)


def main():
    sys.argv[1:] = sys.argv[3:]
    unittest.main(verbosity=2)
