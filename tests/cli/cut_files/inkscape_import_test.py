"""The exported DXF opened by Inkscape's own DXF import (its dxf_input.py extension): each
label starts where ezdxf places it, so the two programs and LibreCAD set the labels alike."""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cut_files_support as support  # noqa: E402

EXTENSIONS = "/usr/share/inkscape/extensions"
if not os.path.exists(os.path.join(EXTENSIONS, "dxf_input.py")):
    print("skipped: Inkscape is not installed")
    sys.exit(support.SKIP)
try:
    import ezdxf
except ImportError:
    print("skipped: python3-ezdxf is not installed")
    sys.exit(support.SKIP)

PX_PER_MM = 96 / 25.4
SVG = "{http://www.w3.org/2000/svg}"


def inkscape_svg(dxf):
    run = subprocess.run([sys.executable, os.path.join(EXTENSIONS, "dxf_input.py"), dxf],
                         capture_output=True, text=True, cwd=EXTENSIONS, timeout=120)
    if run.returncode != 0:
        raise AssertionError(run.stderr)
    return run.stdout


class InkscapeImport(support.ScratchTest):
    # Centred labels stored one point as insertion and alignment; Inkscape took the insertion
    # and started every label at the crown.
    def test_labels_start_where_ezdxf_places_them(self):
        dxf = self.path("cards.dxf")
        self.export("cross", support.WORKED_EXAMPLE, "-o", dxf)
        doc = ezdxf.readfile(dxf)
        texts = [e for e in doc.modelspace() if e.dxftype() == "TEXT"]
        first = next(e for e in doc.modelspace() if e.dxftype() == "LWPOLYLINE")
        x0, y0 = first.get_points("xy")[0]
        svg = inkscape_svg(dxf)
        path = re.search(r'label="CUT"><path d="M ([-\d.]+),([-\d.]+)', svg)
        sx0, sy0 = float(path.group(1)), float(path.group(2))
        placed = [(float(m.group(1)), float(m.group(2)), m.group(3)) for m in re.finditer(
            r'<text x="([-\d.]+)" y="([-\d.]+)"[^>]*>\s*<tspan[^>]*>([^<]*)<', svg)]
        self.assertEqual(len(placed), len(texts))
        for text, (sx, sy, words) in zip(texts, placed):
            with self.subTest(text=text.dxf.text):
                self.assertEqual(words, text.dxf.text)
                self.assertEqual(text.dxf.get("halign", 0), 0)
                x, y = text.dxf.insert[0], text.dxf.insert[1]
                self.assertAlmostEqual((sx - sx0) / PX_PER_MM, x - x0, delta=0.01)
                self.assertAlmostEqual((sy0 - sy) / PX_PER_MM, y - y0, delta=0.01)


if __name__ == "__main__":
    support.main()
