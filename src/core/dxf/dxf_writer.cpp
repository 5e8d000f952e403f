// Writing the cut drawing with dxflib into memory, in the order of sections and tables that
// AutoCAD requires; the caller writes the bytes to the file in one piece.
#include "dxf/dxf_writer.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "export/cad_colours.h"
#include "text/windows1252.h"

namespace quorvel {
namespace {

constexpr int kByLayer = 256;
constexpr int kThinnestLineweight = 0;
constexpr int kByLayerLineweight = -1;
constexpr int kClosed = 1;
constexpr int kLeft = 0;
constexpr int kOpen = 0;
// dxflib takes a text's angle in radians and writes it in degrees.
constexpr double kQuarterTurn = 1.5707963267948966;
constexpr const char* kTextStyle = "Standard";
constexpr double kPaperBorder = 5.0;

// The paper's sides are whole multiples of this: whole millimetres and whole points both
// (five inches). LibreCAD scales its print by the paper's points over its whole millimetres,
// so any other size, the named ones included, prints the drawing a little large or small.
constexpr double kPaperStep = 127.0;

// The paper limits' size: the drawing with a border, each side rounded up to the step.
double paperSide(double drawing) {
    return kPaperStep * std::ceil((drawing + 2.0 * kPaperBorder) / kPaperStep);
}

// dxflib's ASCII writer made to write into a string: the group codes and values go through
// the four virtual calls, so sections, tables and entities stay dxflib's own. The file name
// given to the base is empty, so it opens nothing.
class MemoryWriter final : public DL_WriterA {
  public:
    explicit MemoryWriter(DL_Codes::version version) : DL_WriterA("", version) {}

    const std::string& bytes() const { return bytes_; }
    // R12 knows no block records and no objects section; readers of R12 stop at them.
    bool isR2000() const { return version == DL_Codes::AC1015; }

    void dxfReal(int gc, double value) const override { pair(gc, real(value)); }
    void dxfInt(int gc, int value) const override { pair(gc, std::to_string(value)); }
    void dxfHex(int gc, int value) const override {
        std::array<char, 16> hex{};
        std::snprintf(hex.data(), hex.size(), "%X", static_cast<unsigned>(value));
        pair(gc, hex.data());
    }
    void dxfString(int gc, const char* value) const override { pair(gc, value); }
    void dxfString(int gc, const std::string& value) const override { pair(gc, value); }

  private:
    // Group codes right-aligned in three places, as AutoCAD writes them; CR LF line ends.
    void pair(int gc, const std::string& value) const {
        const std::string code = std::to_string(gc);
        bytes_ += std::string(code.size() < 3 ? 3 - code.size() : 0, ' ') + code + "\r\n";
        bytes_ += value + "\r\n";
    }

    // Six decimals (a nanometre of plate), trailing zeros dropped, "." whatever the locale.
    static std::string real(double value) {
        if (!std::isfinite(value) || value == 0.0) {
            return "0.0";
        }
        std::array<char, 64> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed, 6)
                             .ptr;
        std::string text(buffer.data(), end);
        while (text.size() > 2 && text.back() == '0' && text[text.size() - 2] != '.') {
            text.pop_back();
        }
        return text == "-0.0" ? "0.0" : text;
    }

    mutable std::string bytes_;
};

// Text in the drawing's code page (ANSI_1252); a line break would end the value early.
std::string dxfText(const std::string& utf8) {
    std::string text = utf8ToWindows1252(utf8);
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20) {
            c = ' ';
        }
    }
    return text;
}

DL_Attributes onLayer(const char* layer) {
    return DL_Attributes(layer, kByLayer, kByLayerLineweight, "BYLAYER", 1.0);
}

void header(DL_Dxf& dxf, MemoryWriter& w, const CutDrawing& d) {
    dxf.writeHeader(w);
    w.dxfString(9, "$DWGCODEPAGE");
    w.dxfString(3, "ANSI_1252");
    w.dxfString(9, "$INSUNITS");
    w.dxfInt(70, 4);
    w.dxfString(9, "$MEASUREMENT");
    w.dxfInt(70, 1);
    // The paper limits are centred on the drawing, so a CAD program prints it whole and at
    // 1:1, its outermost lines included.
    const double paperWidth = paperSide(d.width);
    const double paperHeight = paperSide(d.height);
    const double left = (d.width - paperWidth) / 2.0;
    const double bottom = (d.height - paperHeight) / 2.0;
    w.dxfString(9, "$PLIMMIN");
    w.coord(10, left, bottom);
    w.dxfString(9, "$PLIMMAX");
    w.coord(10, left + paperWidth, bottom + paperHeight);
    w.dxfString(9, "$EXTMIN");
    w.coord(10, 0.0, 0.0);
    w.dxfString(9, "$EXTMAX");
    w.coord(10, d.width, d.height);
    w.sectionEnd();
}

const char* outlineLayer(const CutTemplate& t) {
    return t.layer.empty() ? kCutLayer : t.layer.c_str();
}

// The outline layers beyond the three every cut file has, in the order they first appear, with
// the colour the first template on each asks for (white or black on screen when none).
std::vector<std::pair<std::string, int>> extraLayers(const CutDrawing& d) {
    std::vector<std::pair<std::string, int>> layers;
    for (const CutTemplate& t : d.templates) {
        if (!t.layer.empty() && t.layer != kCutLayer &&
            std::find_if(layers.begin(), layers.end(),
                         [&](const auto& l) { return l.first == t.layer; }) == layers.end()) {
            layers.emplace_back(t.layer, t.colour > 0 ? t.colour : kPlainLayerColour);
        }
    }
    return layers;
}

void tables(DL_Dxf& dxf, MemoryWriter& w, const CutDrawing& d) {
    w.sectionTables();
    dxf.writeVPort(w);
    w.tableLinetypes(3);
    dxf.writeLinetype(w, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(w, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    w.tableEnd();
    const std::vector<std::pair<std::string, int>> extra = extraLayers(d);
    w.tableLayers(4 + static_cast<int>(extra.size()));
    const auto layer = [&](const char* name, int colour) {
        dxf.writeLayer(w, DL_LayerData(name, 0),
                       DL_Attributes("", colour, kThinnestLineweight, "CONTINUOUS", 1.0));
    };
    layer("0", kPlainLayerColour);
    layer(kCutLayer, kCutLayerColour);
    layer(kMarksLayer, kMarksLayerColour);
    layer(kLabelsLayer, kLabelsLayerColour);
    for (const auto& [name, colour] : extra) {
        layer(name.c_str(), colour);
    }
    w.tableEnd();
    w.tableStyle(1);
    dxf.writeStyle(w, DL_StyleData(kTextStyle, 0, 0.0, 1.0, 0.0, 0, 2.0, "txt", ""));
    w.tableEnd();
    dxf.writeView(w);
    dxf.writeUcs(w);
    w.tableAppid(1);
    dxf.writeAppid(w, "ACAD");
    w.tableEnd();
    dxf.writeDimStyle(w, 2.5, 1.25, 0.625, 0.625, 2.5);
    if (w.isR2000()) {
        dxf.writeBlockRecord(w);
        w.tableEnd();
    }
    w.sectionEnd();
}

void blocks(DL_Dxf& dxf, MemoryWriter& w) {
    w.sectionBlocks();
    std::vector<std::string> names{"*Model_Space", "*Paper_Space"};
    if (w.isR2000()) {
        names.emplace_back("*Paper_Space0");  // the layout its block records name
    }
    for (const std::string& name : names) {
        dxf.writeBlock(w, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(w, name);
    }
    w.sectionEnd();
}

void outline(DL_Dxf& dxf, MemoryWriter& w, const CutTemplate& t) {
    dxf.writePolyline(w,
                      DL_PolylineData(static_cast<int>(t.outline.size()), 0, 0,
                                      t.closed ? kClosed : kOpen, t.elevation),
                      onLayer(outlineLayer(t)));
    if (w.isR2000() && t.elevation != 0.0) {
        w.dxfReal(38, t.elevation);  // dxflib leaves an LWPOLYLINE's elevation out
    }
    for (std::size_t i = 0; i < t.outline.size(); ++i) {
        const double bulge = t.bulges.empty() ? 0.0 : t.bulges[i];
        dxf.writeVertex(w, DL_VertexData(t.outline[i].x, t.outline[i].y, t.elevation, bulge));
    }
    dxf.writePolylineEnd(w);
}

// An open polyline of engraving strokes.
void stroke(DL_Dxf& dxf, MemoryWriter& w, const std::vector<CutPoint>& line) {
    dxf.writePolyline(w, DL_PolylineData(static_cast<int>(line.size()), 0, 0, 0),
                      onLayer(kLabelsLayer));
    for (const CutPoint& p : line) {
        dxf.writeVertex(w, DL_VertexData(p.x, p.y, 0.0, 0.0));
    }
    dxf.writePolylineEnd(w);
}

void entities(DL_Dxf& dxf, MemoryWriter& w, const CutDrawing& d) {
    w.sectionEntities();
    for (const CutTemplate& t : d.templates) {
        outline(dxf, w, t);
        for (const CutCircle& c : t.holes) {
            dxf.writeCircle(w, DL_CircleData(c.centre.x, c.centre.y, 0.0, c.radius),
                            onLayer(outlineLayer(t)));
        }
        for (const CutSegment& s : t.marks) {
            dxf.writeLine(w, DL_LineData(s.from.x, s.from.y, 0.0, s.to.x, s.to.y, 0.0),
                          onLayer(kMarksLayer));
        }
        // Left-aligned from where the centred line starts: readers that place text by its
        // insertion point alone (Inkscape's import) then set it where the others do.
        for (const CutLabel& l : t.labels) {
            const double x = l.turned ? l.at.x : l.at.x - l.width / 2.0;
            const double y = l.turned ? l.at.y - l.width / 2.0 : l.at.y;
            dxf.writeText(w,
                          DL_TextData(x, y, 0.0, x, y, 0.0, l.height, 1.0, 0, kLeft, 0,
                                      dxfText(l.text), kTextStyle, l.turned ? kQuarterTurn : 0.0),
                          onLayer(kLabelsLayer));
        }
        for (const std::vector<CutPoint>& line : t.engraving) {
            stroke(dxf, w, line);
        }
    }
    w.sectionEnd();
}

using Pairs = std::vector<std::pair<int, std::string>>;

void pairs(const MemoryWriter& w, const Pairs& list) {
    for (const auto& [code, value] : list) {
        w.dxfString(code, value);
    }
}

std::string hex(unsigned long handle) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%lX", handle);
    return text.data();
}

// An object's type, its handle and its owner, which every object names.
void objectHead(const MemoryWriter& w, const char* type, const std::string& handle,
                const std::string& owner) {
    pairs(w, {{0, type}, {5, handle}, {330, owner}});
}

// A dictionary of (name, handle) entries that owns what it names.
void dictionary(const MemoryWriter& w, const std::string& handle, const std::string& owner,
                const std::vector<std::pair<std::string, std::string>>& entries) {
    objectHead(w, "DICTIONARY", handle, owner);
    pairs(w, {{100, "AcDbDictionary"}, {280, "0"}, {281, "1"}});
    for (const auto& [name, target] : entries) {
        pairs(w, {{3, name}, {350, target}});
    }
}

// A layout with no plot settings of its own, tied to its block record.
void layout(const MemoryWriter& w, const std::string& handle, const std::string& name, int order,
            const std::string& blockRecord) {
    objectHead(w, "LAYOUT", handle, "1A");
    pairs(w, {{100, "AcDbPlotSettings"}, {1, ""}, {2, "none_device"}, {4, ""}, {6, ""}});
    for (const int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141}) {
        w.dxfReal(code, 0.0);
    }
    pairs(w, {{142, "1.0"},
              {143, "1.0"},
              {70, order == 0 ? "1712" : "688"},
              {72, "0"},
              {73, "0"},
              {74, order == 0 ? "0" : "5"},
              {7, ""},
              {75, order == 0 ? "0" : "16"},
              {147, "1.0"},
              {148, "0.0"},
              {149, "0.0"}});
    pairs(w, {{100, "AcDbLayout"}, {1, name}, {70, "1"}, {71, std::to_string(order)}});
    w.coord(10, 0.0, 0.0);
    w.coord(11, 420.0, 297.0);
    w.coord(12, 0.0, 0.0);
    w.coord(14, 1e20, 1e20, 1e20);
    w.coord(15, -1e20, -1e20, -1e20);
    w.dxfReal(146, 0.0);
    w.coord(13, 0.0, 0.0);
    w.coord(16, 1.0, 0.0);
    w.coord(17, 0.0, 1.0);
    pairs(w, {{76, "0"}, {330, blockRecord}});
}

// The objects dxflib writes (the named dictionaries, the standard multiline style, the three
// layouts its block records point to), each with its owner, which dxflib leaves out.
void objects(const MemoryWriter& w) {
    const unsigned long next = w.getNextHandle();
    const std::string variables = hex(next);
    w.sectionObjects();
    dictionary(w, "C", "0",
               {{"ACAD_GROUP", "D"},
                {"ACAD_LAYOUT", "1A"},
                {"ACAD_MLINESTYLE", "17"},
                {"ACAD_PLOTSETTINGS", "19"},
                {"ACAD_PLOTSTYLENAME", "E"},
                {"AcDbVariableDictionary", variables}});
    dictionary(w, "D", "C", {});
    objectHead(w, "ACDBDICTIONARYWDFLT", "E", "C");
    pairs(w, {{100, "AcDbDictionary"},
              {281, "1"},
              {3, "Normal"},
              {350, "F"},
              {100, "AcDbDictionaryWithDefault"},
              {340, "F"}});
    objectHead(w, "ACDBPLACEHOLDER", "F", "E");
    dictionary(w, "17", "C", {{"Standard", "18"}});
    objectHead(w, "MLINESTYLE", "18", "17");
    pairs(w, {{100, "AcDbMlineStyle"},
              {2, "STANDARD"},
              {70, "0"},
              {3, ""},
              {62, "256"},
              {51, "90.0"},
              {52, "90.0"},
              {71, "2"},
              {49, "0.5"},
              {62, "256"},
              {6, "BYLAYER"},
              {49, "-0.5"},
              {62, "256"},
              {6, "BYLAYER"}});
    dictionary(w, "19", "C", {});
    dictionary(w, "1A", "C", {{"Layout1", "1E"}, {"Layout2", "26"}, {"Model", "22"}});
    layout(w, "1E", "Layout1", 1, "1B");
    layout(w, "22", "Model", 0, "1F");
    layout(w, "26", "Layout2", 2, "23");
    dictionary(w, variables, "C", {{"DIMASSOC", hex(next + 1)}, {"HIDETEXT", hex(next + 2)}});
    for (const auto& [handle, value] : {std::pair{next + 1, "1"}, std::pair{next + 2, "2"}}) {
        objectHead(w, "DICTIONARYVAR", hex(handle), variables);
        pairs(w, {{100, "DictionaryVariables"}, {280, "0"}, {1, value}});
    }
    w.sectionEnd();
}

}  // namespace

std::string cutDrawingDxf(const CutDrawing& drawing, DxfVersion version) {
    const DL_Codes::version code = version == DxfVersion::R12 ? DL_Codes::AC1009 : DL_Codes::AC1015;
    DL_Dxf dxf;
    // dxflib takes the version its header and entities follow from out() alone; with no file
    // name that opens nothing and only sets the version.
    const std::unique_ptr<DL_WriterA> unused(dxf.out("", code));
    MemoryWriter w(code);
    header(dxf, w, drawing);
    tables(dxf, w, drawing);
    blocks(dxf, w);
    entities(dxf, w, drawing);
    if (w.isR2000()) {
        objects(w);
    }
    w.dxfEOF();
    return w.bytes();
}

}  // namespace quorvel
