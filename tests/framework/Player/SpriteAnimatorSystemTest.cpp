/*
 * Checks how a character switches between its 3D body and a flat sprite, and how the sprite
 * follows the camera and the player's input. The fixture registers an animator graph, spawns a
 * character that uses it for both views, and hands the controller its camera objects. The tests
 * then switch the view, steer by overriding the input, or set the controller's values directly,
 * run frames and read the sprite's transform and flags. The last test calls a static function and
 * does not depend on the scene's state.
 */
#include "engine/Animation/Animator.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Player/cameraControllerManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/spriteAnimatorSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::Recorder;

// Used by the body's animator and the sprite's alike, so both offer the same parameters whichever
// view is active.
constexpr const char* standing = R"(
type: AnimatorGraph
floats: {Forward: 0, Turn: 0, "Air Speed Y": 0, "Camera Angle": 0}
bools: [OnGround, Grounded, Moving, Jump, Run]
clips: [{name: Stand, loop: true, length: 1}]
layers: [{states: [{name: Idle, clip: Stand}]}]
)";

/// A character on the ground with a 3D body and a sprite child twice as wide as it is tall; the camera stands 10 m
/// to the south of it.
class SpriteAnimatorSystemTest : public EngineTest {
protected:
    SpriteAnimatorSystemTest() {
        // Has to come before the spawn, since the scene refers to the graph by this name.
        ContentFiles::provide("standing.yaml", standing);
        spawnFromText(R"(
objects:
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}
  Rig: {position: [0, 1, -10], cameraControllerManager: }
  Log: {Recorder: }
  Hero:
    Rigidbody: {mass: 70, useGravity: false, freezeRotation: true}
    CapsuleCollider: {height: 1.8, radius: 0.4}
    Animator: {graph: standing.yaml}
    playerInputManager: {playerControllerManager: .}
    playerController: {playerInput: ., rayDistance: 1.1, characterMeshObject: Hero/Body}
    spriteAnimatorSystem:
      mainPlayerController: .
      mainCameraTransform: Rig
      mainAnimator: .
      mainSpriteAnimator: Hero/Sprite
      spriteObject: Hero/Sprite
      spriteTransform: Hero/Sprite
      movementLastDirection: Hero/Heading
      adjustSpriteToRotationToCameraDirection: true
      eventOnSpriteEnabled: {Log.note: sprite}
      eventOnSpriteDisabled: {Log.note: body}
    children:
      Body: {}
      Heading: {}
      Sprite: {active: false, scale: [2, 1, 1], Animator: {graph: standing.yaml}}
)");
        controller = findComponent<playerController>();
        controller->layer = LayerMask::of(Layers::standard);
        controller->playerCameraManager = findComponent<cameraControllerManager>();
        controller->playerCameraTransform = findObject("Rig")->transform();
        sprite = findComponent<spriteAnimatorSystem>();
        // Lets the components start with the references set above before a test switches the view.
        runFrames(2);
    }

    // Goes through the player's input, so the controller moves the character as it would for a
    // real stick.
    void steer(Vec2 axes) { controller->getPlayerInput()->overrideInputValues(axes, true); }
    Transform& spriteTransform() const { return *sprite->spriteTransform; }
    List<std::string>& heard() const { return findComponent<Recorder>()->heard; }

    Ref<playerController> controller;
    Ref<spriteAnimatorSystem> sprite;
};

TEST_F(SpriteAnimatorSystemTest, SwitchingTheViewSwapsBodyAndSpriteOnce) {
    sprite->setSpriteAnimatorActiveState(true);
    // The repeat must change nothing: one event in the list below, not two.
    sprite->setSpriteAnimatorActiveState(true);
    EXPECT_EQ(heard(), (List<std::string>{"sprite"}));
    EXPECT_TRUE(findObject("Hero/Sprite")->active());
    EXPECT_FALSE(findObject("Hero", Inactive::Include)->getComponent<Animator>()->enabled());
    EXPECT_TRUE(findObject("Hero/Sprite")->getComponent<Animator>()->enabled());
    EXPECT_FALSE(findObject("Hero/Body", Inactive::Include)->active());
    EXPECT_FALSE(controller->useRootMotionActive);

    sprite->setSpriteAnimatorActiveState(false);
    EXPECT_EQ(heard(), (List<std::string>{"sprite", "body"}));
    EXPECT_FALSE(findObject("Hero/Sprite", Inactive::Include)->active());
    EXPECT_TRUE(findObject("Hero/Body")->active());
    EXPECT_TRUE(controller->useRootMotionActive);

    // With the system switched off as a whole, a request for the sprite is refused.
    sprite->spriteAnimatorEnabled = false;
    sprite->setSpriteAnimatorActiveState(true);
    EXPECT_FALSE(sprite->spriteAnimatorActive);
}

TEST_F(SpriteAnimatorSystemTest, TheSpriteFacesTheCameraAndMirrorsOnlyOnAChangeOfSide) {
    findObject("Rig")->transform().setPosition({-10, 1, 0});
    sprite->setSpriteAnimatorActiveState(true);
    runFrames(1);
    // From the west the camera looks along +x, a yaw of 90 degrees, and the sprite turns the same
    // way so that it stands flat in the view.
    EXPECT_NEAR(spriteTransform().eulerAngles().y, 90, 0.01f);

    steer({1, 0});
    runFrames(2);
    EXPECT_EQ(spriteTransform().localScale(), Vec3(2, 1, 1));
    // An odd width as a marker: mirroring anew in each frame would bring it back to 2.
    spriteTransform().setLocalScale({5, 1, 1});
    runFrames(2);
    EXPECT_EQ(spriteTransform().localScale(), Vec3(5, 1, 1)) << "holding right mirrors once";

    steer({-1, 0});
    runFrames(2);
    // -2 and not -5: the mirrored width is taken from the sprite's original scale, not from the
    // current one.
    EXPECT_EQ(spriteTransform().localScale(), Vec3(-2, 1, 1));
    EXPECT_TRUE(sprite->playerIsMoving);
    EXPECT_TRUE(findObject("Hero/Sprite")->getComponent<Animator>()->getBool("Moving"));
    EXPECT_EQ(sprite->currentCameraAngleValue, 2) << "walking across the view of a camera to the west";
}

// The controller stands still here, so that it keeps the ground, velocity and jump input set by the test.
TEST_F(SpriteAnimatorSystemTest, TheJumpFlagLastsHalfASecondOnTheGroundAndItsDurationInTheAir) {
    sprite->setSpriteAnimatorActiveState(true);
    controller->setEnabled(false);
    const auto jump = [&](bool onGround, float upwards) {
        controller->setPlayerOnGroundState(onGround);
        controller->setCurrentVelocityValue({0, upwards, 0});
        controller->jumpInput = true;
        runFrames(1);
        controller->jumpInput = false;
        runFrames(1);
    };

    jump(true, 0);
    EXPECT_TRUE(sprite->jumpActive);
    // With the two frames of the jump, about 0.43 s have passed; the next 0.1 s carry it past the
    // half second.
    run(0.4s);
    EXPECT_TRUE(sprite->jumpActive);
    run(0.1s);
    EXPECT_FALSE(sprite->jumpActive) << "a jump that landed at once";

    jump(false, 3);
    // About 0.93 s after the press the flag still holds, and at about 1.03 s it is gone: in the
    // air it lasts roughly twice as long as on the ground.
    run(0.9s);
    EXPECT_TRUE(sprite->jumpActive) << "a jump still rising";
    run(0.1s);
    EXPECT_FALSE(sprite->jumpActive);
}

// The sign does not matter, as -45 gives the same as 45. The limits 30, 60 and 150 already belong
// to the higher value, while 29.9 and 149.9 still give the lower one.
TEST_F(SpriteAnimatorSystemTest, TheCameraAngleFallsIntoFourClosedRanges) {
    struct Case {
        float angle;
        int value;
    };
    for (const Case c : {Case{0, 0}, Case{29.9f, 0}, Case{30, 1}, Case{45, 1}, Case{-45, 1}, Case{60, 2}, Case{120, 2},
                         Case{149.9f, 2}, Case{150, 3}, Case{170, 3}}) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(spriteAnimatorSystem::cameraAngleValue(c.angle), c.value);
    }
}

}  // namespace
}  // namespace Velmora
