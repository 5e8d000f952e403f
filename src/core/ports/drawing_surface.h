// The drawing operations every picture, printer page and file goes through, in millimetres.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace quorvel {

inline constexpr double kMmPerInch = 25.4;

// What a pen's width counts: a pixel on a picture, a dot on a printer page.
enum class PenUnit { DeviceDot };

struct Pen {
    int width = 1;  // 0 or less draws the thinnest line the device has, one dot
    PenUnit unit = PenUnit::DeviceDot;

    static constexpr Pen dots(int width) { return {width, PenUnit::DeviceDot}; }
    bool operator==(const Pen&) const = default;
};

struct FontSize {
    double points = 8.25;

    bool operator==(const FontSize&) const = default;
};

// A colour of the sixteen-colour palette (0 black ... 15 bright white).
struct Colour {
    int paletteIndex = 0;

    static constexpr Colour black() { return {0}; }
    bool operator==(const Colour&) const = default;
};

// A colour by its red, green and blue, 0 .. 255 each.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

// A named layer of a drawing and the colour its lines and texts take, where a device keeps
// layers (an SVG file's groups); every other device ignores it and keeps its own colour.
struct Layer {
    std::string name;
    Rgb colour;

    bool operator==(const Layer&) const = default;
};

// Coordinates in millimetres, the only scale the program draws in.
enum class ScaleMode { Millimetres };
enum class Orientation { Portrait, Landscape };
enum class PaperSize { Letter, Legal, Tabloid, A4, A3 };
enum class ColourMode { Monochrome, Colour };

// How much a printed page is stretched along its width (x) and its height (y), as the page is
// read, to undo a printer's own error. A page device scales every length by it around the
// page's origin and reports its extent divided by it; text keeps its size.
struct PrinterCorrection {
    double x = 1.0;
    double y = 1.0;

    bool operator==(const PrinterCorrection&) const = default;
};

// One changed setting with its new value, as the device is told of it.
using Setting = std::variant<ScaleMode, Pen, FontSize, Colour, Orientation, PaperSize, ColourMode,
                             PrinterCorrection>;

// The pen and text rules live here, once; a device only draws segments and texts where it is
// told. Coordinates are millimetres of the surface, origin top-left, y downward.
class DrawingSurface {
  public:
    virtual ~DrawingSurface() = default;
    DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    void setScaleMode(ScaleMode mode);
    double scaleWidth() const { return deviceWidth(); }
    double scaleHeight() const { return deviceHeight(); }

    // Erase the surface; the pen returns to (0, 0).
    void cls();
    // Segment in the current pen and colour; the pen ends at (x2, y2).
    void line(double x1, double y1, double x2, double y2);
    // Segment from the pen; successive calls make a polyline.
    void lineTo(double x2, double y2);
    // Text with its top-left corner at the pen, then the line ends: x = 0, y one line lower.
    void print(const std::string& text);
    // Width of the text in the current font, in millimetres.
    double textWidth(const std::string& text) const { return measureText(text, font_.points); }
    // The same at any size, the surface's font left as it is: for layouts measured ahead.
    double textWidthAt(const std::string& text, double points) const {
        return measureText(text, points);
    }
    // Height of one text line at that size: how far print moves the pen down.
    double lineHeightAt(double points) const { return lineHeight(points); }

    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // The surface keeps the pen, font size and colour; devices read them from here.
    void setPen(Pen pen);
    Pen pen() const { return pen_; }
    // A size that is not a positive number leaves the font as it is.
    void setFontSize(FontSize size);
    FontSize fontSize() const { return font_; }
    void setColour(Colour colour);
    Colour colour() const { return colour_; }

    // What is drawn from here on lies on this layer.
    void setLayer(const Layer& layer) { deviceLayer(layer); }

    // Printer extras; pictures accept and ignore them.
    void setOrientation(Orientation orientation);
    void setPaperSize(PaperSize paper);
    // The paper the page is on; nothing for a paper of the device's own that has no name here.
    std::optional<PaperSize> paperSize() const { return paper_; }
    void setColourMode(ColourMode mode);
    // Pictures ignore it; a factor that is not a positive number leaves the page as it is.
    void setPrinterCorrection(PrinterCorrection correction);
    // Ends the sheet and starts the next one of the same document, with the same settings;
    // the pen returns to (0, 0).
    void newPage();
    // Ends the document and hands it to the spooler (or writes the file).
    void endDoc();
    // Drops an unfinished document: nothing of it is printed or kept.
    void abortDoc();

  protected:
    // The device's side. Every call comes with finite coordinates.
    virtual double deviceWidth() const = 0;
    virtual double deviceHeight() const = 0;
    virtual void deviceClear() = 0;
    virtual void deviceLine(double x1, double y1, double x2, double y2) = 0;
    virtual void deviceText(double x, double y, const std::string& text) = 0;
    virtual double measureText(const std::string& text, double points) const = 0;
    // Height of one text line in the current font, millimetres.
    virtual double lineHeight(double points) const = 0;
    // A setting was made; pen, font size and colour are already the surface's current ones.
    virtual void deviceSetting(const Setting& changed) = 0;
    // Only a device that keeps layers takes the layer; it then draws in the layer's colour.
    virtual void deviceLayer(const Layer&) {}
    // Pictures have one sheet only: a new page draws on the same one.
    virtual void deviceNewPage() {}
    virtual void deviceEndDoc() {}
    virtual void deviceAbortDoc() {}
    // The paper a device starts on, without a setting reaching the device.
    void startOnPaper(std::optional<PaperSize> paper) { paper_ = paper; }

  private:
    double currentX_ = 0.0;
    double currentY_ = 0.0;
    Pen pen_;
    FontSize font_;
    Colour colour_;
    std::optional<PaperSize> paper_ = PaperSize::Letter;
};

}  // namespace quorvel
