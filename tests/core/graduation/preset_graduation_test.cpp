// Every preset carries its instrument's graduation, and every one hollows its plate without a
// message: a preset that stopped the graduation would fail the maker on the first try.
#include <gtest/gtest.h>

#include "graduation/graduated_design.h"
#include "presets/preset_catalogue.h"
#include "presets/preset_loading.h"

namespace quorvel {
namespace {

TEST(PresetGraduation, EveryPresetHollowsItsPlateAsItsKindAndWood) {
    const CatalogueRead read = readPresetCatalogue({QUORVEL_SOURCE_RESOURCES});
    ASSERT_TRUE(read.catalogue.has_value()) << read.message;
    for (const Preset& preset : read.catalogue->presets) {
        ArchingDocument doc;
        ASSERT_TRUE(loadPreset(doc, *read.catalogue, preset).filled()) << preset.id;
        const Graduation& g = doc.graduation();
        EXPECT_EQ(g.kind, preset.plate == "back" ? PlateKind::Back : PlateKind::Top) << preset.id;
        EXPECT_EQ(g.density, preset.plate == "back" ? kMapleDensity : kSpruceDensity) << preset.id;
        const GraduationBuild built = buildGraduatedDesign(doc, g);
        EXPECT_TRUE(built.design.has_value()) << preset.id << ": " << built.message;
    }
}

TEST(PresetGraduation, AViolaCarriesTheViolaTableNotTheViolins) {
    const CatalogueRead read = readPresetCatalogue({QUORVEL_SOURCE_RESOURCES});
    ASSERT_TRUE(read.catalogue.has_value());
    const Preset* preset = read.catalogue->find("viola-large-back");
    ASSERT_NE(preset, nullptr);
    const Graduation g = presetGraduation(*read.catalogue, *preset);
    EXPECT_EQ(g.target(Zone::Centre), 5.0);
    EXPECT_EQ(g.target(Zone::Bouts), 3.0);
    EXPECT_EQ(g.target(Zone::Fluting), 2.5);
}

}  // namespace
}  // namespace quorvel
