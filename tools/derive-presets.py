#!/usr/bin/env python3
"""Writes resources/presets: one arching file per preset and the catalogue that says where every
number of it comes from.

The published figures (body length, the three bout widths, the highest arch height) stand in
the tables below with their sources. Everything else is derived from the worked example, the
sample design the program ships, by the rules in derive(); the catalogue states each rule beside
the number it gave. Run it from the repository root after changing a figure or a rule:

    python3 tools/derive-presets.py
"""
from decimal import Decimal, ROUND_HALF_UP
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "resources" / "presets"

# The worked example: lower bout to upper bout, position, height, width, edge length, rise,
# thickness, shape factor; its plate length; its extra arch (stored, not inserted).
SAMPLE_ROWS = [
    (62, 16.5, 205, 8, 1.5, 4, 1),
    (120, 15, 170, 8, 1.5, 4, 1),
    (178, 13.5, 110, 7, 1.2, 4, 1.2),
    (232, 14.5, 155, 8, 1.5, 4, 1),
    (290, 14, 165, 8, 1.5, 4, 1),
]
SAMPLE_LENGTH = 356
SAMPLE_EXTRA = (150, 14, 140, 8, 1.5, 4, 1)
ROW_NAMES = ["Lower bout", "Lower Corner", "C-bout", "Upper Corner", "Upper bout"]
COLUMNS = ["Arch Pos", "Arch Height", "Arch Width", "Edge Length", "Edge Height",
           "Edge Thickness", "Shape factor"]
DRAFT_LABELS = ["Arch Position", "Arch Height", "Arch Width", "Edge Length", "Edge Rise",
                "Edge Thickness", "Shape factor"]


def over_edges(row):
    return row[2] + 2 * row[3]


SAMPLE_LB = over_edges(SAMPLE_ROWS[0])  # 221
SAMPLE_C = over_edges(SAMPLE_ROWS[2])  # 124
SAMPLE_UB = over_edges(SAMPLE_ROWS[4])  # 181
SAMPLE_HIGHEST = max(r[1] for r in SAMPLE_ROWS)  # 16.5, at the lower bout
# Where each corner's width over the edges lies between the C-bout's and its bout's.
CORNER_PLACE = {
    1: (over_edges(SAMPLE_ROWS[1]) - SAMPLE_C) / (SAMPLE_LB - SAMPLE_C),
    3: (over_edges(SAMPLE_ROWS[3]) - SAMPLE_C) / (SAMPLE_UB - SAMPLE_C),
}

MTV = "makingtheviolin.com, Measurements"
MTV_VIOLIN = MTV + ", table of violin averages by size"
MTV_MESSIAH = MTV + ', the "Messiah" Stradivari of 1716'
MTV_VIOLA = MTV + ", table of viola averages by size (small, medium, large)"
AITCHISON = "aitchisoncellos.com, cello back lengths by size"
AITCHISON_BOUTS = "aitchisoncellos.com, bouts of a full-size cello"
HEIGHT_INCLUDED = ("taken as the height of the crown over the flat underside, the edge "
                   "thickness included, as Arch Height holds it")


def text(value):
    """The value as a maker types it: a tenth of a millimetre, no trailing zeros."""
    d = Decimal(repr(float(value))).quantize(Decimal("0.1"), rounding=ROUND_HALF_UP)
    s = format(d, "f")
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def published(value, source, what):
    return {"value": value, "kind": "published", "note": f"{source}: {what}"}


def derived(value, how):
    return {"value": value, "kind": "derived", "note": how}


def violin_presets():
    sizes = ["1/4", "1/2", "3/4", "7/8", "4/4"]
    words = ["quarter size", "half size", "three-quarter", "seven-eighths", "full size"]
    body = [285, 320, 335, 345, 355]
    upper = [133, 145, 156, 162, 168]
    middle = [91, 97, 105, 109, 112]
    lower = [163, 182, 195, 200, 206]
    back = [13.2, 13.7, 14.1, 14.3, 14.5]
    belly = [13.7, 14.3, 14.9, 15.2, 15.5]
    presets = []
    for i, size in enumerate(sizes):
        for plate, heights, word in (("top", belly, "belly"), ("back", back, "back")):
            ident = "violin-" + size.replace("/", "-") + "-" + plate
            presets.append({
                "id": ident,
                "name": f"Violin {words[i]}, {plate} (average)",
                "instrument": "Violin",
                "size": size,
                "plate": plate,
                "source": MTV_VIOLIN,
                "figures": {
                    "body length": published(body[i], MTV_VIOLIN, f"body length, {size}"),
                    "lower bout": published(lower[i], MTV_VIOLIN, f"lower bout, {size}"),
                    "middle bout": published(middle[i], MTV_VIOLIN, f"middle bout, {size}"),
                    "upper bout": published(upper[i], MTV_VIOLIN, f"upper bout, {size}"),
                    "arch height": published(
                        heights[i], MTV_VIOLIN, f"arch height, {word}, {size}; {HEIGHT_INCLUDED}"),
                },
            })
    return presets


def messiah_presets():
    presets = []
    for plate, word, length, upper, middle, lower, height in (
            ("back", "back", 356, 167.5, 108.3, 208, 15.4),
            ("top", "belly", 356, 167, 108.9, 207.5, 13.8)):
        presets.append({
            "id": f"violin-messiah-1716-{plate}",
            "name": f"Violin Messiah 1716, {plate}",
            "instrument": "Violin",
            "size": "4/4, Messiah 1716",
            "plate": plate,
            "source": MTV_MESSIAH,
            "figures": {
                "body length": published(length, MTV_MESSIAH, f"length, {word}"),
                "lower bout": published(lower, MTV_MESSIAH, f"lower bout, {word}"),
                "middle bout": published(middle, MTV_MESSIAH, f"middle bout, {word}"),
                "upper bout": published(upper, MTV_MESSIAH, f"upper bout, {word}"),
                "arch height": published(
                    height, MTV_MESSIAH,
                    f"arch height, {word}, given including the averaged edge thickness, which "
                    "is what Arch Height holds"),
            },
        })
    return presets


def viola_presets():
    presets = []
    for size, length, length_note, upper, middle, lower, back, front in (
            ("small", 390, "body length, small", 188, 127, 228, 15, 16),
            ("medium", 407.5, "body length, medium, given as 405-410: the middle of it", 193, 131,
             236, 16, 17),
            ("large", 430, "body length, large", 200, 140, 250, 17, 18)):
        for plate, height, word in (("top", front, "front"), ("back", back, "back")):
            presets.append({
                "id": f"viola-{size}-{plate}",
                "name": f"Viola {size}, {plate} (average)",
                "instrument": "Viola",
                "size": size,
                "plate": plate,
                "source": MTV_VIOLA,
                "figures": {
                    "body length": published(length, MTV_VIOLA, length_note),
                    "lower bout": published(lower, MTV_VIOLA, f"lower bout, {size}"),
                    "middle bout": published(middle, MTV_VIOLA, f"middle bout, {size}"),
                    "upper bout": published(upper, MTV_VIOLA, f"upper bout, {size}"),
                    "arch height": published(
                        height, MTV_VIOLA, f"arch height, {word}, {size}; {HEIGHT_INCLUDED}"),
                },
            })
    return presets


# A cello's arch height is published nowhere these presets could cite: it is continued along
# the straight line through the full-size violin's and the large viola's back heights against
# their body lengths (the same site's tables).
def cello_height(length):
    return 14.5 + (17 - 14.5) / (430 - 355) * (length - 355)


def cello_presets():
    presets = []
    full_lower, full_upper = 440, 340
    full_middle = full_lower * SAMPLE_C / SAMPLE_LB
    for size, word, length in (("4/4", "full size", 760), ("7/8", "seven-eighths", 730),
                               ("3/4", "three-quarter", 690)):
        f = length / 760
        height = float(text(cello_height(length)))
        height_how = ("no cello arch height could be cited: continued along the straight line "
                      "through the back heights of the full-size violin (14.5 at 355) and the "
                      "large viola (17 at 430) against body length, " + MTV + "; "
                      + HEIGHT_INCLUDED)
        middle_how = (f"no middle bout could be cited: the lower bout {text(full_lower)} times "
                      f"the worked example's C-bout over its lower bout, {SAMPLE_C}/{SAMPLE_LB}, "
                      "over the edges")
        if size == "4/4":
            lower = published(full_lower, AITCHISON_BOUTS, "lower bout, given as about 440")
            upper = published(full_upper, AITCHISON_BOUTS, "upper bout, given as about 340")
            middle = derived(float(text(full_middle)), middle_how)
        else:
            scale_how = f"the full-size cello's {{}} times this back length over its, {length}/760"
            lower = derived(float(text(full_lower * f)), scale_how.format(f"lower bout {full_lower}"))
            upper = derived(float(text(full_upper * f)), scale_how.format(f"upper bout {full_upper}"))
            middle = derived(float(text(full_middle * f)),
                             scale_how.format(f"middle bout {text(full_middle)} (derived)"))
        presets.append({
            "id": "cello-" + size.replace("/", "-") + "-back",
            "name": f"Cello {word}, back",
            "instrument": "Cello",
            "size": size,
            "plate": "back",
            "source": AITCHISON,
            "figures": {
                "body length": published(
                    length, AITCHISON,
                    f"back length, {size}, {length} +-10, taped over the arch (the length along "
                    "the flat is a few millimetres less; not corrected)"),
                "lower bout": lower,
                "middle bout": middle,
                "upper bout": upper,
                "arch height": derived(height, height_how),
            },
        })
    return presets


def derive(preset):
    """The 54 items of the preset's arching file, each with its provenance."""
    fig = {k: v["value"] for k, v in preset["figures"].items()}
    fw = fig["lower bout"] / SAMPLE_LB
    fh = fig["arch height"] / SAMPLE_HIGHEST
    bouts = {0: "lower bout", 2: "middle bout", 4: "upper bout"}
    rows = []
    for i, s in enumerate(SAMPLE_ROWS):
        rows.append({})
        e = float(text(s[3] * fw))
        rows[i]["Edge Length"] = derived(
            e, f"the worked example's {text(s[3])} times the lower bout over its, "
               f"{text(fig['lower bout'])}/{SAMPLE_LB}")
        for col, k in (("Edge Height", 4), ("Edge Thickness", 5)):
            rows[i][col] = derived(
                float(text(s[k] * fh)),
                f"the worked example's {text(s[k])} times the arch height over its, "
                f"{text(fig['arch height'])}/{text(SAMPLE_HIGHEST)}")
        if s[1] == SAMPLE_HIGHEST:
            kind = preset["figures"]["arch height"]["kind"]
            rows[i]["Arch Height"] = {"value": fig["arch height"], "kind": kind,
                                      "note": "the arch height above, at the station the worked "
                                              "example has highest"}
        else:
            rows[i]["Arch Height"] = derived(
                float(text(s[1] * fh)),
                f"the worked example's {text(s[1])} times the arch height over its, "
                f"{text(fig['arch height'])}/{text(SAMPLE_HIGHEST)}")
        rows[i]["Shape factor"] = derived(s[6], "the worked example's")
    for i, name in bouts.items():
        e = rows[i]["Edge Length"]["value"]
        rows[i]["Arch Width"] = derived(
            float(text(fig[name] - 2 * e)),
            f"the {name} {text(fig[name])} ({preset['figures'][name]['kind']}) less twice the "
            f"edge length {text(e)}: the width over the edges is Arch Width plus two Edge Lengths")
    for i, bout in ((1, 0), (3, 4)):
        c = fig["middle bout"]
        b = fig[bouts[bout]]
        width = c + CORNER_PLACE[i] * (b - c)
        e = rows[i]["Edge Length"]["value"]
        rows[i]["Arch Width"] = derived(
            float(text(width - 2 * e)),
            f"over the edges {CORNER_PLACE[i]:.4f} of the way from the middle bout to the "
            f"{bouts[bout]}, where the worked example's corner lies, less twice the edge length "
            f"{text(e)}")
    length = float(text(fig["body length"] - rows[0]["Edge Length"]["value"]
                        - rows[4]["Edge Length"]["value"]))
    fl = length / SAMPLE_LENGTH
    for i, s in enumerate(SAMPLE_ROWS):
        rows[i]["Arch Pos"] = derived(
            float(text(s[0] * fl)),
            f"the worked example's {text(s[0])} times the plate length over its, "
            f"{text(length)}/{SAMPLE_LENGTH}")
    items = []
    for i, row in enumerate(rows):
        for col in COLUMNS:
            items.append((f"{ROW_NAMES[i]} {col}", row[col]))
    items.append(("Title", {"value": preset["name"], "kind": "text"}))
    items.append(("Total Plate Length", derived(
        length, f"the body length {text(fig['body length'])} less the Edge Lengths of the Lower "
                "bout and Upper bout rows, which lie beyond the plate length")))
    items.append(("Printer Scale factor", derived(1, "1, a printer that prints true to size")))
    items.append(("Extra Arch Name", {"value": "Extra Arch", "kind": "text"}))
    factors = [fl, fh, fw, fw, fh, fh, None]
    reasons = ["plate length", "arch height", "lower bout", "lower bout", "arch height",
               "arch height", None]
    for k, label in enumerate(DRAFT_LABELS):
        if factors[k] is None:
            items.append((f"Extra arch {label}", derived(SAMPLE_EXTRA[k], "the worked example's")))
        else:
            items.append((f"Extra arch {label}", derived(
                float(text(SAMPLE_EXTRA[k] * factors[k])),
                f"the worked example's extra arch (stored, not inserted): "
                f"{text(SAMPLE_EXTRA[k])} times the {reasons[k]} over its")))
    for label in ("LB Shape factor", "UB Shape factor"):
        items.append((label, derived(2, "the worked example's")))
    for label in ("Slope at Lbout", "Slope at Lcor", "Slope at Cbout", "Slope at Ucor",
                  "Slope at Ubout"):
        items.append((label, derived(0.5, "the worked example's")))
    return items


def item_text(item):
    value = item["value"]
    if item["kind"] == "text":
        return value
    return ".5" if value == 0.5 else text(value)


def arching_file(items):
    lines = ["#FALSE#"] + ['"' + item_text(item) + '"' for _, item in items]
    assert len(lines) == 54
    return "".join(line + "\r\n" for line in lines)


HEADER = """\
# The presets: designs of real instruments, one arching file each, as File > New from Preset...
# and "quorvel new --preset ID" give them. Each block below is one preset: its id in brackets,
# its name (which becomes the design's title), instrument, size, plate and file, its source, the
# figures it is built on, and then every number of its arching file (by line) with where it comes
# from: published (the source and its table) or derived (and how). Written by
# tools/derive-presets.py; change the figures or rules there, not here.
#
# Heights are those of Arch Height: the crown over the flat underside of the plate, the edge
# thickness included. Widths over the edges are Arch Width plus two Edge Lengths, and the body
# length is Total Plate Length plus the Edge Lengths of the Lower bout and Upper bout rows.

note = The published figures were copied as they were handed over with these sources; they were not checked against the sources again when these presets were made. Check them against your own instrument or drawing before you cut wood.
note = Station positions, corner widths, edge zones, the heights of the other stations, shape factors and slopes are published nowhere for these instruments: they are derived from the worked example (the Sample design) as each number says, and are a starting point, not a measurement.
note = The viola sizes are the averages of the source's table. The British Viola Society names viola sizes by the length over the arching, button side to the bottom centre: small 15 in (382 mm), medium 16 to 16.5 in (406 to 420 mm), large up to 18 in; those are not the body lengths used here.
note = Cello models of the same source, not made presets for want of their other measurements: Stradivari "B" form 758, Montagnana 741, Guadagnini 711 (back lengths).
note = No double bass: double bass forms are not standard and no plate measurements could be cited, so none is offered rather than one invented.
"""


def catalogue(presets):
    out = [HEADER]
    for p in presets:
        out.append("")
        out.append(f"[{p['id']}]")
        for key in ("name", "instrument", "size", "plate"):
            out.append(f"{key} = {p[key]}")
        out.append(f"file = {p['id']}.arh")
        out.append(f"source = {p['source']}")
        for name, fig in p["figures"].items():
            out.append(f"figure = {name} | {text(fig['value'])} | {fig['kind']} | {fig['note']}")
        for line, (caption, item) in enumerate(derive(p), start=2):
            if item["kind"] == "text":
                continue
            out.append(f"value = {line} | {caption} | {item_text(item)} | {item['kind']} | "
                       f"{item['note']}")
    return "\n".join(out) + "\n"


def main():
    presets = violin_presets() + messiah_presets() + viola_presets() + cello_presets()
    OUT.mkdir(parents=True, exist_ok=True)
    for p in presets:
        (OUT / f"{p['id']}.arh").write_bytes(arching_file(derive(p)).encode("cp1252"))
    (OUT / "catalogue").write_text(catalogue(presets), encoding="utf-8", newline="\n")


if __name__ == "__main__":
    main()
