#include <fmt/format.h>

#include "engine/Input/Input.h"
#include "engine/Physics/Collider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Application.h"
#include "game/shooter/Player/BrackwaterCamera.h"
#include "game/shooter/Player/CameraSeeThrough.h"
#include "game/shooter/Player/CustomExtensions.h"
#include "tests/game/shooter/PlayerTest.h"

using namespace engine;
using namespace Brackwater;

class ThirdPersonCameraTest : public PlayerTest {
protected:
    static BrackwaterCamera& rig() { return get<BrackwaterCamera>("CameraRig"); }
    static float pitch() { return CustomExtensions::WrapAngle(rig().pivot->localEulerAngles().x); }
    static Vec3 place() { return rig().cameraContainer->localPosition(); }
};

TEST_F(ThirdPersonCameraTest, StopsAtThePitchLimitsOfTheStance) {
    rig().playerCameraSettings = {};
    for (const float lowest : {70, 55}) {
        for (const auto& [look, limit] : {std::pair{5.0f, -30.0f}, std::pair{-5.0f, lowest}}) {
            InputController::VerticalRotation = look;
            run(1.2s);
            EXPECT_NEAR(pitch(), limit, 0.2f);
        }
        Events::CrouchRequested.Call();
    }
}

TEST_F(ThirdPersonCameraTest, TurnsThePlayerInTheSameFrameUntilItDies) {
    InputController::HorizontalRotation = 40;
    runFrames();
    EXPECT_NEAR(player().transform().eulerAngles().y, 40, 0.01f);

    player().Die();
    Events::PlayerAimDeactivated.Call();
    runFrames(3);
    EXPECT_NEAR(rig().transform().eulerAngles().y, 40, 0.01f);
}

TEST_F(ThirdPersonCameraTest, TheSameMouseMotionTurnsTheSameAngleAtAnyFrameRate) {
    get<PermanentMobileInput>("Permanent").setEnabled(true);
    run(0.2s);
    ASSERT_TRUE(Input::isCursorLocked());
    // The motion of each frame, as the mouse moves on between frames: the same 240 pixels to the right and 60 up.
    const auto turn = [](double frameSeconds, int frames) {
        const float startYaw = rig().transform().eulerAngles().y;
        const float startPitch = pitch();
        for (int frame = 0; frame < frames; ++frame) {
            InputFeed::moveMouseBy(Vec2(240, 60) / static_cast<float>(frames));
            Application::runFrame(frameSeconds);
        }
        run(1.5s);
        return Vec2(CustomExtensions::WrapAngle(rig().transform().eulerAngles().y - startYaw), startPitch - pitch());
    };

    const Vec2 first = turn(1.0 / 60, 1);
    EXPECT_GT(first.x, 10);
    EXPECT_GT(first.y, 3);
    for (const auto& [frameSeconds, frames] : {std::pair{1.0 / 144, 48}, std::pair{1.0 / 60, 20},
                                               std::pair{1.0 / 20, 7}, std::pair{1.0 / 8, 3}, std::pair{0.3, 2}}) {
        const Vec2 angle = turn(frameSeconds, frames);
        EXPECT_NEAR(angle.x, first.x, 0.01f) << frames << " frames of " << frameSeconds << " s";
        EXPECT_NEAR(angle.y, first.y, 0.05f) << frames << " frames of " << frameSeconds << " s";
        // Back down, so that the pitch stays clear of its limits.
        InputFeed::moveMouseBy({0, -60});
        run(1.5s);
    }
}

TEST_F(ThirdPersonCameraTest, StaysInFrontOfAWallAndReturns) {
    const Vec3 usual = place();
    // Under a roof, which leaves it no way up over the wall.
    spawn("{layer: Earth, position: [0, 3.4, 0], BoxCollider: {size: [10, 0.2, 10]}}");
    SceneObject& wall = spawn("{layer: Earth, position: [0, 2, -2], BoxCollider: {size: [10, 10, 1]}}");
    runFrames();
    // As far in front of the wall as the corners of the near plane reach, and a tenth more, so that none cuts it.
    const Camera& camera = *Camera::main();
    const float halfHeight = camera.nearClip * std::tan(camera.fieldOfView / 2 * degreesToRadians);
    const float corner = Vec3(halfHeight * camera.aspect(), halfHeight, camera.nearClip).length();
    EXPECT_NEAR(camera.transform().position().z, -1.5f + 1.1f * corner, 0.01f);
    // Over the shoulder, on the line of its own view: the crosshair stays on what it was on.
    EXPECT_NEAR(place().x, usual.x, 0.01f) << "keeps its offset over the shoulder";
    EXPECT_NEAR(place().y, usual.y, 0.01f) << "keeps its height over the pivot";

    destroyNow(wall);
    run(0.2s);
    EXPECT_TRUE(isNear(place(), usual));
}

TEST_F(ThirdPersonCameraTest, RisesUpAWallAtHisBackAndLooksDownAtHimWhole) {
    // A wall an arm's length behind him, with the sky over it. Held in front of it, the camera would stand so near his
    // head that his figure would fade out of its way; it rises up the wall over his shoulder instead and looks down at
    // him, far enough off that he stays whole, with a foe that claws at him from a step ahead in the picture too. It
    // comes down behind him again, looking level, once the wall is gone.
    const Vec3 usual = place();
    SceneObject& wall = spawn("{layer: Earth, position: [0, 2, -1.5], BoxCollider: {size: [10, 4, 1]}}");
    run(1s);
    const Transform& eye = Camera::main()->transform();
    const Vec3 head = rig().pivot->position();
    EXPECT_GT(eye.position().y - head.y, 1.5f) << "risen up the wall";
    EXPECT_GT(eye.position().z, -1) << "in front of the wall";
    EXPECT_LT(eye.forward().y, -0.5f) << "looks down at him";
    EXPECT_FLOAT_EQ(object("Player/player").getComponent<Renderer>()->shownShare, 1);
    for (const auto& [what, point] :
         {std::pair{"his head", head},
          std::pair{"a foe a step ahead", player().transform().pointToWorld({0, 1.2f, 1})}}) {
        const Vec3 seen = Camera::main()->worldToViewport(point);
        EXPECT_GT(seen.z, 0) << what;
        EXPECT_TRUE(seen.x > 0.2f && seen.x < 0.8f && seen.y > 0.1f && seen.y < 0.9f)
            << what << " at " << seen.x << ", " << seen.y;
    }

    destroyNow(wall);
    run(1s);
    EXPECT_TRUE(isNear(place(), usual));
    EXPECT_NEAR(eye.forward().y, rig().pivot->forward().y, 1e-4f) << "looks level";
}

TEST_F(ThirdPersonCameraTest, RisesOverTheHeadWhereACornerLeavesNoRoomBesideIt) {
    // Under a roof, a wall close at his right shoulder and one at his back: the camera comes in behind his head, and
    // rises to look over it rather than into the back of it.
    spawn("{layer: Earth, position: [0, 3.4, 0], BoxCollider: {size: [10, 0.2, 10]}}");
    spawn("{layer: Earth, position: [0.75, 2, 0], BoxCollider: {size: [1, 4, 4]}}");
    spawn("{layer: Earth, position: [0, 2, -1.3], BoxCollider: {size: [4, 4, 1]}}");
    run(0.5s);
    const Vec3 camera = rig().pivot->pointToLocal(Camera::main()->transform().position());
    EXPECT_LT(camera.x, 0.2f) << "no room beside the head";
    EXPECT_GT(camera.y, 0.3f) << "risen over the head, from 0.15 m over the pivot at rest";
}

TEST_F(ThirdPersonCameraTest, PassesThroughAPillarButNotAWallOrWhatItLooksOver) {
    // The way back from the shoulder, 4 m long, and what stands across it.
    const Vec3 from(0, 1.6f, 0);
    const Vec3 to(0, 1.6f, -4);
    struct Case {
        const char* what;
        const char* solid;
        bool passed;
    };
    for (const auto& [what, solid, passed] :
         {Case{"a crane's leg", "{layer: Earth, position: [0.3, 10, -2], BoxCollider: {size: [1.1, 20, 1.1]}}", true},
          Case{"a wall reaching past one side",
               "{layer: Earth, position: [0.6, 2, -2], BoxCollider: {size: [2.4, 4, 0.6]}}", false},
          Case{"a drum that it looks over",
               "{layer: Earth, position: [0, 1.25, -2], BoxCollider: {size: [1.8, 2.5, 1.8]}}", false},
          Case{"a piece of a wall beside the next",
               "{layer: Earth, position: [0.3, 10, -2], BoxCollider: {size: [1.1, 20, 0.3]}, "
               "children: {Next: {layer: Earth, position: [1.2, 0, 0], BoxCollider: {size: [1.1, 20, 0.3]}}}}",
               false},
          Case{"a leg that the way ends in",
               "{layer: Earth, position: [0, 10, -4], BoxCollider: {size: [1.1, 20, 1.1]}}", false}}) {
        SceneObject& object = spawn(solid);
        runFrames();
        const Ref<Collider> collider = object.getComponent<Collider>();
        ASSERT_TRUE(collider) << what;
        EXPECT_EQ(isPillarAcross(*collider, from, to, LayerMask::all), passed) << what;
        destroyNow(object);
    }
}

TEST_F(ThirdPersonCameraTest, LooksThroughASlimBoardAcrossAFrameAsThroughAPost) {
    struct Case {
        const char* what;
        const char* solid;
        bool slender;
    };
    for (const auto& [what, solid, slender] :
         {Case{"a post", "{layer: Earth, position: [0, 1.5, -2], BoxCollider: {size: [0.2, 3, 0.2]}}", true},
          Case{"a tower's brace",
               "{layer: Earth, position: [0, 3.4, -2], rotation: [-4, 0, 41], BoxCollider: {size: [0.2, 6, 0.08]}}",
               true},
          Case{"a board that lies more than it stands",
               "{layer: Earth, position: [0, 3.4, -2], rotation: [0, 0, 60], BoxCollider: {size: [0.2, 6, 0.08]}}",
               false},
          Case{"a plank as wide as a door",
               "{layer: Earth, position: [0, 3.4, -2], rotation: [0, 0, 41], BoxCollider: {size: [0.9, 6, 0.08]}}",
               false},
          Case{"a short board",
               "{layer: Earth, position: [0, 1, -2], rotation: [0, 0, 41], BoxCollider: {size: [0.2, 2, 0.08]}}",
               false}}) {
        SceneObject& object = spawn(solid);
        runFrames();
        const Ref<Collider> collider = object.getComponent<Collider>();
        ASSERT_TRUE(collider) << what;
        EXPECT_EQ(isSlenderScenery(*collider), slender) << what;
        destroyNow(object);
    }
}

TEST_F(ThirdPersonCameraTest, LooksBackThroughAShopsWallOnlyWhereItIsNoThickerThanAWall) {
    // A shop's wall from its door rightwards, outer face at z = -2, under a roof over the room. The line from him
    // inside out to the camera crosses the wall at a slant, through its faces or in through its end at the door and out
    // through its face, as it passes the pier beside a door.
    struct Case {
        const char* what;
        float thickness;
        float slant;
        bool throughEnd;
        bool awningOverCamera;
        bool passed;
    };
    for (const auto& [what, thickness, slant, throughEnd, awningOverCamera, passed] :
         {Case{"a wall straight through", 0.3f, 0, false, false, true},
          Case{"a wall at a slant", 0.3f, 40, false, false, true},
          Case{"the pier beside the door", 0.3f, 30, true, false, true},
          Case{"under an awning over the camera", 0.3f, 30, true, true, true},
          Case{"a thick wall straight through", 0.8f, 0, false, false, false},
          Case{"a thick wall at a slant", 0.8f, 30, false, false, false},
          Case{"a thick wall in through its end", 0.8f, 30, true, false, false}}) {
        SceneObject& room = spawn(fmt::format(
            "{{layer: Earth, position: [103.15, 2, {}], BoxCollider: {{size: [5.7, 4, {}]}},"
            " children: {{Roof: {{layer: Earth, position: [-3.15, 2.5, {}], BoxCollider: {{size: [12, 1, 8]}}}}}}}}",
            -2 + thickness / 2, thickness, 4 - thickness / 2));
        SceneObject* awning = awningOverCamera
                                  ? &spawn("{layer: Earth, position: [103, 3, -4], BoxCollider: {size: [6, 0.1, 3]}}")
                                  : nullptr;
        runFrames();
        const float radians = slant * degreesToRadians;
        const Vec3 out(std::sin(radians), 0, -std::cos(radians));
        // Where the line goes into the wall: a little inside its inner face, at its end or in the middle of it.
        const Vec3 entry = throughEnd ? Vec3(100.3f, 1.6f, -2 + thickness - 0.05f) : Vec3(102, 1.6f, -2 + thickness);
        const Vec3 player = entry - out * 0.5f;
        const Vec3 camera = entry + out * 3.5f;
        EXPECT_EQ(isRoomWallAcross(*room.getComponent<Collider>(), player, camera, LayerMask::all), passed) << what;
        destroyNow(room);
        if (awning) destroyNow(*awning);
    }
}

TEST_F(ThirdPersonCameraTest, ZoomsToTheScopeAndComesBackBesideAWall) {
    const Vec3 usual = place();
    spawn("{layer: Earth, position: [2, 2, 0], BoxCollider: {size: [1, 10, 20]}}");
    Events::AimActivateRequested.Call();
    run(0.2s);
    EXPECT_EQ(Camera::main()->fieldOfView, weapon().ScopeSettings.FieldOfView);
    EXPECT_TRUE(isNear(place(), weapon().ScopeSettings.CameraPosition->localPosition()));

    Events::JumpRequested.Call();
    run(1s);
    EXPECT_NEAR(Camera::main()->fieldOfView, rig().playerCameraSettings.normalFieldOfView, 0.01f);
    EXPECT_TRUE(isNear(place(), usual));
}

TEST_F(ThirdPersonCameraTest, KicksForEveryShotAndSettlesBackButShakesOnlyOnceAtATime) {
    weapon().MinDeviationAlongY = weapon().MaxDeviationAlongY = 2;
    weapon().DeviationAlongX = 0;
    weapon().CameraShakeForce = 3;
    weapon().ShootFrequency = 1;
    const float before = pitch();
    const auto roll = [] { return std::abs(deltaAngle(0, rig().cameraTransform->localEulerAngles().z)); };

    Events::PlayerFire.Call();
    run(0.05s);
    const float oneKick = before - pitch();
    Events::PlayerFire.Call();
    run(0.05s);
    EXPECT_GT(before - pitch(), oneKick + 0.5f) << "the second shot kicks again";
    run(0.4s);
    EXPECT_NEAR(roll(), 3, 0.05f);
    run(0.55s);
    EXPECT_NEAR(roll(), 0, 0.01f);
    run(1s);
    EXPECT_NEAR(pitch(), before, 0.05f) << "back on the aim";
}

TEST_F(ThirdPersonCameraTest, DrawsBackForAVehicleAndRestoresThePivot) {
    const Vec3 standing = rig().pivot->localPosition();
    rig().vehicleCameraSettings.wallLayers = LayerMask::none;
    Events::PlayerGetInVehicle.Call();
    run(1s);
    EXPECT_TRUE(isNear(place(), {0, 0, -8}, 0.01f));
    EXPECT_FALSE(shown("AssaultRifle"));

    Events::PlayerGetOutVehicle.Call();
    EXPECT_EQ(rig().pivot->localPosition(), standing);
    EXPECT_TRUE(shown("AssaultRifle"));
}

TEST(WrapAngle, FoldsOnlyAboveHalfATurn) {
    for (const auto& [angle, wrapped] :
         {std::pair{350, -10}, {-30, -30}, {720, 0}, {181, -179}, {180, 180}, {-200, -200}})
        EXPECT_EQ(CustomExtensions::WrapAngle(static_cast<float>(angle)), wrapped);
}

TEST_F(ThirdPersonCameraTest, TakesThePlayersOwnBodyOutOfThePictureWhileItStandsInItAndThinsItCloseToTheHead) {
    // Put in the belly; a hand's breadth behind his cap and an arm's length behind the back, where walls would have
    // pulled it in; and where it normally follows. The rig, with the player at rest, holds it there. An arm's length
    // off, at the wide view of a camera pulled in, a faint figure is left, so that he still sees where he stands, but
    // one that hides little of the view; at his cap, where even that would be a cap across the lower half of the view,
    // none, and none an arm's length off at the narrow view, where it would be a wall of faint figure over much of it.
    Transform& eye = Camera::main()->transform();
    const Ref<Renderer> body = object("Player/player").getComponent<Renderer>();
    ASSERT_TRUE(body);
    struct Case {
        const char* where;
        Vec3 place;
        float fieldOfView;
        float shown;
    };
    const float wide = rig().playerCameraSettings.pulledInFieldOfView;
    for (const auto& [where, place, fieldOfView, shown] :
         {Case{"in the belly", Vec3(0, 0.9f, 0), wide, 0},
          Case{"a hand's breadth behind his cap", Vec3(0.3f, 1.8f, -0.6f), wide, 0},
          Case{"an arm's length behind, widened", Vec3(0.5f, 1.7f, -1.2f), wide, 0.35f},
          Case{"an arm's length behind, narrow", Vec3(0.5f, 1.7f, -1.2f), 60, 0},
          Case{"at its distance", Vec3(0.85f, 1.6f, -3.7f), 60, 1}}) {
        rig().playerCameraSettings.normalFieldOfView = fieldOfView;
        Camera::main()->fieldOfView = fieldOfView;
        eye.setPosition(player().transform().pointToWorld(place));
        run(0.5s);
        EXPECT_FLOAT_EQ(body->shownShare, shown) << where;
        // The flash at his gun's muzzle stays whole, or his shots would go unseen while he is out of the picture.
        const auto flashes = player().transform().getComponentsInChildren<ParticleSystem>();
        ASSERT_FALSE(flashes.empty());
        for (const Ref<ParticleSystem>& flash : flashes)
            EXPECT_FLOAT_EQ(flash->shownShare, 1) << where << ": " << flash->object().name();
    }
}
