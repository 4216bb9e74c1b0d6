#include "game/ConstructObjects/DrawnPick.h"

#include "engine/Content/Content.h"
#include "engine/Scene/Scene.h"
#include "tests/Support/EngineTest.h"

using namespace engine;
using namespace Quillmark;

namespace {

/// A unit cube drawn 2 m wide, turned and lifted, as a child of the object that is asked about; nothing collides.
class DrawnPickTest : public EngineTest {
protected:
    DrawnPickTest() {
        thing = spawnFromText(
            "position: [0, 0, 10]\nchildren:\n  Look: {position: [0, 1, 0], rotation: [0, 45, 0],"
            " scale: 2, MeshRenderer: {mesh: cube}}");
        runFrames();
    }

    Ref<SceneObject> thing;
};

TEST_F(DrawnPickTest, MeetsThePictureWhereTheRayFirstEntersIt) {
    // Turned by 45 degrees, its nearest edge stands a half-diagonal of 2 m before its middle; 0.2 m beside that edge a
    // face is met 0.2 m later.
    const float halfDiagonal = std::sqrt(2.0f);
    const std::optional<float> along = distanceToDrawn(*thing, {{0.2f, 1, 0}, Vec3::forward});
    ASSERT_TRUE(along.has_value());
    EXPECT_NEAR(*along, 10 - halfDiagonal + 0.2f, 1e-3f);

    EXPECT_FALSE(distanceToDrawn(*thing, {{0, 2.2f, 0}, Vec3::forward}));
    EXPECT_FALSE(distanceToDrawn(*thing, {{0, 1, 0}, Vec3::back}));
    // From inside, the far side is met.
    EXPECT_NEAR(distanceToDrawn(*thing, {{0, 1, 10.2f}, Vec3::right}).value_or(0), halfDiagonal - 0.2f, 1e-3f);
}

TEST_F(DrawnPickTest, TellsInsideFromBesideAndBelow) {
    struct Case {
        Vec3 point;
        bool inside;
        bool withinMargin;
    };
    const Case cases[] = {
        {{0, 1, 10}, true, true},
        {{1.3f, 1, 10}, true, true},  // in the corner that the turn brings out to the side
        {{0.742f, 1, 9.258f}, false, true},  // 5 cm outside a face
        {{0, -0.1f, 10}, false, true},  // on the ground just below it
        {{0, -0.5f, 10}, false, false},
        {{3, 1, 10}, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.point.x << ", " << each.point.y << ", " << each.point.z);
        EXPECT_EQ(isInsideDrawn(*thing, each.point), each.inside);
        EXPECT_EQ(isWithinDrawn(*thing, each.point, 0.15f), each.withinMargin);
    }
}

TEST_F(DrawnPickTest, IgnoresWhatIsNotShown) {
    thing->transform().find("Look")->object().setActive(false);
    EXPECT_FALSE(distanceToDrawn(*thing, {{0, 1, 0}, Vec3::forward}));
    EXPECT_FALSE(isInsideDrawn(*thing, {0, 1, 10}));
}

}  // namespace
