#include <gtest/gtest.h>

#include "engine/Physics/Private/Gap.h"

namespace engine::simulation {
namespace {

// Contacts ask how far the corners of a shape stand from a box or a round on a short way of their own; it must give
// the distance of the general one to the last bit, or resting shapes would come to rest elsewhere.
TEST(GapTest, APointsDistanceToABoxOrARoundIsTheGeneralGapsDistance) {
    Shape turned = Shape::box({3, -1, 2}, {0.5f, 1, 2}, Quat::euler(10, 35, -20));
    Shape rounded = turned;
    rounded.radius = 0.1f;
    const Shape upright = Shape::box({}, {1, 1, 1});
    const Shape capsule = Shape::round({0.2f, 0.5f, -0.1f}, Quat::euler(0, 30, 70) * Vec3{0, 0.6f, 0}, 0.3f);
    const Shape sphere = Shape::round({1, 0.3f, -0.2f}, {}, 0.5f);
    const Vec3 points[] = {
        {},  // The middle.
        {3, -1, 2},
        {3.1f, -0.5f, 2.5f},  // Inside, off the middle.
        {1, 0, 0},  // On a face.
        {1, 1, 1},  // On a corner.
        {1.000001f, 0.3f, -0.2f},  // Closer than the two can tell a way apart.
        {-0.999999f, 0.3f, -0.2f},
        {1.000005f, 1.000005f, 0.5f},
        {2, 0.5f, 0},  // Off a face, an edge and a corner.
        {2, 2, 0},
        {-2, -3, 4},
        {3, 5, 2},
        {-0.0f, 0, -0.0f},
    };
    for (const Shape& shape : {turned, rounded, upright, capsule, sphere}) {
        for (const Vec3 point : points) {
            SCOPED_TRACE(testing::Message() << point.x << " " << point.y << " " << point.z);
            EXPECT_EQ(distanceBetween(point, shape), gapBetween(Shape::point(point), shape).distance);
        }
    }
}

}  // namespace
}  // namespace engine::simulation
