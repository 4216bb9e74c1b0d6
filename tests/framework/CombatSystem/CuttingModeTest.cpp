/*
 * Runs a cuttingModeSystem on a small hand-built character and checks its effect on the panel, the
 * camera, the cuts, the game speed and the upper body. The fixture builds the panel rig first,
 * then the system that refers to it, and counts the system's cut events with a Recorder. The tests
 * switch the mode on, send input or turn the panel, let time run and read the outcome from public
 * fields, so the order of these steps matters.
 */
#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/CombatSystem/cuttingModeSystem.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Powers/timeBullet.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora::testing {
namespace {

using namespace engine;

class CuttingModeTest : public EngineTest {
protected:
    cuttingModeSystem* mode = nullptr;
    Recorder* log = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        SceneObject& character = SceneObject::create("Character");
        log = &character.addComponent<Recorder>();
        SceneObject& rig = SceneObject::create("Panel", character.transform());
        const auto part = [&](const char* name, Transform& parent) -> Transform& {
            return SceneObject::create(name, parent).transform();
        };
        Transform& panel = part("Roll", rig.transform());
        Transform& reference = part("Reference", rig.transform());
        // The rig's parts the callback needs as parents exist before the system does. First hangs
        // under Reference, while Second, Particles and Direction hang under the rig itself, so
        // First's local position is measured against Reference.
        mode = &character.addComponent<cuttingModeSystem>([&](cuttingModeSystem& made) {
            made.cuttingPanelGameObject = Ref(rig);
            made.cuttingPanelTransform = Ref(panel);
            made.cuttingPanelTransformReference = Ref(reference);
            made.cuttingPanelFirstReferenceTransform = Ref(part("First", reference));
            made.cuttingPanelSecondReferenceTransform = Ref(part("Second", rig.transform()));
            made.cutParticlesParent = Ref(part("Particles", rig.transform()));
            made.cuttingDirectionTransform = Ref(part("Direction", rig.transform()));
            made.mainPlayerCamera = character.addComponent<playerCamera>();
            made.mainPlayerInputManager = character.addComponent<playerInputManager>();
            made.mainAnimator = character.addComponent<Animator>();
            // The character gets no stamina component, so slices must not draw on one.
            made.useStaminaOnSliceEnabled = false;
        });
        mode->eventOnCutting.subscribe(log, &Recorder::ping);
        // Starts hidden, so finding the panel active once the mode is on proves that the mode
        // showed it.
        rig.setActive(false);
    }

    // Sideways place of First within Reference. The rig gives it no position, so the 1.3 expected
    // on entering the mode comes from the system.
    float point() const { return mode->cuttingPanelFirstReferenceTransform->localPosition().x; }
};

TEST_F(CuttingModeTest, EachCutSweepsThePanelsPointAcrossItTheOtherWayAndNoCutStartsDuringASweep) {
    mode->inputActivateCut();  // Off: ignored.
    EXPECT_EQ(log->count("ping"), 0);
    mode->setCuttingModeActiveState(true);
    EXPECT_TRUE(mode->cuttingPanelGameObject->active());
    EXPECT_FALSE(mode->mainPlayerCamera->cameraCanRotate);
    EXPECT_NEAR(point(), 1.3f, 1e-5f);

    // 2.6 units at 10 a second.
    mode->inputActivateCut();
    // A whole sweep takes 0.26 s. After 0.15 s the point has covered 1.5 units and stands near
    // -0.2, so the next input falls inside the sweep and must raise no second event. After 0.3 s
    // the point has arrived.
    run(std::chrono::milliseconds(150));
    EXPECT_TRUE(mode->cuttingInProcess);
    mode->inputActivateCut();
    EXPECT_EQ(log->count("ping"), 1);
    run(std::chrono::milliseconds(150));
    EXPECT_FALSE(mode->cuttingInProcess);
    EXPECT_NEAR(point(), -1.3f, 0.01f);
    // The sweep from 1.3 to -1.3 runs left, so the particles and the direction marker must both
    // have turned their right axis to the left. The cut after it runs back and turns the particles
    // round again.
    EXPECT_TRUE(isNear(mode->cutParticlesParent->localRotation() * Vec3::right, Vec3::left));
    EXPECT_TRUE(isNear(mode->cuttingDirectionTransform->localRotation() * Vec3::right, Vec3::left));

    mode->inputActivateCut();
    run(std::chrono::milliseconds(300));
    EXPECT_NEAR(point(), 1.3f, 0.01f);
    EXPECT_EQ(log->count("ping"), 2);
    EXPECT_TRUE(isNear(mode->cutParticlesParent->localRotation() * Vec3::right, Vec3::right));

    // Stamina pauses cuts; leaving the mode hides the panel and lets the camera turn.
    mode->setSliceInputPausedForStaminaState(true);
    // The mode is still on and no sweep is running, so only the pause can refuse this cut.
    mode->inputActivateCut();
    EXPECT_FALSE(mode->cuttingInProcess);
    mode->setCuttingModeActiveState(false);
    EXPECT_FALSE(mode->cuttingPanelGameObject->active());
    EXPECT_TRUE(mode->mainPlayerCamera->cameraCanRotate);
}

TEST_F(CuttingModeTest, WithBulletTimeTheGameSlowsAfterTheDelayAndLeavingTheModeEndsIt) {
    timeBullet& slowMotion = make<timeBullet>([](timeBullet& made) { made.timeBulletEnabled = true; });
    mode->timeBulletManager = Ref(slowMotion);
    mode->setBulletTime = true;
    mode->bulletTimeScale = 0.3f;
    mode->delayToSetBulletTime = 0.5f;
    mode->setCuttingModeActiveState(true);
    run(0.4s);
    EXPECT_EQ(Time::scale(), 1);
    run(0.2s);
    EXPECT_TRUE(slowMotion.timeBulletActivated);
    EXPECT_FLOAT_EQ(Time::scale(), 0.3f);
    // The physics step shrinks with the time scale: 0.006 is 0.3 of 0.02.
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.006f);
    mode->setCuttingModeActiveState(false);
    EXPECT_FALSE(slowMotion.timeBulletActivated);
    EXPECT_EQ(Time::scale(), 1);

    // Left before the delay ran out, it never slows.
    mode->setCuttingModeActiveState(true);
    run(0.2s);
    mode->setCuttingModeActiveState(false);
    // Together 0.2 s and 0.6 s pass the 0.5 s delay, so a start still pending after the mode was
    // left would show up here.
    run(0.6s);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(CuttingModeTest, TheUpperBodyFollowsThePanelsAngleWithinALengthOfOne) {
    mode->setCuttingModeActiveState(true);
    struct Case {
        float roll;
        Vec2 values;
    };
    // Unrolled the point stands at (1.3, 0): (1, 0.18) after the offsets, scaled to length 1. Rolled 45 degrees it
    // stands at (0.92, 0.92), where both values reach 1.
    const Case cases[] = {{0, {0.9842f, 0.1772f}}, {45, {0.7071f, 0.7071f}}, {180, {-0.9842f, 0.1772f}}};
    // At 180 degrees the point stands at (-1.3, 0), which becomes (-1, 0.18) with a length of
    // 1.016, hence -0.984 and 0.177. The vertical offset keeps its sign when the point changes
    // sides.
    for (const Case& aim : cases) {
        SCOPED_TRACE(aim.roll);
        mode->cuttingPanelTransform->setLocalRotation(Quat::euler(0, 0, aim.roll));
        // The values are worked out as frames run, so the new roll needs one frame to show in
        // them.
        runFrames(1);
        EXPECT_NEAR(mode->rotationValues.x, aim.values.x, 1e-3f);
        EXPECT_NEAR(mode->rotationValues.y, aim.values.y, 1e-3f);
    }

    // The look input can be handed to the camera and back.
    mode->canToggleCameraRotation = true;
    mode->inputToggleCameraRotation();
    EXPECT_FALSE(mode->cutPanelRotationActive);
    EXPECT_TRUE(mode->mainPlayerCamera->cameraCanRotate);
    mode->inputToggleCameraRotation();
    EXPECT_TRUE(mode->cutPanelRotationActive);
    EXPECT_FALSE(mode->mainPlayerCamera->cameraCanRotate);
}

}  // namespace
}  // namespace Velmora::testing
