// The design's undo history and whether it holds changes that are not saved.
#pragma once

#include <QObject>
#include <QUndoStack>
#include <optional>

#include "document/arching_document.h"

namespace quorvel {

class DesignHistory final : public QObject {
    Q_OBJECT

  public:
    explicit DesignHistory(ArchingDocument& doc, QObject* parent = nullptr);

    QUndoStack& stack() { return stack_; }

    // Makes whatever changed in the design since the last step one step named what ("Arch
    // Height (LC)", "Insert Extra Arch"); nothing when nothing changed.
    void commit(const QString& what);
    void undo();
    void redo();

    // The design as it stands is the one in a file (read, saved or written at Exit).
    void markSaved();
    // The design as it stands starts the history afresh (start-up).
    void startAfresh();
    bool modified() const { return modified_; }

  signals:
    void modifiedChanged(bool modified);

  private:
    friend class DesignStep;
    void restore(const DesignState& state);
    void updateModified();

    ArchingDocument& doc_;
    QUndoStack stack_;
    DesignState committed_;
    DesignState saved_;
    bool modified_ = false;
    std::optional<DocumentListener> listener_;
};

}  // namespace quorvel
