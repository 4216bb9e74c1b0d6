/*
 * Checks how a weapon's laser sight turns, draws its beam, places its dot and raises its contact
 * event, and how a screen icon follows a laser dot. The laser tests call spawn first, which builds
 * the scene from text, links the components by hand and switches the laser on. They then change
 * the scene or the weapon's state, let time pass and read the outcome through beam. The icon test
 * needs no soldier: it feeds world points straight into the icon system and reads its flag and
 * icon right after each call.
 */
#include "engine/Content/Content.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Ui/Widget.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/laserAttachment.h"
#include "framework/Weapons/laserDotOnScreenSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;

/// A soldier aiming a rifle with a laser sight at a wall 10 m ahead. The camera "Lens" looks along +z from behind the
/// rifle; the laser sits lower and to the right on the rifle, so that it must turn to meet the camera's aim. A thin
/// "Post" may stand in the laser's line without crossing the camera's.
class LaserAttachmentTest : public EngineTest {
protected:
    // laserFields is pasted right behind the laserAttachment key, so it must be a map on one line,
    // such as {useLaserDot: true}. The Post line is indented by two spaces, which makes it a
    // sibling of Soldier and not a part of the rifle. At z = 3 the line from the laser (0.2, 1.4,
    // 0) to the wall point (0, 1.6, 9.5) passes x = 0.14, y = 1.46, inside the post's cube, while
    // the camera's line at x = 0, y = 1.6 misses it.
    laserAttachment& spawn(const std::string& laserFields = "{}", bool withPost = false) {
        spawnFromText(R"(
objects:
  Log: {Recorder: }
  Wall: {position: [0, 0, 10], BoxCollider: {size: [20, 20, 1]}}
  Lens: {position: [0, 1.6, -1], Camera: {}}
  Dot: {active: false}
  Soldier:
    CapsuleCollider: {}
    playerCamera: {enabled: false}
    playerWeaponsManager: {}
    children:
      Rifle:
        IKWeaponSystem: {enabled: false, weaponsManager: Soldier, weaponEnabled: true}
        children:
          Firing:
            playerWeaponSystem: {weaponSettings: {Name: Rifle}}
            children:
              Laser:
                position: [0.2, 1.4, 0]
                LineRenderer: {}
                laserAttachment: )" +
                      laserFields + "\n" +
                      (withPost ? "  Post: {position: [0.15, 1.45, 3], BoxCollider: {size: [0.1, 0.1, 0.1]}}\n" : ""));
        const Ref<playerWeaponsManager> weapons = findComponent<playerWeaponsManager>();
        // The scene text spawns playerCamera and IKWeaponSystem disabled, hence Inactive::Include
        // in both lookups.
        weapons->playerCameraManager = findComponent<playerCamera>(Inactive::Include);
        weapons->temporalParentForWeapons = findObject("Soldier")->transform();
        gun = findComponent<playerWeaponSystem>();
        gun->weaponsManager = weapons;
        gun->mainCameraTransform = findObject("Lens")->transform();
        gun->aimingInThirdPerson = true;
        handling = findComponent<IKWeaponSystem>(Inactive::Include);
        gun->IKWeaponManager = handling;
        beam = findComponent<laserAttachment>();
        beam->weaponManager = gun;
        beam->IkWeaponManager = handling;
        beam->layer = LayerMask::all;
        beam->laserDot = findObject("Dot", Inactive::Include);
        log = findComponent<testing::Recorder>();
        // The links above are made before the first frame runs, and the laser is switched on after
        // it.
        runFrames(1);
        beam->setLaserEnabledState(true);
        return *beam;
    }
    playerWeaponsManager& weaponsManagerOf() { return *findComponent<playerWeaponsManager>(); }
    // Point 0 is the beam's start at the laser, point 1 its far end.
    Vec3 beamEnd() { return beam->lRenderer->points[1]; }
    bool dotShown() { return findObject("Dot", Inactive::Include)->active(); }

    // These are filled by spawn, so a test has to call it before it uses them or beamEnd.
    Ref<playerWeaponSystem> gun;
    Ref<IKWeaponSystem> handling;
    Ref<laserAttachment> beam;
    Ref<testing::Recorder> log;
};

TEST_F(LaserAttachmentTest, TurnsToWhereTheCameraAimsAndPutsTheDotOnTheWall) {
    spawn("{useLaserDot: true, laserRotationSpeed: 20}");
    run(1s);
    // The wall is 1 thick around z = 10, so its near face lies at 10 - 0.5 = 9.5. The camera looks
    // straight along z, so x and y are its own.
    const Vec3 aimed{0, 1.6f, 9.5f};
    EXPECT_TRUE(beam->sameObjectFound);
    EXPECT_TRUE(beam->hittingSurface);
    EXPECT_TRUE(isNear(beamEnd(), aimed, 0.02f)) << "beam and crosshair meet on the wall";
    EXPECT_TRUE(isNear(beam->lRenderer->points[0], {0.2f, 1.4f, 0}));
    EXPECT_TRUE(dotShown());
    // The dot is expected 0.01 in front of the wall's face, at z = 9.49.
    EXPECT_TRUE(isNear(beam->laserDot->transform().position(), aimed + Vec3{0, 0, -0.01f}, 0.02f));
    EXPECT_EQ(beam->laserDot->transform().parent(), findObject("Soldier")->transform())
        << "in third person the dot hangs from the weapons' outside parent";
}

TEST_F(LaserAttachmentTest, WhenTheCameraAndTheBeamHitDifferentObjectsItReturnsToTheWeaponsForward) {
    spawn("{useLaserDot: true}", true);
    run(0.5s);
    EXPECT_FALSE(beam->sameObjectFound);
    EXPECT_FALSE(beam->hittingSurface);
    EXPECT_FALSE(dotShown());
    EXPECT_LT(angle(beam->transform().localRotation(), Quat::identity), 1.0f);

    // Without the post both lines end on the wall, so the laser has to recover by itself, with no
    // call to switch it on again.
    findObject("Post")->setActive(false);
    run(0.5s);
    EXPECT_TRUE(beam->sameObjectFound) << "both agree again";
    EXPECT_TRUE(dotShown());
}

TEST_F(LaserAttachmentTest, WithNothingAheadTheBeamIsDrawnAThousandUnitsAndNoDotShows) {
    spawn("{useLaserDot: true}");
    findObject("Wall")->setActive(false);
    run(0.3s);
    EXPECT_FALSE(beam->hittingSurface);
    EXPECT_FLOAT_EQ(beam->laserDistance, 1000);
    // The far end is measured from the camera and not from the laser: z = -1 + 1000 = 999.
    EXPECT_TRUE(isNear(beamEnd(), Vec3{0, 1.6f, -1} + Vec3::forward * 1000, 0.1f));
    EXPECT_FALSE(dotShown());
    EXPECT_TRUE(isNear(beam->hitPointCameraDirection, (Vec3{0, 1.6f, 999} - Vec3{0.2f, 1.4f, 0}).normalized(), 0.01f))
        << "it still aims at the camera's far point";
}

TEST_F(LaserAttachmentTest, ARestingWeaponDrawsTheBeamAlongItsOwnForwardWithoutADot) {
    spawn("{useLaserDot: true}");
    run(0.5s);
    // Shows that the dot was up beforehand, so that its absence at the end is a change and not the
    // starting state.
    ASSERT_TRUE(dotShown());
    // Rest takes both settings here: the manager's flag is raised and the third-person aim that
    // spawn turned on is dropped.
    weaponsManagerOf().useForwardDirectionOnLaserAttachments = true;
    gun->aimingInThirdPerson = false;
    run(1s);
    EXPECT_FALSE(beam->laserCanBeUsed);
    EXPECT_LT(angle(beam->transform().localRotation(), Quat::identity), 1.0f) << "it follows the weapon again";
    // Resting, the camera names no object, so the two never agree and no dot is shown.
    EXPECT_FALSE(dotShown());
    // The wall still stands 9.5 ahead, yet the beam is drawn the full 1000, this time from the
    // laser along its own forward.
    EXPECT_TRUE(isNear(beamEnd(), beam->transform().position() + beam->transform().forward() * 1000, 0.1f));
}

TEST_F(LaserAttachmentTest, SwitchingOffHidesBeamAndDotAndOnShowsTheDotAgainAtTheNextFrame) {
    spawn("{useLaserDot: true}");
    run(0.5s);
    ASSERT_TRUE(dotShown());
    // Switching off acts on dot and renderer within the call, with no frame in between. Switching
    // on brings the renderer back at once, but the dot waits for the next update.
    beam->setLaserEnabledState(false);
    EXPECT_FALSE(dotShown());
    EXPECT_FALSE(beam->lRenderer->enabled());
    runFrames(3);
    EXPECT_FALSE(dotShown()) << "off, nothing is updated";

    beam->setLaserEnabledState(true);
    EXPECT_TRUE(beam->lRenderer->enabled());
    runFrames(1);
    EXPECT_TRUE(dotShown());
}

TEST_F(LaserAttachmentTest, TouchingANewObjectRaisesTheContactEventOnce) {
    // The event is wired in the scene text: each contact calls note on the Log object's Recorder
    // with the word "touched", which is counted below.
    spawn("{sendMessageOnContact: true, contantFunctions: {Log.note: touched}}", true);
    run(0.5s);
    // The beam may meet more than one object while it turns, so the first count is just a baseline
    // of at least one. What matters is that it then stands still, and grows by exactly one when
    // the wall takes the post's place.
    const int touches = log->count("touched");
    EXPECT_GE(touches, 1);
    run(0.5s);
    EXPECT_EQ(log->count("touched"), touches) << "not again while the post stays in the beam";
    findObject("Post")->setActive(false);
    run(0.5s);
    EXPECT_EQ(log->count("touched"), touches + 1) << "then the wall, once";
}

class LaserDotOnScreenTest : public EngineTest {};

TEST_F(LaserDotOnScreenTest, TheIconShowsOnlyStrictlyInsideTheView) {
    spawnFromText(R"(
objects:
  Lens: {Camera: {fieldOfView: 60}}
  Icon: {Widget: {}}
)");
    laserDotOnScreenSystem& dots = make<laserDotOnScreenSystem>([](laserDotOnScreenSystem& system) {
        system.mainCamera = findObject("Lens")->getComponent<Camera>();
        system.laserDotIcon = findObject("Icon");
        system.laserDotIconRectTransform = findObject("Icon")->getComponent<Widget>();
        system.usingScreenSpaceCamera = true;
        // The half size is a separate field and has to stay half of the full one: 800 x 600 gives
        // 400 x 300.
        system.mainCanvasSizeDelta = {800, 600};
        system.halfMainCanvasSizeDelta = {400, 300};
    });
    dots.setLasetDotIconActiveState(true);
    const Camera& lens = *findObject("Lens")->getComponent<Camera>();

    // A point straight ahead of the camera must give an icon position near (0, 0), so positions
    // count from the middle of the canvas and not from a corner.
    dots.updateLaserDotPosition({0, 0, 5});
    EXPECT_TRUE(dots.targetOnScreen);
    EXPECT_TRUE(dots.laserDotIcon->active());
    EXPECT_TRUE(isNear({dots.iconPosition2d.x, dots.iconPosition2d.y, 0}, Vec3::zero, 0.5f));

    dots.updateLaserDotPosition({0, 0, -5});
    EXPECT_FALSE(dots.targetOnScreen) << "behind the camera";
    EXPECT_FALSE(dots.laserDotIcon->active());

    // In viewport coordinates x = 1 is the right edge, and 5 is the depth. The edge itself counts
    // as outside, while 0.99 is inside.
    dots.updateLaserDotPosition(lens.viewportToWorld({1, 0.5f, 5}));
    EXPECT_FALSE(dots.targetOnScreen) << "exactly on the border";
    dots.updateLaserDotPosition(lens.viewportToWorld({0.99f, 0.5f, 5}));
    EXPECT_TRUE(dots.targetOnScreen);
    EXPECT_TRUE(dots.laserDotIcon->active());

    dots.setLasetDotIconActiveState(false);
    EXPECT_FALSE(dots.laserDotIcon->active());
}

}  // namespace
}  // namespace Velmora
