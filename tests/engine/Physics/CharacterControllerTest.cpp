/*
 * Sends a character through small scenes of boxes and meshes and checks where it ends up and what
 * it touched. character() sets a walker of 0.3 m radius on the ground, then walk() or move()
 * pushes it along, one call for each frame. The scenes need no physics steps, since a move has its
 * full effect before it returns. Expected places leave a gap of 0.02 to the ground and to walls.
 */
#include "engine/Physics/CharacterController.h"

#include "tests/engine/Physics/Private/PhysicsTest.h"

namespace engine {
namespace {

class CharacterControllerTest : public PhysicsTest {
protected:
    /// Its position is that of its feet.
    static CharacterController& character(Vec3 position = {}) {
        CharacterController& controller = place<CharacterController>(position, "Character");
        controller.setRadius(0.3f);
        controller.setHeight(1.8f);
        controller.setCenter({0, 0.9f, 0});
        // Sets it down on the ground, so that a test starts with a standing character.
        controller.move(Vec3::down * 0.1f);
        return controller;
    }
    /// Pressed to the ground, as games do it.
    static Vec3 walk(CharacterController& controller, Vec3 stride, int frames) {
        while (frames-- > 0) controller.move(stride + Vec3::down * 0.16f);
        return controller.transform().position();
    }
};

TEST_F(CharacterControllerTest, WalksOntoLowLedgesOnly) {
    for (const bool asMesh : {false, true}) {
        for (const float stride : {0.01f, 0.1f}) {
            for (const float height : {0.05f, 0.28f, 0.36f}) {
                SCOPED_TRACE(fmt::format("mesh {}, stride {}, height {}", asMesh, stride, height));
                restart();
                meshFloor();
                // The ledge is 10 m deep round z = 6, so its front face stands at z = 1.
                mesh({0, height / 2, 6}, Primitive::Cube, !asMesh).transform().setLocalScale({10, height, 10});
                CharacterController& walker = character();
                // Three metres either way, in about 300 short strides or 30 long ones: the climb
                // must not depend on the stride.
                const Vec3 end = walk(walker, {0, 0, stride}, toInt(3 / stride));
                // The lower two ledges are mounted and the walk goes on to z = 3. At 0.36 it ends
                // before the face, at 1 - 0.3 (radius) - 0.02 (gap) = 0.68.
                EXPECT_TRUE(isNear(end, height < 0.3f ? Vec3{0, height + 0.02f, 3} : Vec3{0, 0.02f, 0.68f}, 0.11f));
                EXPECT_TRUE(walker.isGrounded());
            }
        }
    }
}

TEST_F(CharacterControllerTest, ClimbsAndStandsOnGentleSlopesButNotSteepOnes) {
    for (const float degrees : {40.0f, 55.0f}) {
        restart();
        floor();
        // The negative turn about x makes the plate rise towards +z, the way the character walks.
        box({0, 0, 2}, {10, 0.01f, 30}).transform().setEulerAngles({-degrees, 0, 0});
        CharacterController& walker = character();
        const Vec3 end = walk(walker, {0, 0, 0.05f}, 100);
        if (degrees < 45)
            EXPECT_NEAR(end.z, 5, 0.05f);
        else
            EXPECT_LT(end.y, 0.05f);
        // Pressed down for 200 frames without a stride, it must not creep downhill.
        EXPECT_TRUE(isNear(walk(walker, {}, 200), end));
    }
}

TEST_F(CharacterControllerTest, SlidesAlongWallsAndLeavesCornersAgain) {
    floor();
    // The walls lean 15 degrees towards each other and form a funnel that narrows along +z.
    for (const float side : {-1.0f, 1.0f})
        box({side, 1, 5}, {0.02f, 2, 10}).transform().setEulerAngles({0, -15 * side, 0});
    CharacterController& walker = character({1, 0, 0});
    const Vec3 wedged = walk(walker, {0, 0, 0.1f}, 150);
    // At z = 7.45 a wall is 1 - 2.45 * tan(15°) = 0.34 from the middle, or 0.33 square to its
    // face: radius 0.3, gap 0.02 and half the wall's thickness, 0.01.
    EXPECT_TRUE(isNear(wedged, {0, 0.02f, 7.45f}, 0.05f));
    EXPECT_TRUE(walker.touched().sides);
    EXPECT_TRUE(isNear(walk(walker, {0, 0, 0.1f}, 1), wedged));
    EXPECT_NEAR(walk(walker, {0, 0, -0.1f}, 10).z, wedged.z - 1, 0.01f);
}

// Walking into something at a slant carries the character along it and round its edges, whatever its shape: a flat
// face, a corner, a round pillar, a car's hull with its wheels standing out, a locked body held still.
TEST_F(CharacterControllerTest, SlidesAlongWhatItWalksIntoAtASlant) {
    const struct {
        const char* name;
        std::function<void()> build;
    } cases[] = {
        {"a wall",
         [] {
             box({0, 1, 2}, {20, 2, 1});
         }},
        {"a corner",
         [] {
             box({1.5f, 1, 2}, {2, 2, 1});
         }},
        {"a crate held still",
         [] {
             bodyOn(box({1.2f, 0.5f, 2})).setKinematic(true);
         }},
        {"a round pillar",
         [] {
             mesh({0.4f, 1, 2}, Primitive::Cylinder, true).transform().setLocalScale({0.8f, 1, 0.8f});
         }},
        {"a convex block",
         [] {
             mesh({2, 1, 2}, Primitive::Cube, true).transform().setLocalScale({3, 2, 1});
         }},
        {"a hull with its wheels",
         [] {
             mesh({2, 0.8f, 2.2f}, Primitive::Cube, true).transform().setLocalScale({4, 1.2f, 1.6f});
             for (const float x : {0.8f, 3.2f}) box({x, 0.45f, 1.6f}, {0.9f, 0.9f, 0.4f}).setMeetsOnlyMovers(true);
         }},
    };
    for (const auto& [name, build] : cases) {
        SCOPED_TRACE(name);
        restart();
        floor();
        build();
        CharacterController& walker = character({-1.5f, 0, 0});
        // Forward and to the right: half again as fast into it as along it.
        const Vec3 end = walk(walker, Vec3(0.04f, 0, 0.06f), 100);
        // Unhindered it would get 4 m along, to x = 2.5; sliding must keep at least 3 m of that.
        EXPECT_GT(end.x, 1.5f) << toText(end);
    }
}

TEST_F(CharacterControllerTest, StopsAtCeilingsAndThinWallsAndReportsThem) {
    floor();
    box({0, 3, 0}, {2, 0.02f, 2}, "Ceiling");
    box({0, 1, 30}, {10, 10, 0.02f}, "Wall");
    box({0, 1, 10}).setTrigger(true);
    CharacterController& walker = character();
    // A collider carried by the walker itself must neither stop it nor be reported.
    place<BoxCollider>({0, 1, 0.5f}, "Held", walker.transform());
    std::string hits;
    // The listener writes into hits, which is declared before it and so outlives it.
    const Connection listener =
        CharacterController::anyHit.connect([&](const ControllerHit& hit) { hits += hit.collider->object().name(); });
    // Each of these moves is far longer than the obstacle is thick, so checking just the end of
    // the move would miss it.
    EXPECT_TRUE(walker.move({0, 50, 0}).above);
    EXPECT_FALSE(walker.isGrounded());
    EXPECT_TRUE(walker.move({0, 0, 500}).sides);
    EXPECT_TRUE(walker.move({0, -500, 0}).below);
    EXPECT_TRUE(isNear(walker.transform().position(), {0, 0.02f, 29.67f}, 0.01f));
    EXPECT_EQ(hits, "CeilingWallFloor");
}

TEST_F(CharacterControllerTest, RidesMovingGroundAndIsPushedOutOfWhatMovesIntoIt) {
    BoxCollider& lift = box({0, -0.5f, 0}, {4, 1, 4});
    CharacterController& rider = character();
    for (int frame = 0; frame < 50; ++frame) {
        lift.transform().translate({0.1f, 0.05f, 0});
        walk(rider, {}, 1);
    }
    // 50 frames carry the lift by 5 and 2.5, and the rider with it although it takes no stride.
    EXPECT_TRUE(isNear(rider.transform().position(), {5, 2.52f, 0}, 0.01f));
    // The box's near face is at 5.1, inside the rider, which has to give way to 5.1 - 0.3 - 0.02 =
    // 4.78.
    box({5.6f, 3.5f, 0});
    EXPECT_NEAR(walk(rider, {}, 1).x, 4.78f, 0.01f);
}

TEST_F(CharacterControllerTest, FitsOnTheGroundAndOnAKerbButNotInABoxOrUnderALowRoof) {
    floor();
    box({4, 0.1f, 0}, {2, 0.2f, 2}, "Kerb");
    box({8, 1, 0}, {2, 2, 2}, "Block");
    box({12, 1.5f, 0}, {2, 0.2f, 2}, "Low Roof");
    Rigidbody& crateBody = crate({16, 0.5f, 0});
    CharacterController& walker = character();

    EXPECT_TRUE(walker.fitsAt({0, 0, 0}));
    EXPECT_TRUE(walker.fitsAt({4, 0.2f, 0}));
    EXPECT_FALSE(walker.fitsAt({8, 0, 0}));
    EXPECT_FALSE(walker.fitsAt({12, 0, 0}));
    EXPECT_FALSE(walker.fitsAt({16, 0, 0}));
    // The same place is free once the crate that fills it is left out of account.
    EXPECT_TRUE(walker.fitsAt({16, 0, 0}, &crateBody.transform()));
}

TEST_F(CharacterControllerTest, FindsTheNearestFreePlaceOnTheGroundRoundABlockedOne) {
    floor();
    box({0, 1, 0}, {1.4f, 2, 1.4f}, "Block");
    CharacterController& walker = character({20, 0, 0});

    EXPECT_EQ(walker.nearestFreePlace({20, 0, 0}), std::optional<Vec3>(Vec3{20, 0, 0}));
    const std::optional<Vec3> beside = walker.nearestFreePlace({0, 0, 0});
    ASSERT_TRUE(beside.has_value());
    // Half the block and the radius make 0.7 + 0.3 = 1.
    EXPECT_TRUE(isNear(*beside, {0, 0, 1}, 0.01f));

    // The slab reaches 15 m to each side, well beyond the search distance of 3.
    box({0, 3, 0}, {30, 6, 30}, "Slab");
    EXPECT_FALSE(walker.nearestFreePlace({0, 0, 0}, 3).has_value());
}

}  // namespace
}  // namespace engine
