// The default-options dialog: the printer line width and the arching-files folder, edited in place.
#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;

namespace quorvel {

class ArchingDocument;
struct DocumentChange;

class OptionsDialog final : public QWidget {
    Q_OBJECT

  public:
    explicit OptionsDialog(ArchingDocument& doc, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    OptionsDialog(const OptionsDialog&) = delete;
    OptionsDialog& operator=(const OptionsDialog&) = delete;

    // Selects the list item at index (0 for "1") as a user's choice would; other indices are
    // ignored.
    void selectLineWidthIndex(int index);

  private:
    void buildLineWidthList();
    void buildDirectoryFrame();
    void buildCloseButton();
    void onListSelection();
    void showLineWidth();
    void onDocumentChange(const DocumentChange& change);

    ArchingDocument& doc_;
    int listenerId_ = 0;
    QListWidget* list_ = nullptr;
    QLineEdit* dirField_ = nullptr;
};

}  // namespace quorvel
