// The drawing operations every picture, printer page and file goes through, in millimetres.
#pragma once

#include <string>

namespace quorvel {

inline constexpr double kMmPerInch = 25.4;

// The pen and text rules live here, once; a device only draws segments and texts where it is
// told. Coordinates are millimetres of the surface, origin top-left, y downward.
class DrawingSurface {
  public:
    virtual ~DrawingSurface() = default;
    DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // 6 = millimetres, the only unit the program uses.
    void setScaleMode(int mode);
    double scaleWidth() const { return deviceWidth(); }
    double scaleHeight() const { return deviceHeight(); }

    // Erase the surface; the pen returns to (0, 0).
    void cls();
    // Segment in the current colour and width; the pen ends at (x2, y2).
    void line(double x1, double y1, double x2, double y2);
    // Segment from the pen; successive calls make a polyline.
    void lineTo(double x2, double y2);
    // Text with its top-left corner at the pen, then the line ends: x = 0, y one line lower.
    void print(const std::string& text);
    // Width of the text in the current font, in millimetres.
    double textWidth(const std::string& text) const { return measureText(text, fontSize_); }

    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // Line width in device pixels (printer dots on paper).
    void setDrawWidth(int pixels);
    int drawWidth() const { return drawWidth_; }
    void setFontSize(double points);
    double fontSize() const { return fontSize_; }
    // Sixteen-colour index; 0 is black.
    void setForeColor(int colorIndex);
    int foreColor() const { return foreColor_; }

    // Printer extras; pictures accept and ignore them.
    // 1 portrait, 2 landscape.
    void setOrientation(int orientation);
    // 1 = letter.
    void setPaperSize(int paperCode);
    // 1 = monochrome.
    void setColorMode(int mode);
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
    // A setting changed (pen width, font size, colour, orientation, paper, colour mode,
    // scale mode): the device applies it. The name is that of the operation.
    virtual void deviceSetting(const char* name, double value) = 0;
    virtual void deviceEndDoc() {}
    virtual void deviceAbortDoc() {}

  private:
    double currentX_ = 0.0;
    double currentY_ = 0.0;
    int drawWidth_ = 1;
    double fontSize_ = 8.25;
    int foreColor_ = 0;
};

}  // namespace quorvel
