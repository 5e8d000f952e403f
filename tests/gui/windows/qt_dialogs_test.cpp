// The file dialog's filter texts.
#include "windows/qt_dialogs.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(QtDialogs, FiltersNameTheirPatternOnce) {
    const std::vector<FileFilter> filters{
        {"All Files (*.*)", "*.*"}, {"Arching files(*.arh)", "*.arh"}, {"Batch Files", "*.bat"}};
    EXPECT_EQ(fileDialogFilters(filters),
              (QStringList{"All Files (*.*)", "Arching files(*.arh)", "Batch Files (*.bat)"}));
}

}  // namespace
}  // namespace quorvel
