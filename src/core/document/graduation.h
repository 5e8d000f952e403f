// A plate's graduation: what it is (a top or a back), its wood's density, and the thicknesses
// the maker hollows it to, zone by zone. It lives in a file of its own beside the design; the
// arching file never holds it.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace quorvel {

enum class PlateKind { Top, Back };

// The zones as makers name them, in the order files and dialogs list them.
enum class Zone { Centre, Bouts, CBout, Fluting, Edge };
inline constexpr std::array kZones{Zone::Centre, Zone::Bouts, Zone::CBout, Zone::Fluting,
                                   Zone::Edge};

struct Graduation {
    PlateKind kind = PlateKind::Top;
    double density = 0.40;  // g/cm3
    // Target thickness in mm, indexed by Zone.
    std::array<double, kZones.size()> targets{};
    // The band inside the outline where the plate sits on the ribs: flat inside.
    double ribBand = 6.0;

    double target(Zone z) const { return targets[static_cast<std::size_t>(z)]; }
    double& target(Zone z) { return targets[static_cast<std::size_t>(z)]; }
    bool operator==(const Graduation&) const = default;
};

inline constexpr double kSpruceDensity = 0.40;
inline constexpr double kMapleDensity = 0.60;
inline constexpr double kMinDensity = 0.1;
inline constexpr double kMaxDensity = 1.5;
inline constexpr double kMinRibBand = 0.0;
inline constexpr double kMaxRibBand = 30.0;

// A 4/4 violin's published targets: a belly of spruce, a back of maple.
Graduation defaultGraduation(PlateKind kind);

// "Centre", "Bouts", "C-bout", "Fluting", "Edge".
const char* zoneName(Zone z);
// The zone's name as the help and the messages say it ("the centre (soundpost)").
const char* zoneDescription(Zone z);
const char* plateKindName(PlateKind kind);  // "Top" or "Back"

// Why the graduation cannot be used, naming the zone or the value; none when it can.
// `heightAt(zone)` is the outside height at that zone's centre, which no thickness may reach.
std::optional<std::string> checkGraduation(const Graduation& g,
                                           const std::array<double, kZones.size()>& heightAt);
// The checks that need no plate: positive targets, density and rib band in range.
std::optional<std::string> checkGraduationValues(const Graduation& g);

}  // namespace quorvel
