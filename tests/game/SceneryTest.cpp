#include "engine/Assets/Mesh.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/Player/CameraSeeThrough.h"
#include "tests/game/GameTest.h"

using namespace engine;

namespace {

struct Gateway {
    Vec3 middle;
    Vec3 across;
};

/// What the map at the top of a location's scenery promises.
struct Map {
    std::string location;
    List<Gateway> gateways;
    List<Vec3> nearSpots;
    List<Vec3> gatedSpots;
};

void PrintTo(const Map& map, std::ostream* stream) {
    *stream << map.location;
}

class SceneryTest : public GameTest, public testing::WithParamInterface<Map> {
protected:
    SceneryTest() {
        enterScene("Scenery", "include: [game/scenes/" + GetParam().location + "/scenery.parts.yaml]\nobjects: {}");
    }

    static bool canWalkTo(Vec3 spot) {
        const NavigationPath path = Navigation::findPath(Vec3::zero, spot);
        return path.status == PathStatus::Complete && distance(path.corners.back(), spot) < 0.5f;
    }

    static List<Vec3> allSpots() {
        List<Vec3> spots = GetParam().nearSpots;
        for (const Vec3 spot : GetParam().gatedSpots) spots.push_back(spot);
        return spots;
    }
};

TEST_P(SceneryTest, EverySpotCanBeWalkedToThroughGatewaysThatFitAGate) {
    for (const Vec3 spot : allSpots()) EXPECT_TRUE(canWalkTo(spot)) << testing::PrintToString(spot);

    for (const auto& [middle, across] : GetParam().gateways) {
        for (const Vec3 side : {across, -across}) {
            const auto pier = Physics::castRay(middle + Vec3::up, side);
            ASSERT_TRUE(pier);
            EXPECT_NEAR(pier->distance, 4, 0.01f);
        }
    }
}

TEST_P(SceneryTest, TheEdgesAndTheWallsBetweenAreasHaveNoGaps) {
    constexpr int fenceLayer = 16;
    constexpr float aboveTheRoofs = 40;
    const LayerMask fences = LayerMask::of(fenceLayer);

    for (const Vec3 spot : allSpots()) {
        for (float degrees = 0; degrees < 360; degrees += 0.25f) {
            const Vec3 outwards{std::sin(degrees * degreesToRadians), 0, std::cos(degrees * degreesToRadians)};
            const auto fence = Physics::castRay(spot.withY(aboveTheRoofs), outwards, infinity, fences);
            ASSERT_TRUE(fence) << testing::PrintToString(spot) << " towards " << degrees;
            EXPECT_TRUE(Physics::castRay(fence->point - outwards * 0.1f, Vec3::down)) << "No ground at the fence";
        }
    }
    for (const Vec3 spot : GetParam().gatedSpots)
        EXPECT_TRUE(Physics::castLine(Vec3::up * aboveTheRoofs, spot.withY(aboveTheRoofs), fences));
}

TEST_P(SceneryTest, EveryDrawnWallOfABuildingStopsAWalker) {
    // Points of the upright faces of each building's walls, at the height of a body, each tried from a little way off
    // the face, on either side since a wall is a thick box: something solid has to meet a walker there, or it can
    // walk into the wall and out of the room.
    constexpr float standOff = 0.3f;
    constexpr float lowest = 0.4f;
    constexpr float highest = 1.6f;
    constexpr int steps = 6;

    int faces = 0;
    for (const Ref<MeshRenderer> renderer : findComponents<MeshRenderer>()) {
        if (renderer->object().name() != "Walls" || !renderer->mesh()) continue;
        const Mesh& mesh = *renderer->mesh();
        const Transform& place = renderer->transform();
        for (std::size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
            const Vec3 a = place.pointToWorld(mesh.positions[mesh.indices[corner]]);
            const Vec3 b = place.pointToWorld(mesh.positions[mesh.indices[corner + 1]]);
            const Vec3 c = place.pointToWorld(mesh.positions[mesh.indices[corner + 2]]);
            const Vec3 normal = cross(b - a, c - a);
            if (normal.length() < 0.01f || std::abs(normal.normalized().y) > 0.1f) continue;
            ++faces;
            for (int u = 1; u < steps; ++u) {
                for (int v = 1; u + v < steps; ++v) {
                    const float s = static_cast<float>(u) / steps;
                    const float t = static_cast<float>(v) / steps;
                    const Vec3 point = a + (b - a) * s + (c - a) * t;
                    if (point.y < lowest || point.y > highest) continue;
                    const Vec3 front = normal.normalized();
                    // A face within a hull, such as a tower's recessed door, is as solid as the hull.
                    const bool met = Physics::castRay(point + front * standOff, -front, standOff * 1.5f) ||
                                     Physics::castRay(point - front * standOff, front, standOff * 1.5f) ||
                                     !Physics::overlapSphere(point + front * standOff, 0.01f).empty();
                    EXPECT_TRUE(met) << renderer->object().path() << " at " << testing::PrintToString(point);
                }
            }
        }
    }
    EXPECT_GT(faces, 0);
}

TEST_P(SceneryTest, EveryDoorOfABuildingStopsACar) {
    // A door is wider than a car: the box across it has to reach from pier to pier, and above a car's roll bar, or a
    // car driven at it ends up in the room or through the building.
    constexpr int earthLayer = 9;
    const int doorwayLayer = Layers::named("Doorway");
    constexpr float carHeight = 2.4f;
    int doors = 0;
    for (const Ref<Collider> collider : findComponents<Collider>()) {
        if (collider->object().name() != "Doorways") continue;
        ++doors;
        EXPECT_EQ(collider->object().layer(), doorwayLayer);
        EXPECT_FALSE(collider->isTrigger());
        const Bounds box = collider->bounds();
        EXPECT_GE(box.size().y, carHeight) << collider->object().path();
        const Vec3 along = box.extents.x > box.extents.z ? Vec3::right : Vec3::forward;
        const float halfWidth = std::max(box.extents.x, box.extents.z);
        for (const float height : {0.5f, 1.5f}) {
            for (const Vec3 side : {along, -along}) {
                const auto pier = Physics::castRay(box.center.withY(height), side, infinity, LayerMask::of(earthLayer));
                ASSERT_TRUE(pier) << collider->object().path();
                EXPECT_LE(pier->distance, halfWidth + 0.02f) << collider->object().path();
            }
        }
    }
    EXPECT_GT(doors, 0);
}

TEST_P(SceneryTest, WhatCollidesCollidesAsFarAsItIsDrawn) {
    // Every part of a building or a street prop that collides anywhere, such as an awning over a shop's door, a sign on
    // its front or the roof of a phone box, lies within a collider, or within the room that the camera keeps from
    // walls: a camera that keeps out of colliders so keeps out of what is drawn, and the picture never shows a thing
    // from inside. Decor collides nowhere and is only seen; posts, lamps and stems are seen through by the camera.
    constexpr float cameraRoom = 0.12f;
    // A hull is kept to fewer corners than its mesh has, and so lies a little inside a rock's bumps.
    constexpr float hullRoom = 0.3f;
    constexpr float lowest = 0.3f;
    constexpr float highest = 4.5f;
    constexpr int steps = 4;

    constexpr int fenceLayer = 16;
    // A tree or a parasol has a crown that the camera stands in and sees through; an edge, whose rocks and hedges
    // stand round a limit that nothing crosses, is no building.
    const auto isSeenThrough = [](const Collider& collider) {
        return collider.isTrigger() || collider.object().layer() == fenceLayer;
    };
    int parts = 0;
    for (const Ref<MeshRenderer> renderer : findComponents<MeshRenderer>()) {
        if (!renderer->mesh()) continue;
        Ref<Transform> piece = renderer->transform();
        while (piece && piece->getComponents<Collider>().empty()) piece = piece->parent();
        if (!piece) continue;
        const List<Ref<Collider>> colliders = piece->getComponentsInChildren<Collider>();
        if (std::ranges::any_of(colliders, [&](const Ref<Collider>& collider) { return isSeenThrough(*collider); }) ||
            std::ranges::all_of(colliders,
                                [](const Ref<Collider>& collider) { return Brackwater::isSlenderScenery(*collider); }))
            continue;
        ++parts;
        const bool hulled = std::ranges::any_of(colliders, [](const Ref<Collider>& collider) {
            const Ref<MeshCollider> mesh = collider.as<MeshCollider>();
            return mesh && mesh->isConvex();
        });
        const float room = hulled ? hullRoom : cameraRoom;
        const Mesh& mesh = *renderer->mesh();
        const Transform& place = renderer->transform();
        // The corners and points across each triangle, since a tall one has its corners above and below the band.
        for (std::size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
            const Vec3 a = place.pointToWorld(mesh.positions[mesh.indices[corner]]);
            const Vec3 b = place.pointToWorld(mesh.positions[mesh.indices[corner + 1]]);
            const Vec3 c = place.pointToWorld(mesh.positions[mesh.indices[corner + 2]]);
            for (int u = 0; u <= steps; ++u) {
                for (int v = 0; u + v <= steps; ++v) {
                    const Vec3 point = a + (b - a) * (float(u) / steps) + (c - a) * (float(v) / steps);
                    if (point.y < lowest || point.y > highest) continue;
                    EXPECT_FALSE(Physics::overlapSphere(point, room).empty())
                        << renderer->object().path() << " at " << testing::PrintToString(point);
                }
            }
        }
    }
    EXPECT_GT(parts, 0);
}

const Map maps[] = {
    {"town",
     {{{42, 0, -19}, Vec3::forward}, {{-22, 0, 58}, Vec3::right}},
     {{0, 0, 48}, {-49, 0, 14}, {34, 0, 47}, {-47, 0, -29}, {-34, 0, 23}, {27, 0, -34}},
     {{66, 0, 2}, {66, 0, -35}, {78, 0.2f, 48}, {4, 0, 66}, {74, 0, 74}, {44, 0, 97}, {-22, 0, 94}}},
    {"desert",
     {{{0, 0, 44}, Vec3::right}, {{40, 0, 0}, Vec3::forward}},
     {{25, 0, 16}, {18, 0, -27}, {-20, 0, -28}, {-17, 0, 29}, {-37, 0, 18}, {33, 6, 37}, {-41, 6, -37}, {33, 6, -37}},
     {{-30, 0, 94}, {-2, 0, 94}, {50, 0, 0}, {80, 0, -14}, {84, 5, 36}, {80, 1, 80}}},
    {"harbour",
     {{{-40, 0, -18}, Vec3::forward}, {{40, 0, -18}, Vec3::forward}},
     {{24, 0, 26}, {-22, 0, -50}, {22, 0, -50}, {0, 0, -50}},
     {{-65, 0, 2}, {-52, 0, 26}, {-76, 0, -50}, {-52, 3, -49}, {60, 0, -14}, {60, 0, 76}}},
};

INSTANTIATE_TEST_SUITE_P(Locations, SceneryTest, testing::ValuesIn(maps));

}  // namespace
