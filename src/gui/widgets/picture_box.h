// A picture box that keeps what is drawn on it in a persistent image and repaints from it.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "ports/drawing_surface.h"

namespace quorvel {

class PictureSurface;

// A picture box that keeps what is drawn on it in a persistent image and repaints from it.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    DrawingSurface& surface();  // draws into the persistent image, millimetres at the screen's dpi
    const QImage& image()
        const;     // the persistent image, the widget's size (what bitmap export saves)
    void clear();  // Cls: erase the image

    // The colour of erased parts: the window background unless set.
    QColor backgroundColour() const;
    void setBackgroundColour(const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    friend class PictureSurface;
    // Makes the image the widget's size, keeping its drawing. A hidden widget gets no resize
    // events, so the image also follows the size whenever it is asked for.
    void fitImage() const;
    double dpi() const;

    mutable QImage image_;
    // The drawing as it was before the box shrank below it; empty while the image holds it all.
    mutable QImage uncropped_;
    std::unique_ptr<PictureSurface> surface_;
    QColor background_;
    bool backgroundSet_ = false;
};

}  // namespace quorvel
