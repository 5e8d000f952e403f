// Undo steps as the design before and after them, and the saved design they are compared with.
#include "windows/design_history.h"

#include <QUndoCommand>

namespace quorvel {

class DesignStep final : public QUndoCommand {
  public:
    DesignStep(DesignHistory& history, DesignState before, DesignState after, const QString& what)
        : QUndoCommand(what),
          history_(history),
          before_(std::move(before)),
          after_(std::move(after)) {}

    // The change is already in the design when the step is pushed.
    void redo() override {
        if (pushed_) {
            history_.restore(after_);
        }
        pushed_ = true;
    }
    void undo() override { history_.restore(before_); }

  private:
    DesignHistory& history_;
    DesignState before_;
    DesignState after_;
    bool pushed_ = false;
};

DesignHistory::DesignHistory(ArchingDocument& doc, QObject* parent)
    : QObject(parent), doc_(doc), committed_(doc.design()), saved_(committed_) {
    listener_.emplace(doc_, [this](const DocumentChange&) { updateModified(); });
}

void DesignHistory::commit(const QString& what) {
    DesignState now = doc_.design();
    if (now == committed_) {
        return;
    }
    DesignState before = std::exchange(committed_, now);
    stack_.push(new DesignStep(*this, std::move(before), std::move(now), what));
}

void DesignHistory::undo() {
    // A change not yet made a step (a field still being typed in) is undone first.
    commit(QStringLiteral("Edit"));
    stack_.undo();
}

void DesignHistory::redo() {
    // A change not yet made a step ends what there was to redo, as any new change does.
    commit(QStringLiteral("Edit"));
    stack_.redo();
}

void DesignHistory::restore(const DesignState& state) {
    committed_ = state;
    doc_.restoreDesign(state);
    updateModified();
}

void DesignHistory::markSaved() {
    saved_ = doc_.design();
    updateModified();
}

void DesignHistory::startAfresh() {
    stack_.clear();
    committed_ = doc_.design();
    markSaved();
}

void DesignHistory::updateModified() {
    const bool modified = doc_.design() != saved_;
    if (modified != modified_) {
        modified_ = modified;
        emit modifiedChanged(modified_);
    }
}

}  // namespace quorvel
