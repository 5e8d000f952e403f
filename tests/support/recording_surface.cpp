// Test surface that records drawing calls.
#include "support/recording_surface.h"

namespace quorvel::test {

// Copies in call order. Setting calls are left out, so the result alone does not tell which pen a
// line was drawn with.
std::vector<RecordedCall> Recording::lines() const {
    std::vector<RecordedCall> out;
    for (const auto& c : calls) {
        if (c.op == RecordedCall::Op::Line) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<RecordedCall> Recording::texts() const {
    std::vector<RecordedCall> out;
    for (const auto& c : calls) {
        if (c.op == RecordedCall::Op::Text) {
            out.push_back(c);
        }
    }
    return out;
}

// Matches the whole text exactly and returns the first hit, or null. The pointer goes into calls,
// so drawing anything more may invalidate it.
const RecordedCall* Recording::findText(const std::string& text) const {
    for (const auto& c : calls) {
        if (c.op == RecordedCall::Op::Text && c.text == text) {
            return &c;
        }
    }
    return nullptr;
}

// An aborted document does not count as ended: AbortDoc is a separate op.
bool Recording::ended() const {
    for (const auto& c : calls) {
        if (c.op == RecordedCall::Op::EndDoc) {
            return true;
        }
    }
    return false;
}

std::vector<std::vector<RecordedCall>> Recording::sheets() const {
    // Starting with one sheet keeps back() valid before any new-page call. Line, NewPage, Line
    // gives two sheets of one call each; an empty recording gives one empty sheet.
    std::vector<std::vector<RecordedCall>> out(1);
    for (const auto& c : calls) {
        if (c.op == RecordedCall::Op::NewPage) {
            out.emplace_back();
        } else {
            out.back().push_back(c);
        }
    }
    return out;
}

namespace {

// Fields an op does not use keep their defaults. The setting variant then still holds a value,
// which is why settings() checks the op as well.
RecordedCall call(RecordedCall::Op op) {
    RecordedCall c{};
    c.op = op;
    return c;
}

}  // namespace

void RecordingSurface::deviceClear() {
    recording_->calls.push_back(call(RecordedCall::Op::Clear));
}

void RecordingSurface::deviceLine(double x1, double y1, double x2, double y2) {
    RecordedCall c = call(RecordedCall::Op::Line);
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    recording_->calls.push_back(c);
}

void RecordingSurface::deviceText(double x, double y, const std::string& text) {
    RecordedCall c = call(RecordedCall::Op::Text);
    c.x1 = x;
    c.y1 = y;
    c.text = text;
    // The size in force now is stored, so a later font change does not alter texts already
    // recorded.
    c.points = fontSize().points;
    recording_->calls.push_back(c);
}

double RecordingSurface::measureText(const std::string& text, double points) const {
    // size() counts bytes, so a two-byte UTF-8 letter measures as two characters. "Cello" at 10
    // points is 5 x 2 = 10 mm.
    return static_cast<double>(text.size()) * charWidth(points);
}

void RecordingSurface::deviceSetting(const Setting& changed) {
    RecordedCall c = call(RecordedCall::Op::Setting);
    c.setting = changed;
    recording_->calls.push_back(c);
}

void RecordingSurface::deviceNewPage() {
    recording_->calls.push_back(call(RecordedCall::Op::NewPage));
}

void RecordingSurface::deviceEndDoc() {
    recording_->calls.push_back(call(RecordedCall::Op::EndDoc));
}

void RecordingSurface::deviceAbortDoc() {
    recording_->calls.push_back(call(RecordedCall::Op::AbortDoc));
}

}  // namespace quorvel::test
