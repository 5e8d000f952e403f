// The note in the top border of each Print frame: how many sheets its Print will use on the
// paper the printer dialog opens on (the one chosen last, the system's default paper until
// then), so that a maker knows before printing how much paper to load.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

#include "document/arching_document.h"
#include "ports/dialogs.h"

class QLabel;

namespace quorvel {

class CaptionFrame;

class PrintSheetCounts final : public QObject {
    Q_OBJECT

  public:
    // The notes go into the two frames as their children; they count again whenever the
    // document changes.
    PrintSheetCounts(ArchingDocument& doc, const Dialogs& dialogs, CaptionFrame& crossFrame,
                     CaptionFrame& longFrame, QObject* parent = nullptr);
    ~PrintSheetCounts() override;

    // Counts now: after a printer dialog, whose paper may have changed.
    void refresh();

  private:
    // What a stopped Print says in its frame: nothing, or that the plate is too long.
    enum class Stopped { Silent, TooLong };
    void show(QLabel& note, CaptionFrame& frame, std::optional<int> sheets, Stopped stopped,
              const PrinterSheet& sheet);

    ArchingDocument& doc_;
    const Dialogs& dialogs_;
    CaptionFrame& crossFrame_;
    CaptionFrame& longFrame_;
    QLabel* crossNote_;
    QLabel* longNote_;
    std::unique_ptr<DrawingSurface> metrics_;
    // Changes come in bursts (a file read sets every field, a maker types a number): they are
    // counted once, after the burst.
    QTimer pending_;
    std::optional<DocumentListener> listener_;
};

}  // namespace quorvel
