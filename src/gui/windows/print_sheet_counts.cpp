// Counting each Print's sheets as the design changes, and showing the counts in the frames.
#include "windows/print_sheet_counts.h"

#include <QLabel>
#include <exception>

#include "crossarch/cross_arch_commands.h"
#include "longarch/long_arch_commands.h"
#include "paper/sheet_tally.h"
#include "surfaces/paint_surface.h"
#include "widgets/caption_frame.h"

namespace quorvel {

namespace {

// A count takes a few printed pages' worth of planning: while the maker types, it waits for a
// pause rather than counting every keystroke.
constexpr int kSettleMs = 150;

// The frame is the label's parent and so deletes it; the pointer kept by PrintSheetCounts owns
// nothing. The note stays hidden until show() finds a text that fits.
QLabel* addNote(CaptionFrame& frame, const char* name) {
    auto* note = new QLabel(&frame);
    note->setObjectName(QString::fromLatin1(name));
    note->setAlignment(Qt::AlignCenter);
    // The note stands over the border line as the caption does.
    note->setAutoFillBackground(true);
    note->hide();
    return note;
}

// Runs the print command against the measuring surface. A std::exception from it becomes nullopt,
// which show() takes as a stopped Print, so a design that cannot be printed never breaks the
// window's own updating. A result above kMostSheetsCounted means "more than that many", not an
// exact count.
std::optional<int> countSheets(const std::function<CommandOutcome(Dialogs&)>& print,
                               const DrawingSurface& metrics, const PrinterSheet& sheet) {
    try {
        return countPrintedSheets(print, metrics, sheet, kMostSheetsCounted);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

PrintSheetCounts::PrintSheetCounts(ArchingDocument& doc, const Dialogs& dialogs,
                                   CaptionFrame& crossFrame, CaptionFrame& longFrame,
                                   QObject* parent)
    : QObject(parent),
      doc_(doc),
      dialogs_(dialogs),
      crossFrame_(crossFrame),
      longFrame_(longFrame),
      crossNote_(addNote(crossFrame, "CrossArchSheets")),
      longNote_(addNote(longFrame, "LongArchSheets")),
      metrics_(makePageMetrics()) {
    pending_.setSingleShot(true);
    pending_.setInterval(kSettleMs);
    connect(&pending_, &QTimer::timeout, this, &PrintSheetCounts::refresh);
    // Starting a running QTimer begins its wait again, so changes at 0, 100 and 200 ms lead to one
    // count at 350 ms. The first count is put off the same way by the start below, until the event
    // loop runs.
    listener_.emplace(doc_, [this](const DocumentChange&) { pending_.start(); });
    pending_.start();
}

PrintSheetCounts::~PrintSheetCounts() = default;

void PrintSheetCounts::refresh() {
    // A direct call already covers the changes still waiting, so the pending count is dropped
    // rather than repeated.
    pending_.stop();
    const auto opening = dialogs_.openingSheet();
    const PrinterSheet sheet = opening ? opening->sheet : sheetWithMargins(PaperSize::Letter);
    const auto cross =
        countSheets([this](Dialogs& d) { return printCrossArches(doc_, d); }, *metrics_, sheet);
    const auto along =
        countSheets([this](Dialogs& d) { return printLongArchCommand(doc_, d); }, *metrics_, sheet);
    // Only the long arch note puts a stopped count into words; a stopped cross arch count leaves
    // its frame without a note.
    show(*crossNote_, crossFrame_, cross, Stopped::Silent, sheet);
    show(*longNote_, longFrame_, along, Stopped::TooLong, sheet);
}

// Twelve sheets offer "12 sheets" and then "12"; a count over the limit offers the limit with a
// plus sign. A silent stop offers no text, so the loop is skipped and the note from the last count
// is hidden.
void PrintSheetCounts::show(QLabel& note, CaptionFrame& frame, std::optional<int> sheets,
                            Stopped stopped, const PrinterSheet& sheet) {
    const QString paper = QString::fromStdString(sheet.paperName);
    QStringList texts;  // the fullest first, then shorter ones for a narrow frame
    if (sheets && *sheets > kMostSheetsCounted) {
        texts << tr("%1+ sheets").arg(kMostSheetsCounted) << tr("%1+").arg(kMostSheetsCounted);
        note.setToolTip(
            tr("Print uses more than %1 sheets of %2").arg(kMostSheetsCounted).arg(paper));
    } else if (sheets) {
        texts << (*sheets == 1 ? tr("1 sheet") : tr("%1 sheets").arg(*sheets))
              << QString::number(*sheets);
        note.setToolTip(*sheets == 1 ? tr("Print uses 1 sheet of %1").arg(paper)
                                     : tr("Print uses %1 sheets of %2").arg(*sheets).arg(paper));
    } else if (stopped == Stopped::TooLong) {
        texts << tr("too long");
        note.setToolTip(tr("The plate is too long for %1 paper").arg(paper));
    }
    for (const QString& text : texts) {
        // The width is measured in the note's own font, and an empty rectangle means that this
        // text has no room, so the next shorter one is tried.
        const QRect place = frame.noteRect(note.fontMetrics().horizontalAdvance(text));
        if (!place.isEmpty()) {
            note.setText(text);
            note.setGeometry(place);
            note.show();
            return;
        }
    }
    note.hide();
}

}  // namespace quorvel
