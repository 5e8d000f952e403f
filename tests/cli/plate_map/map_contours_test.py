"""The map's contours against its own height grid, read by ezdxf: every crossing of a level
between two neighbouring points of the 0.5 mm grid lies within 0.1 mm of a contour of that level
in the DXF, and every contour point inside a cell of the grid lies within 0.1 mm of where the
grid has that level, give or take the 0.05 mm the grid's own straight lines stray from the
surface where the rim runs down at the plate's ends."""
import collections
import csv
import math
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SKIP = 77
QUORVEL = sys.argv[1] if len(sys.argv) > 1 else "quorvel"
FIXTURES = sys.argv[2] if len(sys.argv) > 2 else "."
STEP = 0.5
NEAR = 0.1
BUCKET = 1.0


def run_quorvel(*words):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    run = subprocess.run([QUORVEL, *words], capture_output=True, text=True, env=env, timeout=120)
    if run.returncode != 0:
        raise AssertionError(run.stderr)


def read_grid(path):
    """The inside points of the height grid, by (column, row) on the grid's lattice."""
    with open(path, newline="") as f:
        rows = list(csv.reader(f))[1:]
    points = [(float(x), float(y), float(z)) for x, y, z in rows]
    x_first = min(p[0] for p in points)
    grid = {(round((x - x_first) / STEP), round(y / STEP)): (x, y, z) for x, y, z in points}
    return grid, x_first


class Segments:
    """A level's contour segments in plate millimetres, bucketed for nearest-distance queries."""

    def __init__(self):
        self.buckets = collections.defaultdict(list)

    def add(self, a, b):
        for i in range(math.floor(min(a[0], b[0]) / BUCKET), math.floor(max(a[0], b[0]) / BUCKET) + 1):
            for j in range(math.floor(min(a[1], b[1]) / BUCKET),
                           math.floor(max(a[1], b[1]) / BUCKET) + 1):
                self.buckets[(i, j)].append((a, b))

    def distance(self, p):
        best = math.inf
        i, j = math.floor(p[0] / BUCKET), math.floor(p[1] / BUCKET)
        for di in (-1, 0, 1):
            for dj in (-1, 0, 1):
                for a, b in self.buckets.get((i + di, j + dj), ()):
                    dx, dy = b[0] - a[0], b[1] - a[1]
                    length = dx * dx + dy * dy
                    t = 0.0 if length == 0 else max(0.0, min(1.0, (
                        (p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length))
                    best = min(best, math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy))
        return best


def read_contours(path, x_min):
    """Each level's segments, the DXF's points turned back into plate millimetres: the outline's
    lowest point is the plate's lower end on the centre line."""
    import ezdxf
    space = ezdxf.readfile(path).modelspace()
    outline = [e for e in space if e.dxf.layer == "OUTLINE"][0]
    xs = [p[0] for p in outline.get_points("xy")]
    ys = [p[1] for p in outline.get_points("xy")]
    centre, bottom = (min(xs) + max(xs)) / 2.0, min(ys)
    levels = collections.defaultdict(Segments)
    elevation = {}
    for e in space:
        if not e.dxf.layer.startswith("CONTOUR_"):
            continue
        level = float(e.dxf.layer[len("CONTOUR_"):].replace("_", "."))
        points = [(x_min + y - bottom, x - centre) for x, y in e.get_points("xy")]
        if e.closed:
            points.append(points[0])
        for a, b in zip(points, points[1:]):
            levels[level].add(a, b)
        elevation.setdefault(level, []).append(points)
    return levels, elevation, max(ys) - bottom


def crossings(grid, level):
    """Where the level falls between two neighbouring inside points, along rows and columns."""
    for (i, j), (x, y, z) in grid.items():
        for di, dj in ((1, 0), (0, 1)):
            other = grid.get((i + di, j + dj))
            if other is None or (z >= level) == (other[2] >= level):
                continue
            t = (level - z) / (other[2] - z)
            yield (x + t * (other[0] - x), y + t * (other[1] - y))


def grid_height(grid, x_first, p):
    """The grid's height at a point by its four nodes and how steep it is there (mm per mm), or
    None where a node lies outside."""
    u, v = (p[0] - x_first) / STEP, p[1] / STEP
    i, j = math.floor(u), math.floor(v)
    corners = [grid.get((i + a, j + b)) for a, b in ((0, 0), (1, 0), (0, 1), (1, 1))]
    if any(c is None for c in corners):
        return None
    s, t = u - i, v - j
    z = [c[2] for c in corners]
    height = (1 - s) * (1 - t) * z[0] + s * (1 - t) * z[1] + (1 - s) * t * z[2] + s * t * z[3]
    along = ((1 - t) * (z[1] - z[0]) + t * (z[3] - z[2])) / STEP
    across = ((1 - s) * (z[2] - z[0]) + s * (z[3] - z[1])) / STEP
    return height, math.hypot(along, across)


class ContoursMeetTheGrid(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="quorvel-contours-")

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def check(self, design):
        dxf = os.path.join(self.dir, design + ".dxf")
        table = os.path.join(self.dir, design + ".csv")
        source = os.path.join(FIXTURES, design + ".arh")
        run_quorvel("map", source, "-o", dxf, "--interval", "1")
        run_quorvel("map", source, "-o", table, "--grid", str(STEP))
        grid, x_first = read_grid(table)
        # The grid's first column with a point inside stands one step past the plate's end.
        x_min = x_first - STEP
        levels, lines, length = read_contours(dxf, x_min)
        x_last = max(p[0] for p in grid.values())
        self.assertTrue(0 < x_min + length - x_last <= STEP, "the map and the grid disagree")
        heights = [p[2] for p in grid.values()]
        expected = range(math.ceil(min(heights)), math.floor(max(heights)) + 1)
        checked = 0
        for level in expected:
            points = list(crossings(grid, level))
            if not points:
                continue
            self.assertIn(level, levels, f"{design}: no contour at {level} mm")
            far = [p for p in points if levels[level].distance(p) > NEAR]
            self.assertEqual(far, [], f"{design}: level {level}: {len(far)} of {len(points)} "
                                      f"crossings lie over {NEAR} mm from its contours")
            checked += len(points)
        self.assertGreater(checked, 1000)
        for level, polylines in lines.items():
            for points in polylines:
                for p in points:
                    at = grid_height(grid, x_first, p)
                    if at is not None:
                        z, slope = at
                        self.assertLessEqual(abs(z - level), NEAR * slope + 0.05,
                                             f"{design}: level {level} at {p}")

    def test_worked_example(self):
        self.check("worked_example")

    def test_cello(self):
        self.check("cello")


if __name__ == "__main__":
    try:
        import ezdxf  # noqa: F401
    except ImportError:
        print("skipped: python3-ezdxf is not installed")
        sys.exit(SKIP)
    sys.argv[1:] = sys.argv[3:]
    unittest.main(verbosity=2)
