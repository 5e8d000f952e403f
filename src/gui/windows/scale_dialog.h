// Tools > Scale Design...: the three factors (or the plate length wanted), every value the
// scaling changes before and after, and the design changed only on OK.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "document/arching_document.h"
#include "presets/design_scaling.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace quorvel {

class ScaleDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit ScaleDialog(ArchingDocument& doc, QWidget* parent = nullptr);

    // The factors the fields give, or why they cannot be used.
    struct Reading {
        std::optional<ScaleFactors> factors;
        std::string refusal;
    };
    Reading reading() const;

    // OK: the design scaled by the fields' factors; nothing while they are refused.
    void accept() override;

  private:
    void buildControls();
    QLineEdit* addFactorField(const char* name, const QString& caption, const QString& start);
    void showValues();

    ArchingDocument& doc_;
    QLineEdit* length_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    QLineEdit* wantedLength_ = nullptr;
    QTableWidget* values_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* ok_ = nullptr;
    QFormLayout* form_ = nullptr;
};

}  // namespace quorvel
