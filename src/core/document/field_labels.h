// The captions of the document's values, for messages and listings.
#pragma once

#include "document/arching_document.h"

namespace quorvel {

// "Arch Pos", "Arch Height", ... "Shape factor": the table's column headings.
const char* columnHeading(Column column) noexcept;
// The caption of the field's label in the main window or the options dialog.
const char* fieldLabel(Field field) noexcept;
// The extra-arch dialog's captions: "Arch Position", ..., "Edge Rise", "Shape factor".
const char* draftLabel(Column column) noexcept;
inline constexpr const char* kDraftNameLabel = "Extra Arch Name";

// What a value means and its unit, as a field's tooltip says it: "Overall height of the cross
// arch, mm". Empty for a field without a meaning to tell (the title, the folder).
const char* columnMeaning(Column column) noexcept;
const char* fieldMeaning(Field field) noexcept;

}  // namespace quorvel
