// The extra-arch dialog: the extra cross arch's values and the commands that insert and remove it.
#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "document/arching_document.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

class Dialogs;

class ExtraArchDialog final : public QWidget {
    Q_OBJECT

  public:
    ExtraArchDialog(ArchingDocument& doc, Dialogs& dialogs, QWidget* parent = nullptr);

    ExtraArchDialog(const ExtraArchDialog&) = delete;
    ExtraArchDialog& operator=(const ExtraArchDialog&) = delete;

  signals:
    // The extra row went into the table or out of it; what names the change.
    void designChanged(const QString& what);

  private:
    void buildFields();
    void buildButtons();
    void showDraft();
    void showButtonStates();
    void onDocumentChange(const DocumentChange& change);
    void insertArch();
    void removeArch();

    ArchingDocument& doc_;
    Dialogs& dialogs_;
    std::optional<DocumentListener> listener_;
    // Twips the value columns stand further apart than designed (see columnSpread).
    double spread_ = 0;
    QLineEdit* nameField_ = nullptr;
    // The value fields, position to shape factor, indexed by Column.
    std::array<QLineEdit*, kColumnCount> valueFields_{};
    QPushButton* removeButton_ = nullptr;
    QPushButton* insertButton_ = nullptr;
};

}  // namespace quorvel
