// The inside moved along the normal, on surfaces whose offsets are known exactly: a sphere, a
// cylinder and a flat plate.
#include "graduation/normal_offset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "graduation/graduated_plate.h"

namespace quorvel {
namespace {

constexpr double kRadius = 120.0;

double sphere(double r, double x, double y) {
    return std::sqrt(std::max(0.0, r * r - x * x - y * y));
}

SurfaceFunction constant(double t) {
    return [t](double, double) { return t; };
}

// Straight down would leave the inside at h - t; along the normal it is the smaller sphere.
TEST(NormalOffset, ASphereMovesInToTheSphereOfRadiusLessTheThickness) {
    const SurfaceFunction outside = [](double x, double y) { return sphere(kRadius, x, y); };
    for (double t : {2.5, 4.5}) {
        for (auto [x, y] : {std::pair{0.0, 0.0}, {30.0, 10.0}, {-45.0, 40.0}, {10.0, -70.0}}) {
            const auto in = offsetSurfaceAbove(outside, constant(t), x, y);
            ASSERT_TRUE(in.has_value());
            EXPECT_NEAR(in->z, sphere(kRadius - t, x, y), 0.001) << x << "," << y;
            EXPECT_NEAR(in->x, x, 1e-4);
            EXPECT_NEAR(in->y, y, 1e-4);
        }
    }
}

TEST(NormalOffset, ACylinderMovesInToTheCylinderOfRadiusLessTheThickness) {
    const SurfaceFunction outside = [](double, double y) { return sphere(kRadius, 0.0, y); };
    for (double y : {0.0, 25.0, -60.0, 90.0}) {
        const auto in = offsetSurfaceAbove(outside, constant(3.0), 17.0, y);
        ASSERT_TRUE(in.has_value());
        EXPECT_NEAR(in->z, sphere(kRadius - 3.0, 0.0, y), 0.001) << y;
    }
}

PlateShape disc(double radius, SurfaceFunction outside, double t, double ribBand) {
    PlateShape shape;
    shape.outside = std::move(outside);
    shape.thickness = constant(t);
    shape.inset = [radius](double x, double y) { return radius - std::hypot(x, y); };
    shape.halfWidth = [radius](double x) {
        return std::sqrt(std::max(0.0, radius * radius - x * x));
    };
    shape.xMin = -radius;
    shape.xMax = radius;
    shape.ribBand = ribBand;
    return shape;
}

TEST(PlateVolume, AFlatPlateOfOneThicknessIsItsAreaTimesTheThickness) {
    PlateShape slab;
    slab.outside = constant(5.0);
    slab.thickness = constant(2.0);
    slab.inset = [](double x, double y) { return std::min({x, 300.0 - x, 100.0 - std::abs(y)}); };
    slab.halfWidth = [](double) { return 100.0; };
    slab.xMin = 0.0;
    slab.xMax = 300.0;
    EXPECT_NEAR(plateVolume(slab), 300.0 * 200.0 * 2.0, 1e-6);
}

// The rib band: within it the inside is the rib plane, so the wall there is the whole height.
TEST(PlateVolume, TheRibBandIsSolidAndTheRestIsTheShell) {
    const double r = 80.0;
    const double height = 10.0;
    const double t = 3.0;
    const double band = 6.0;
    const auto flat = [height](double, double) { return height; };
    const double shell = std::numbers::pi * (r - band) * (r - band) * t;
    const double ring = std::numbers::pi * (r * r - (r - band) * (r - band)) * height;
    EXPECT_NEAR(plateVolume(disc(r, flat, t, band), 0.25), shell + ring, 0.002 * (shell + ring));
    const InsideSample onBand = insideAt(disc(r, flat, t, band), r - 3.0, 0.0);
    EXPECT_TRUE(onBand.onRibPlane);
    EXPECT_EQ(onBand.inside, 0.0);
    EXPECT_EQ(onBand.thickness, height);
}

// A cap of the sphere: the shell between two spheres, cut by the rib plane.
TEST(PlateVolume, ASphericalShellHasTheVolumeBetweenItsSpheres) {
    const double R = 200.0;
    const double rise = 20.0;  // the cap's height above the rib plane
    const double t = 4.0;
    const double a = std::sqrt(R * R - (R - rise) * (R - rise));  // the cap's rim
    const auto cap = [R, rise](double x, double y) { return sphere(R, x, y) - (R - rise); };
    // Cap volumes above the plane z = R - rise of spheres R and R - t.
    const auto capVolume = [](double radius, double h) {
        return std::numbers::pi * h * h * (3 * radius - h) / 3.0;
    };
    const double exact = capVolume(R, rise) - capVolume(R - t, rise - t);
    EXPECT_NEAR(plateVolume(disc(a, cap, t, 0.0), 0.25), exact, 0.002 * exact);
}

}  // namespace
}  // namespace quorvel
