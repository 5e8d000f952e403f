// Cost of one cross-arch Draw with its pixels: the worked example into a 1600 x 1000 picture.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "crossarch/cross_arch_commands.h"
#include "ports/headless_dialogs.h"
#include "support/worked_example_design.h"
#include "surfaces/paint_surface.h"

namespace quorvel {
namespace {

constexpr int kPictureWidth = 1600;
constexpr int kPictureHeight = 1000;
constexpr double kScreenDpi = 96.0;

// Text measures and fonts need a GUI application; the offscreen one needs no display.
void ensureGuiApplication() {
    if (QGuiApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    static int argc = 1;
    static char name[] = "quorvel_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

// The whole Draw, clear included, as the window's picture does it: an RGB image at 96 dpi.
void BM_DrawCrossArchesPicture1600x1000(benchmark::State& state) {
    ensureGuiApplication();
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    doc.setCrossArchMode(state.range(0) == 0 ? CrossArchMode::Full : CrossArchMode::Half);

    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(kScreenDpi / kMmPerInch * 1000.0));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    PaintSurface picture(&image, kPictureWidth / kScreenDpi * kMmPerInch,
                         kPictureHeight / kScreenDpi * kMmPerInch);
    HeadlessDialogs dialogs;
    const std::function<void()> noEvents;
    if (drawCrossArches(doc, picture, dialogs, noEvents) != CommandOutcome::Completed) {
        state.SkipWithError("the Draw stopped with a message instead of drawing");
        return;
    }

    for (auto _ : state) {
        benchmark::DoNotOptimize(drawCrossArches(doc, picture, dialogs, noEvents));
    }
    picture.endPainting();
}
BENCHMARK(BM_DrawCrossArchesPicture1600x1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
