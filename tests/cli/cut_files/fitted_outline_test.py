"""Outlines written as lines and arcs (--tolerance), read back by ezdxf and by Inkscape's own
DXF import, and measured against the exact curves of the worked example's arches: the
distance both ways, the number of vertices and the shortest piece."""
import math
import os
import re
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cut_files_support as support  # noqa: E402

try:
    import ezdxf
    import numpy as np
except ImportError:
    print("skipped: python3-ezdxf or python3-numpy is not installed")
    sys.exit(support.SKIP)

TURN = 6.2832  # the arch's own full turn: x(TURN) = W
HALF_TURN = 3.1416
# The worked example's rows: width, edge length, edge rise, shape factor, arch radius
# (half of height minus edge thickness).
ROWS = [(205, 8, 1.5, 1.0, (16.5 - 4) / 2), (170, 8, 1.5, 1.0, (15 - 4) / 2),
        (110, 7, 1.2, 1.2, (13.5 - 4) / 2), (155, 8, 1.5, 1.0, (14.5 - 4) / 2),
        (165, 8, 1.5, 1.0, (14 - 4) / 2)]
EXTENSIONS = "/usr/share/inkscape/extensions"
PX_PER_MM = 96 / 25.4


def exact_profile(row, half=False, steps=200000):
    """The profile from the left rim to the right rim (or the centre line), densely, x from the
    left foot, in double precision."""
    w, length, rise, s, r = row
    u = np.linspace(length, 0, 2001)
    left = np.column_stack([-u, rise * (u / length) ** 2])
    t = np.linspace(0, HALF_TURN if half else TURN, steps)
    arch = np.column_stack([w * t / TURN - s * r * np.sin(t), r * (1 - np.cos(t))])
    if half:
        return np.vstack([left, arch, [[w / 2, arch[-1][1]]]])
    right = np.column_stack([w + u[::-1], rise * (u[::-1] / length) ** 2])
    return np.vstack([left, arch, right])


def pieces_of(entity):
    """The outline's pieces as (start, end, bulge), the closing one included."""
    if entity.dxftype() == "LWPOLYLINE":
        vertices = [(x, y, b) for x, y, b in entity.get_points("xyb")]
    else:
        vertices = [(v.dxf.location[0], v.dxf.location[1], v.dxf.bulge) for v in entity.vertices]
    return [(np.array(vertices[i][:2]), np.array(vertices[(i + 1) % len(vertices)][:2]),
             vertices[i][2]) for i in range(len(vertices))]


def arc_of(a, b, bulge):
    """Centre, radius, start angle and signed turn of a DXF bulge from a to b."""
    turn = 4 * math.atan(bulge)
    chord = b - a
    length = math.hypot(*chord)
    offset = length / (2 * math.tan(turn / 2))
    centre = (a + b) / 2 + np.array([-chord[1], chord[0]]) / length * offset
    radius = abs(length / (2 * math.sin(turn / 2)))
    start = math.atan2(a[1] - centre[1], a[0] - centre[0])
    return centre, radius, start, turn


def densified(pieces, step=0.01):
    """Points along every piece, a hundredth of a millimetre apart."""
    out = []
    for a, b, bulge in pieces:
        if bulge == 0:
            n = max(2, int(math.hypot(*(b - a)) / step) + 1)
            s = np.linspace(0, 1, n)[:, None]
            out.append(a + s * (b - a))
        else:
            centre, radius, start, turn = arc_of(a, b, bulge)
            n = max(2, int(abs(turn) * radius / step) + 1)
            angles = start + np.linspace(0, turn, n)
            out.append(centre + radius * np.column_stack([np.cos(angles), np.sin(angles)]))
    return np.vstack(out)


def distance_to_polyline(points, line):
    """Each point's distance to the polyline line (x rising along it, as a cross arch's does):
    the sides near the point's x are searched."""
    index = np.searchsorted(line[:, 0], points[:, 0])
    best = np.full(len(points), np.inf)
    for k in range(-60, 61):
        i = np.clip(index + k, 0, len(line) - 2)
        a, b = line[i], line[i + 1]
        d = b - a
        s = np.clip(np.einsum("ij,ij->i", points - a, d) /
                    np.maximum(np.einsum("ij,ij->i", d, d), 1e-30), 0, 1)
        nearest = a + s[:, None] * d
        best = np.minimum(best, np.hypot(*(points - nearest).T))
    return best


def distance_to_pieces(points, pieces):
    best = np.full(len(points), np.inf)
    for a, b, bulge in pieces:
        if bulge == 0:
            d = b - a
            s = np.clip((points - a) @ d / max(d @ d, 1e-30), 0, 1)
            dist = np.hypot(*(points - (a + s[:, None] * d)).T)
        else:
            centre, radius, start, turn = arc_of(a, b, bulge)
            angle = np.arctan2(points[:, 1] - centre[1], points[:, 0] - centre[0]) - start
            angle = (angle + math.pi) % (2 * math.pi) - math.pi
            inside = (angle >= 0) & (angle <= turn) if turn > 0 else (angle <= 0) & (angle >= turn)
            radial = np.abs(np.hypot(*(points - centre).T) - radius)
            ends = np.minimum(np.hypot(*(points - a).T), np.hypot(*(points - b).T))
            dist = np.where(inside, radial, ends)
        best = np.minimum(best, dist)
    return best


def profile_part(points, corners, foot):
    """The points of the outline on its profile: off the rims' straight sides and off the
    straight edge (a gauge's top, farther from the feet than its profile; a section's base)."""
    low, high = corners[:, 1].min(), corners[:, 1].max()
    straight = high if high - foot[1] > foot[1] - low else low
    left, right = corners[:, 0].min(), corners[:, 0].max()
    keep = (points[:, 0] > left + 1e-7) & (points[:, 0] < right - 1e-7)
    return points[keep & (np.abs(points[:, 1] - straight) > 1e-7)]


def inkscape_pieces(svg):
    """The CUT layer's first path as Inkscape's DXF import writes it (absolute M, L, A, Z in
    pixels, y downward), as pieces in millimetres with y upward and DXF bulges."""
    path = re.search(r'label="CUT"><path d="([^"]*)"', svg).group(1)
    tokens = re.findall(r"[MLAZ]|-?[\d.]+(?:e-?\d+)?", path)
    points, bulges, k = [], [], 0
    while k < len(tokens):
        command = tokens[k]
        if command == "Z":
            break
        if command in "ML":
            x, y = float(tokens[k + 1]), float(tokens[k + 2])
            bulge, k = 0.0, k + 3
        else:
            radius = float(tokens[k + 1])
            large, sweep = tokens[k + 4] == "1", tokens[k + 5] == "1"
            x, y = float(tokens[k + 6]), float(tokens[k + 7])
            chord = math.hypot(x - points[-1][0], y - points[-1][1])
            turn = 2 * math.asin(min(1.0, chord / (2 * radius)))
            if large:
                turn = 2 * math.pi - turn
            # y flips: an arc swept clockwise on the page turns anticlockwise in the drawing.
            bulge, k = (-1 if sweep else 1) * math.tan(turn / 4), k + 8
        if command != "M":
            bulges.append(bulge)
        points.append((x, y))
    # A closed path may come back to its start before the Z.
    if len(points) > 1 and math.dist(points[0], points[-1]) < 1e-6:
        points.pop()
    if len(bulges) < len(points):
        bulges.append(0.0)
    mm = [np.array([x / PX_PER_MM, -y / PX_PER_MM]) for x, y in points]
    return [(mm[i], mm[(i + 1) % len(mm)], bulges[i]) for i in range(len(mm))]


def drawn_outline(svg_of_pdf):
    """The first red path of a page that pdftocairo wrote as SVG (M, L and cubic C in points,
    y downward), a point every hundredth of a millimetre or so, in points."""
    path = re.search(r'stroke:rgb\(100%,0%,0%\);[^>]*d="([^"]*)"', svg_of_pdf).group(1)
    tokens = re.findall(r"[MLCZ]|-?[\d.]+(?:e-?\d+)?", path)
    out, k = [], 0
    while k < len(tokens) and tokens[k] != "Z":
        if tokens[k] in "ML":
            out.append(np.array([float(tokens[k + 1]), float(tokens[k + 2])]))
            k += 3
            continue
        p0 = out[-1]
        p1, p2, p3 = (np.array([float(tokens[k + i]), float(tokens[k + i + 1])])
                      for i in (1, 3, 5))
        s = np.linspace(0, 1, max(2, int(math.dist(p0, p3) / 0.01 * 72 / 25.4) + 2))[1:, None]
        out.extend(((1 - s) ** 3 * p0 + 3 * (1 - s) ** 2 * s * p1 + 3 * (1 - s) * s ** 2 * p2 +
                    s ** 3 * p3))
        k += 7
    return np.array(out)


class FittedOutlines(support.ScratchTest):
    def read(self, *words):
        out = self.path("out.dxf")
        self.export(*words, "-o", out)
        doc = ezdxf.readfile(out)
        auditor = doc.audit()
        self.assertEqual((len(auditor.errors), len(auditor.fixes)), (0, 0))
        return doc

    def deviations(self, pieces, foot, row, half):
        """The greatest distance from the exact profile's samples to the written outline, and
        from the outline's profile to the exact curve."""
        exact = exact_profile(row, half) + foot
        corners = np.array([a for a, _, _ in pieces])
        on_profile = profile_part(densified(pieces), corners, foot)
        return (distance_to_pieces(exact, pieces).max(),
                distance_to_polyline(on_profile, exact).max())

    def test_cards_keep_to_the_exact_arch_in_few_long_pieces(self):
        cases = ((["--tolerance", "0.005"], False, 0.005),
                 (["--tolerance", "0.005", "--dxf", "r12"], False, 0.005),
                 (["--tolerance", "0.005", "--template", "section"], False, 0.005),
                 (["--tolerance", "0.005", "--half"], True, 0.005),
                 (["--tolerance", "0.001"], False, 0.001))
        for words, half, tolerance in cases:
            with self.subTest(words=words):
                doc = self.read("cross", support.WORKED_EXAMPLE, *words)
                outlines = [e for e in doc.modelspace() if e.dxf.layer == "CUT"]
                ticks = [e for e in doc.modelspace() if e.dxftype() == "LINE"]
                per_card = len(ticks) // len(outlines)
                self.assertEqual(len(outlines), len(ROWS))
                for k, (outline, row) in enumerate(zip(outlines, ROWS)):
                    pieces = pieces_of(outline)
                    self.assertLessEqual(len(pieces), 300)
                    self.assertTrue(any(b != 0 for _, _, b in pieces))
                    shortest = min(math.hypot(*(b - a)) for a, b, _ in pieces)
                    self.assertGreaterEqual(shortest, 0.05)
                    start = ticks[per_card * k].dxf.start
                    foot = np.array([start[0], start[1]])
                    to_outline, to_exact = self.deviations(pieces, foot, row, half)
                    self.assertLessEqual(to_outline, tolerance, f"card {k}")
                    self.assertLessEqual(to_exact, tolerance, f"card {k}")

    def test_unless_told_the_outlines_are_fitted_and_zero_keeps_the_samples(self):
        """Catches a default that writes the printer's thousands of samples to a machine."""
        written = {}
        for name, words in (("default", []), ("fitted", ["--tolerance", "0.005"]),
                            ("samples", list(support.SAMPLES))):
            for ending in ("dxf", "svg"):
                out = self.path(f"{name}.{ending}")
                self.export("cross", support.WORKED_EXAMPLE, *words, "-o", out)
                with open(out, "rb") as f:
                    written[name, ending] = f.read()
        for ending in ("dxf", "svg"):
            self.assertEqual(written["default", ending], written["fitted", ending], ending)
        samples = ezdxf.readfile(self.path("samples.dxf"))
        cards = [e for e in samples.modelspace() if e.dxf.layer == "CUT"]
        self.assertGreater(len(cards[0].get_points()), 2000)
        self.assertFalse(any(bulge for *_, bulge in cards[0].get_points("xyseb")))

    @unittest.skipUnless(os.path.exists(os.path.join(EXTENSIONS, "dxf_input.py")),
                         "Inkscape is not installed")
    def test_inkscape_reads_the_arcs_as_written(self):
        for option in ([], ["--dxf", "r12"]):
            with self.subTest(option=option):
                dxf = self.path("cards.dxf")
                self.export("cross", support.WORKED_EXAMPLE, "--tolerance", "0.005", *option,
                            "-o", dxf)
                run = subprocess.run([sys.executable, os.path.join(EXTENSIONS, "dxf_input.py"),
                                      dxf], capture_output=True, text=True, cwd=EXTENSIONS,
                                     timeout=120)
                self.assertEqual(run.returncode, 0, run.stderr)
                read = inkscape_pieces(run.stdout)
                doc = ezdxf.readfile(dxf)
                written = pieces_of(next(e for e in doc.modelspace() if e.dxf.layer == "CUT"))
                self.assertEqual(len(read), len(written))
                # Inkscape's page origin is its own: the first corner places the rest.
                shift = written[0][0] - read[0][0]
                read = [(a + shift, b + shift, bulge) for a, b, bulge in read]
                start = next(e for e in doc.modelspace() if e.dxftype() == "LINE").dxf.start
                to_outline, to_exact = self.deviations(read, np.array([start[0], start[1]]),
                                                       ROWS[0], False)
                self.assertLessEqual(to_outline, 0.005)
                self.assertLessEqual(to_exact, 0.005)

    @unittest.skipUnless(shutil.which("rsvg-convert") and shutil.which("pdftocairo"),
                         "librsvg or poppler is not installed")
    def test_svg_arcs_drawn_by_librsvg_keep_to_the_exact_arch(self):
        svg = self.path("cards.svg")
        self.export("cross", support.WORKED_EXAMPLE, "--tolerance", "0.005", "-o", svg)
        with open(svg) as f:
            written = f.read()
        self.assertIn(" A", written)
        pdf, drawn = self.path("cards.pdf"), self.path("drawn.svg")
        subprocess.run(["rsvg-convert", "-f", "pdf", "-o", pdf, svg], check=True, timeout=60)
        subprocess.run(["pdftocairo", "-svg", pdf, drawn], check=True, timeout=60)
        with open(drawn) as f:
            points = drawn_outline(f.read())
        # The page is the drawing; the lower bout's card is its lowest, its feet 8 mm in from
        # the rims at the page's bottom edge.
        height = float(re.search(r'height="([\d.]+)mm"', written).group(1))
        points = np.column_stack([points[:, 0] * 25.4 / 72, height - points[:, 1] * 25.4 / 72])
        foot = np.array([8.0, 0.0])
        exact = exact_profile(ROWS[0]) + foot
        profile = profile_part(points, points, foot)
        self.assertLessEqual(distance_to_polyline(exact, profile).max(), 0.005)
        self.assertLessEqual(distance_to_polyline(profile, exact).max(), 0.005)


if __name__ == "__main__":
    support.main()
