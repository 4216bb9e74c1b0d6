/*
 * Gives a hero a head tracker, offers it targets, walls and a camera aim, and measures where the
 * head bone points once the motion has settled. A target reaches the tracker through a trigger
 * sphere that the hero's capsule stands in, and then counts in lookTargetList. Being listed is not
 * enough: distance and, for Raycast targets, a clear line decide whether the head and body weights
 * rise. Without a target the camera can steer the look instead, either straight or mirrored when
 * it looks behind.
 */
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/AnimatorIK/headTrackTarget.h"
#include "tests/framework/Player/AnimatorIK/Biped.h"

namespace Velmora {
namespace {

using namespace engine;

// The only layer in the looker's obstacleLayer mask, so a wall has to be put on it to block the
// view.
constexpr int obstacles = 9;

class HeadTrackTest : public BipedTest {
protected:
    Ref<playerCamera> camera = SceneObject::create("Camera").addComponent<playerCamera>();
    IKSystem& ik = hero->addComponent<IKSystem>([&](IKSystem& hub) {
        hub.animator = animator;
        hub.playerControllerManager = controller;
    });
    // Comes after camera and ik because the lambda hands both of them to the tracker.
    headTrack& looker = hero->addComponent<headTrack>([&](headTrack& head) {
        head.animator = animator;
        head.playerControllerManager = controller;
        head.playerCameraManager = camera;
        head.IKManager = ik;
        head.obstacleLayer = LayerMask::of(obstacles);
    });

    HeadTrackTest() {
        ik.headTrackIKComponent = looker;
        camera->pivotCameraTransform = marker("Pivot", {0, 1.6f, -3});
        // A kinematic body is not moved by gravity or contacts, so the hero keeps its place while
        // its capsule stands in the targets' spheres.
        hero->addComponent<Rigidbody>([](Rigidbody& body) { body.setKinematic(true); });
        hero->addComponent<CapsuleCollider>([](CapsuleCollider& capsule) {
            capsule.setHeight(1.8f);
            // Centred at 0.9 with a height of 1.8, the capsule reaches from the ground to just
            // above the head.
            capsule.setCenter({0, 0.9f, 0});
        });
    }
    /// Something to look at, offered to heads in a sphere of 5 m around it.
    headTrackTarget& offer(Vec3 at, headTrackTarget::targetVisibilityTypes visibility) {
        SceneObject& object = SceneObject::create("Lamp");
        object.transform().setPosition(at);
        const Ref<SphereCollider> reach = object.addComponent<SphereCollider>([](SphereCollider& sphere) {
            sphere.setRadius(5);
            sphere.setTrigger(true);
        });
        return object.addComponent<headTrackTarget>([&](headTrackTarget& target) {
            target.tagsToLocate.push_back("Player");
            target.visibilityTypes = visibility;
            // The sphere is handed over here; the test that adds a tag later leaves this out and
            // relies on the target finding its own.
            target.mainCollider = reach;
        });
    }
    /// How near the head's forward comes to pointing at the spot, 1 when exactly.
    float headAimAt(Vec3 spot) {
        const Transform& head = bone(HumanBone::Head);
        // The dot product of two unit vectors is the cosine of the angle between them, so the
        // limit of 0.99 used in the tests allows about 8 degrees.
        return dot(head.forward(), (spot - head.position()).normalized());
    }
};

TEST_F(HeadTrackTest, TheHeadTurnsToATargetWithinItsDistance) {
    // 3.9 m away at 50 degrees to the left and level with the head, which is about (-2.99, 1.47,
    // 2.51).
    const Vec3 near = Vec3{0, 1.47f, 0} + Quat::euler(0, -50, 0) * Vec3{0, 0, 3.9f};
    offer(near, headTrackTarget::targetVisibilityTypes::None);
    run(4s);
    EXPECT_EQ(looker.lookTargetList.count(), 1);
    EXPECT_GT(headAimAt(near), 0.99f);
    EXPECT_NEAR(looker.currentHeadWeight, 1, 0.01f);
    EXPECT_NEAR(looker.currentbodyWeight, 0.4f, 0.01f);
}

TEST_F(HeadTrackTest, ATargetFartherThanItsDistanceOrBehindAWallIsNotLookedAt) {
    const struct {
        // The first spot is about 4.47 m away, inside the 5 m sphere but beyond the target's own
        // distance. The second is only about 3.35 m away, so the wall alone can keep the head from
        // turning.
        Vec3 at;
        bool wall;
    } cases[] = {{{-2, 1.47f, 4}, false}, {{-1.5f, 1.47f, 3}, true}};
    for (const auto& [at, withWall] : cases) {
        headTrackTarget& target = offer(at, headTrackTarget::targetVisibilityTypes::Raycast);
        Ref<SceneObject> wall;
        if (withWall) {
            wall = SceneObject::create("Wall");
            wall->setLayer(obstacles);
            // Halfway to the target, at (-0.75, 0.735, 1.5), the 3 m square wall covers the line
            // from the head, which passes there at a height of 1.47.
            wall->transform().setPosition(at * 0.5f);
            wall->addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({3, 3, 0.1f}); });
        }
        run(2s);
        EXPECT_LT(looker.currentHeadWeight, 0.01f) << at.x;
        EXPECT_GT(headAimAt(Vec3{0, 1.47f, 10}), 0.99f) << "Still looking ahead.";
        // Target and wall both go before the next case, or they would take part in it.
        destroyNow(target.object());
        if (wall) destroyNow(wall);
        runFrames();
    }
}

TEST_F(HeadTrackTest, ATargetSeenThroughItsOwnColliderIsVisible) {
    const Vec3 at{0.5f, 1.47f, 3};
    // The head stands inside the target's own 5 m sphere, so the whole line of sight runs through
    // that collider, and it must not count as an obstacle.
    offer(at, headTrackTarget::targetVisibilityTypes::Raycast);
    run(4s);
    EXPECT_GT(headAimAt(at), 0.99f);
}

TEST_F(HeadTrackTest, WithoutATargetTheHeadFollowsTheCamerasAimWithinItsRange) {
    looker.lookInCameraDirection = true;
    looker.cameraTargetToLook = marker("CameraAim", {0, 1.47f, 10});
    runFrames();
    // Replaced after the first frames have run, so the looker has already started with the
    // camera's own pivot, 3 m behind the hero.
    looker.cameraPivotTransform = marker("NearPivot", {0, 1.7f, -0.5f});  // a camera pivot close behind the head
    const struct {
        float yaw;
        bool followed;
    } cases[] = {{45, true}, {-70, true}, {120, false}};
    for (const auto& [yaw, followed] : cases) {
        const Vec3 spot = Vec3{0, 1.47f, 0} + Quat::euler(0, yaw, 0) * Vec3{0, 0, 10};
        looker.cameraTargetToLook->setPosition(spot);
        run(4s);
        if (followed)
            EXPECT_GT(headAimAt(spot), 0.99f) << yaw;
        else
            EXPECT_LT(looker.currentHeadWeight, 0.01f) << yaw << " is out of the camera range.";
    }
}

TEST_F(HeadTrackTest, ASmoothPauseFadesTheLookOutAndThenStopsWritingIt) {
    const Vec3 near = Vec3{0, 1.47f, 0} + Quat::euler(0, -50, 0) * Vec3{0, 0, 3.9f};
    offer(near, headTrackTarget::targetVisibilityTypes::None);
    for (const float body : {0.4f, 0.0f}) {
        looker.bodyWeight = body;
        // Both rounds start without body weight: in the first it has to rise and fade again, in
        // the second it stays at 0 and the fade must end on the head's weight alone.
        looker.currentbodyWeight = 0;
        // Lifts the pause that the round before left behind.
        looker.setHeadTrackSmoothPauseState(false);
        run(4s);
        EXPECT_GT(headAimAt(near), 0.99f) << body;
        looker.setHeadTrackSmoothPauseState(true);
        run(5s);
        // An exact comparison, so a fade that only creeps towards 0 without arriving would fail.
        EXPECT_EQ(looker.currentHeadWeight, 0) << body << ": also with no body weight to fade.";
        EXPECT_EQ(looker.currentbodyWeight, 0) << body;
        EXPECT_FALSE(looker.useSmoothHeadTrackDisable) << body << ": the fade ended.";
        // The target is still there and in reach, so looking ahead shows that the pause holds.
        EXPECT_GT(headAimAt(Vec3{0, 1.47f, 10}), 0.99f) << body;
    }
}

TEST_F(HeadTrackTest, ATagAddedLaterFindsTheCharactersAlreadyInside) {
    const Vec3 at{0.5f, 1.47f, 3};
    // Built by hand because offer() would set the tag and the collider at once.
    SceneObject& lamp = SceneObject::create("Lamp");
    lamp.transform().setPosition(at);
    lamp.addComponent<SphereCollider>([](SphereCollider& sphere) {
        sphere.setRadius(5);
        sphere.setTrigger(true);
    });
    headTrackTarget& target = lamp.addComponent<headTrackTarget>();  // its own trigger, found by itself
    run(1s);
    EXPECT_EQ(looker.lookTargetList.count(), 0);
    // The hero has stood in the sphere for a second by now, so no new entry will announce it;
    // adding the tag has to pick up those already inside.
    target.addTagToLocate("Player");
    run(4s);
    EXPECT_EQ(looker.lookTargetList.count(), 1);
    EXPECT_GT(headAimAt(at), 0.99f);
}

TEST_F(HeadTrackTest, ABehindLookIsMirroredToTheSideThatTheCameraTurned) {
    looker.lookInOppositeDirectionOutOfRange = true;
    looker.oppositeCameraTargetToLookParent = marker("OppositeParent", {0, 1.47f, 0}, true);
    looker.oppositeCameraParentRotationSpeed = 5;
    const struct {
        float cameraYaw;
        bool startLeft;
        // The expected angle is 180 less the size of the camera's yaw, with the sign kept: -150
        // gives -30, 40 gives 140, -100 gives -80.
        float mirrored;
        // The side follows the sign of the angle, except at -170: only 10 degrees from straight
        // behind, the look stays on the right where it began, while at -150 it changes to the
        // left.
        bool left;
    } cases[] = {{-150, false, -30, true},
                 {-170, false, -10, false},
                 {40, false, 140, false},
                 {150, true, 30, false},
                 {-100, true, -80, true}};
    for (const auto& [cameraYaw, startLeft, mirrored, left] : cases) {
        // The side carries over from frame to frame, so each case sets both flags, as opposites,
        // before the camera turns.
        looker.checkToLookAtLeft = startLeft;
        looker.checkToLookAtRight = !startLeft;
        camera->transform().setEulerAngles({0, cameraYaw, 0});
        runFrames();
        EXPECT_NEAR(looker.currentHorizontalAngle, mirrored, 0.01f) << cameraYaw;
        EXPECT_EQ(looker.checkToLookAtLeft, left) << cameraYaw;
    }
}

}  // namespace
}  // namespace Velmora
