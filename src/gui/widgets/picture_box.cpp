// The picture box: a persistent image drawn on in millimetres and shown as the widget's face.
#include "widgets/picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "surfaces/paint_surface.h"

namespace quorvel {

// The surface of a picture box: each drawing also asks the widget to repaint.
class PictureSurface final : public PaintSurface {
  public:
    explicit PictureSurface(PictureBox& box) : PaintSurface(nullptr, 0.0, 0.0), box_(box) {}

  protected:
    void deviceClear() override {
        PaintSurface::deviceClear();
        box_.uncropped_ = QImage();
        box_.update();
    }
    void deviceLine(double x1, double y1, double x2, double y2) override {
        PaintSurface::deviceLine(x1, y1, x2, y2);
        box_.update();
    }
    void deviceText(double x, double y, const std::string& text) override {
        PaintSurface::deviceText(x, y, text);
        box_.update();
    }

  private:
    PictureBox& box_;
};

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), surface_(std::make_unique<PictureSurface>(*this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitImage();
}

PictureBox::~PictureBox() {
    // The painter must let go of the image before it goes.
    surface_->endPainting();
}

DrawingSurface& PictureBox::surface() {
    fitImage();
    return *surface_;
}

const QImage& PictureBox::image() const {
    fitImage();
    surface_->flushLines();
    return image_;
}

void PictureBox::clear() {
    surface_->cls();
}

QColor PictureBox::backgroundColour() const {
    // The system's window-background colour (white unless the desktop says otherwise).
    return backgroundSet_ ? background_ : palette().color(QPalette::Base);
}

void PictureBox::setBackgroundColour(const QColor& colour) {
    background_ = colour;
    backgroundSet_ = true;
    surface_->setBackground(colour);
}

double PictureBox::dpi() const {
    const int d = logicalDpiX();
    return d > 0 ? d : 96.0;
}

void PictureBox::fitImage() const {
    const QSize wanted(std::max(1, width()), std::max(1, height()));
    const double d = dpi();
    const QColor fill = backgroundColour();
    surface_->setBackground(fill);
    if (image_.size() == wanted && !image_.isNull()) {
        return;
    }
    surface_->endPainting();
    QImage grown(wanted, QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(d / kMmPerInch * 1000.0));
    grown.setDotsPerMeterX(dotsPerMeter);
    grown.setDotsPerMeterY(dotsPerMeter);
    grown.fill(fill);
    // What was drawn is kept whole however the box shrinks, so growing it again shows the parts
    // a smaller box had cut off.
    QImage whole = uncropped_.isNull() ? image_ : uncropped_;
    if (!uncropped_.isNull() && !image_.isNull()) {
        QPainter over(&whole);
        over.drawImage(QPoint(0, 0), image_);
    }
    if (!whole.isNull()) {
        QPainter copy(&grown);
        copy.drawImage(QPoint(0, 0), whole);
    }
    const bool covers = wanted.width() >= whole.width() && wanted.height() >= whole.height();
    uncropped_ = covers ? QImage() : std::move(whole);
    image_ = std::move(grown);
    surface_->setDevice(&image_, image_.width() / d * kMmPerInch, image_.height() / d * kMmPerInch);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    surface_->flushLines();
    QPainter painter(this);
    painter.fillRect(event->rect(), backgroundColour());
    painter.drawImage(QPoint(0, 0), image_);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitImage();
}

}  // namespace quorvel
