/*
 * Checks the distance from a point to a ray's line and the crossing of a ray with a triangle. The
 * triangle tests share one right triangle in the plane z = 0 and pass the same output vector to
 * every call. On a miss that vector tells two cases apart: the plane was crossed beside the
 * triangle, or it was not reached at all.
 */
#include "brask/extensions/RayExtensions.h"

#include <gtest/gtest.h>

namespace {

using brask::RayExtensions;
using engine::Ray;
using engine::Vector3;

TEST(RayExtensionsTest, DistanceToPointIsMeasuredFromTheRaysLine) {
    const Ray ray{{1, 1, 0}, {1, 0, 0}};
    EXPECT_FLOAT_EQ(RayExtensions::DistanceToPoint(ray, {5, 4, 0}), 3);
    // This point lies behind the origin, yet the result is 2, its offset in z from the line, and
    // not the longer way to the origin.
    EXPECT_FLOAT_EQ(RayExtensions::DistanceToPoint(ray, {-5, 1, 2}), 2);
    EXPECT_FLOAT_EQ(RayExtensions::DistanceToPoint(ray, {7, 1, 0}), 0);
}

class IntersectsTriangleTest : public ::testing::Test {
protected:
    bool Intersects(Ray ray) {
        return RayExtensions::IntersectsTriangle(ray, tri0, tri1, tri2, intersection);
    }

    const Vector3 tri0{0, 0, 0};
    const Vector3 tri1{1, 0, 0};
    const Vector3 tri2{0, 1, 0};
    // Starts at a value that no test expects, so a call that leaves it unwritten is noticed.
    Vector3 intersection{9, 9, 9};
};

TEST_F(IntersectsTriangleTest, RaysThroughTheTriangleHitItWhereTheyCrossItsPlane) {
    // The cases cover both faces, a direction of length 2, a slanted ray, a corner and the middle
    // of the long edge, so the border counts as part of the triangle.
    const struct {
        Ray ray;
        Vector3 hit;
    } cases[] = {
        {{{0.25f, 0.25f, 5}, {0, 0, -1}}, {0.25f, 0.25f, 0}},
        {{{0.25f, 0.25f, -5}, {0, 0, 2}}, {0.25f, 0.25f, 0}},
        {{{0, 0, 1}, {0.25f, 0.5f, -1}}, {0.25f, 0.5f, 0}},
        {{{0, 0, 3}, {0, 0, -1}}, {0, 0, 0}},
        {{{0.5f, 0.5f, 3}, {0, 0, -1}}, {0.5f, 0.5f, 0}},
    };
    for (const auto& [ray, hit] : cases) {
        EXPECT_TRUE(Intersects(ray)) << hit.x << ", " << hit.y;
        EXPECT_EQ(intersection, hit);
    }
}

TEST_F(IntersectsTriangleTest, RaysBesideTheTriangleMissButStillGiveThePlanePoint) {
    for (const Vector3 beside : {Vector3{-0.1f, 0.5f, 0}, Vector3{0.5f, -0.1f, 0},
                                 Vector3{0.6f, 0.6f, 0}, Vector3{1.1f, 0, 0}}) {
        // The ray drops straight down from 4 above the point, so it crosses the plane at that very
        // point. For (0.6, 0.6) the sum 1.2 is over 1, just past the slanted edge.
        EXPECT_FALSE(Intersects({beside + Vector3{0, 0, 4}, {0, 0, -1}}))
            << beside.x << ", " << beside.y;
        EXPECT_EQ(intersection, beside);
    }
}

TEST_F(IntersectsTriangleTest, TriangleBehindTheOriginIsMissed) {
    EXPECT_FALSE(Intersects({{0.25f, 0.25f, -5}, {0, 0, -1}}));
    EXPECT_EQ(intersection, Vector3::Zero());
}

TEST_F(IntersectsTriangleTest, RayAlongThePlaneIsMissed) {
    EXPECT_FALSE(Intersects({{-1, 0.25f, 1}, {1, 0, 0}}));
    EXPECT_EQ(intersection, Vector3::Zero());
}

TEST(RayExtensionsTest, DegenerateTrianglesAreNeverHit) {
    // The ray passes through (0.5, 0, 0), which lies on both collapsed triangles below, so only
    // their missing area can make it miss.
    const Ray ray{{0.5f, 0, 5}, {0, 0, -1}};
    Vector3 intersection{9, 9, 9};
    EXPECT_FALSE(
        RayExtensions::IntersectsTriangle(ray, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, intersection));
    EXPECT_EQ(intersection, Vector3::Zero());
    EXPECT_FALSE(RayExtensions::IntersectsTriangle(ray, {0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 0},
                                                   intersection));
}

}  // namespace
