/*
 * Builds a HUD, a cursor with its reticles and two cameras from scene text, then checks what the
 * weapons manager shows, writes and zooms on them. The tests set weapon settings and the manager's
 * view flags by hand, call one of its update methods, and read the active flags, label texts or
 * fields of view of the screen objects. Calls that work over time, such as the HUD delay and the
 * zooms, are followed by a stretch of simulated time before the result is read. Several tests pass
 * through a chain of states, so a step may rely on flags that the step before it left set.
 */
#include "engine/Assets/Image.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Texture.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Ui/Slider.h"
#include "tests/framework/Weapons/WeaponsOnHero.h"

namespace Velmora {
namespace {

using namespace engine;

// The weapons HUD, the cursor with its reticles, and two cameras: the main one on the eye and the weapons camera.
constexpr const char* hudFields = R"(
      weaponsHUD: /Screen/Weapons HUD
      singleWeaponHUD: /Screen/Weapons HUD/Single
      dualWeaponHUD: /Screen/Weapons HUD/Dual
      currentWeaponNameText: /Screen/Weapons HUD/Single/Name
      currentWeaponAmmoText: /Screen/Weapons HUD/Single/Ammo
      ammoSlider: /Screen/Weapons HUD/Single/Slider
      currentWeaponIcon: /Screen/Weapons HUD/Single/Icon
      currentRightWeaponAmmoText: /Screen/Weapons HUD/Dual/Right Ammo
      currentLeftWeaponAmmoText: /Screen/Weapons HUD/Dual/Left Ammo
      weaponCursor: /Screen/Cursor
      weaponCursorRegular: /Screen/Cursor/Regular
      weaponCursorAimingInFirstPerson: /Screen/Cursor/Aiming
      weaponCursorUnableToShoot: /Screen/Cursor/Unable
      weaponCustomReticle: /Screen/Cursor/Custom
      weaponsCamera: /Weapons Camera
)";

// The HUD root, its panels and the cursor shapes start inactive, so finding one active means that
// a call switched it on. The 50 degrees of the weapons camera are its field of view at start.
constexpr const char* screen = R"(
  Weapons Camera: {Camera: {fieldOfView: 50}}
  Screen:
    children:
      Weapons HUD:
        active: false
        children:
          Single:
            active: false
            children: {Name: {Label: }, Ammo: {Label: }, Slider: {Slider: }, Icon: {RawPicture: }}
          Dual:
            active: false
            children: {Right Ammo: {Label: }, Left Ammo: {Label: }}
      Cursor:
        children:
          Regular: {active: false}
          Aiming: {active: false}
          Unable: {active: false}
          Custom: {active: false, RawPicture: }
)";

// The paths in the HUD fields must match the tree in the screen text name for name, since the
// manager's references are resolved through them.
class PlayerWeaponsManagerHudTest : public WeaponsOnHeroTest {
protected:
    // The body runs after the members are initialised, so the hero already exists here. The eye
    // camera has to be in place with its 60 degrees before the two frames run, because the manager
    // takes its original fields of view from the cameras at start.
    PlayerWeaponsManagerHudTest() {
        camera().mainCamera = findObject("Hero/Eye")->addComponent<Camera>([](Camera& eye) { eye.fieldOfView = 60; });
        runFrames(2);
    }

    // The rifle has a field of view of its own for aiming, 30, and the pistol is the one that asks
    // for a custom reticle. The tests below pick their weapon by that difference.
    Ref<SceneObject> stage = spawnHero(weapon("Rifle", 1, true, "aimFovValue: 30\n              aimFovSpeed: 60") +
                                           weapon("Pistol", 2, true, "", ", useCustomReticle: true"),
                                       hudFields, screen);
    playerWeaponsManager& weapons = manager();

    // Reads the object's own flag, not that of its parents: a panel can count as shown while the
    // HUD root above it is inactive. Inactive objects are included in the search, otherwise a
    // hidden one could not be looked up at all.
    static bool shown(const std::string& path) { return findObject(path, Inactive::Include)->active(); }
    static std::string text(const std::string& path) {
        return findObject(path, Inactive::Include)->getComponent<Label>()->text;
    }
    /// Puts both weapons in the hands as a pair, by the flags alone.
    void holdAsPair() {
        // The rifle goes to the right hand and the pistol to the left. Both the handling and the
        // firing component are set for each hand, and no draw takes place.
        weapons.usingDualWeapon = true;
        weapons.currentRightIKWeapon = Ref(handling("Rifle"));
        weapons.currentRightWeaponSystem = Ref(firing("Rifle"));
        weapons.currentLeftIkWeapon = Ref(handling("Pistol"));
        weapons.currentLeftWeaponSystem = Ref(firing("Pistol"));
    }
};

TEST_F(PlayerWeaponsManagerHudTest, TheAmmunitionTextShowsTheMagazineAndTheReserveOrInfinity) {
    struct Case {
        const char* name;
        bool infinite;
        bool showReserve;
        const char* expected;
    };
    // Magazine and reserve stay at 12 and 48 in all the cases, so the text changes through the two
    // flags alone. Infinite ammunition replaces the 48 with Inf, and without the reserve the slash
    // goes too.
    for (const Case& c : {Case{"reserve", false, true, "12/48"}, Case{"infinite", true, true, "12/Inf"},
                          Case{"magazine alone", false, false, "12"}}) {
        weaponInfo& settings = firing("Rifle").weaponSettings;
        settings.ammoPerClip = 30;
        settings.clipSize = 12;
        settings.remainAmmo = 48;
        settings.infiniteAmmo = c.infinite;
        weapons.showRemainAmmoText = c.showReserve;
        weapons.updateWeaponHUDInfo();
        weapons.updateAmmo();
        EXPECT_EQ(text("Screen/Weapons HUD/Single/Ammo"), c.expected) << c.name;
        EXPECT_EQ(text("Screen/Weapons HUD/Single/Name"), "Rifle");
        const Slider& slider =
            *findObject("Screen/Weapons HUD/Single/Slider", Inactive::Include)->getComponent<Slider>();
        // The slider runs to the full magazine, 30, and stands at the 12 rounds left in it.
        EXPECT_EQ(slider.maxValue, 30);
        EXPECT_EQ(slider.value(), 12);
    }

    holdAsPair();
    firing("Pistol").weaponSettings.clipSize = 7;
    firing("Pistol").weaponSettings.remainAmmo = 14;
    // The last case of the loop left this flag off, so it has to go back on for the pair. The
    // rifle still has that case's 12 and 48, which is what the right text shows.
    weapons.showRemainAmmoText = true;
    weapons.updateAmmo();
    EXPECT_EQ(text("Screen/Weapons HUD/Dual/Right Ammo"), "12/48");
    EXPECT_EQ(text("Screen/Weapons HUD/Dual/Left Ammo"), "7/14");
}

TEST_F(PlayerWeaponsManagerHudTest, TheHudElementsFollowWhatTheWeaponAsksFor) {
    weaponInfo& settings = firing("Rifle").weaponSettings;
    settings.showWeaponNameInHUD = false;
    settings.showWeaponAmmoSliderInHUD = false;
    // A texture on the weapon is enough to bring up the icon. The ammunition text, which nothing
    // here switched off, stays visible beside it.
    settings.weaponIConHUD = makeShared<Texture>(makeShared<Image>(4, 4, Color::red));
    weapons.updateWeaponHUDInfo();
    EXPECT_FALSE(shown("Screen/Weapons HUD/Single/Name"));
    EXPECT_FALSE(shown("Screen/Weapons HUD/Single/Slider"));
    EXPECT_TRUE(shown("Screen/Weapons HUD/Single/Ammo"));
    EXPECT_TRUE(shown("Screen/Weapons HUD/Single/Icon"));
    EXPECT_EQ(findObject("Screen/Weapons HUD/Single/Icon", Inactive::Include)->getComponent<RawPicture>()->texture,
              settings.weaponIConHUD);
}

TEST_F(PlayerWeaponsManagerHudTest, ADrawShowsTheHudAndItHidesAfterTheDelayCountedFromTheLastDraw) {
    weapons.disableWeaponsHUDAfterDelayEnabled = true;
    weapons.enableOrDisableWeaponsHUD(true);
    EXPECT_TRUE(shown("Screen/Weapons HUD"));
    EXPECT_TRUE(shown("Screen/Weapons HUD/Single"));
    EXPECT_FALSE(shown("Screen/Weapons HUD/Dual"));
    // The second draw comes at 2 s and the first check at 4 s, then the HUD is gone at 5.2 s. That
    // is 3.2 s after the second draw, so a delay counted from the first would have hidden it
    // before the check at 4 s.
    run(2s);
    weapons.enableOrDisableWeaponsHUD(true);
    run(2s);
    EXPECT_TRUE(shown("Screen/Weapons HUD")) << "the second draw restarted the count";
    run(1.2s);
    EXPECT_FALSE(shown("Screen/Weapons HUD"));
    EXPECT_TRUE(weapons.isWeaponsHUDActive()) << "the wait hides only the root";

    // The panels were never switched off by the wait, so turning the root back on is enough and no
    // new draw is needed.
    weapons.enableOrDisableHUD(true);
    EXPECT_TRUE(shown("Screen/Weapons HUD"));
}

TEST_F(PlayerWeaponsManagerHudTest, WithTheHudSwitchedOffFromOutsideThePanelsStillSwitchButTheRootStays) {
    // The root is switched off before the draw. The draw then changes the panels and the active
    // state, but it must not override the outside switch.
    weapons.enableOrDisableHUD(false);
    holdAsPair();
    weapons.enableOrDisableWeaponsHUD(true);
    EXPECT_TRUE(shown("Screen/Weapons HUD/Dual"));
    EXPECT_FALSE(shown("Screen/Weapons HUD/Single"));
    EXPECT_FALSE(shown("Screen/Weapons HUD"));
    EXPECT_TRUE(weapons.isWeaponsHUDActive());
}

TEST_F(PlayerWeaponsManagerHudTest, AimingInFirstPersonShowsTheAimingCursorOnlyWithoutASightAndWhenTheWeaponWantsIt) {
    // The view and the aim are set as plain flags on the camera rig and the manager, so no camera
    // move or aim has to be played first.
    camera().firstPersonActive = true;
    weapons.carryingWeaponInFirstPerson = true;
    weapons.aimingInFirstPerson = true;
    weaponInfo& settings = firing("Rifle").weaponSettings;

    settings.useAimReticleFirstPerson = true;
    weapons.enableOrDisableWeaponCursor(true);
    EXPECT_TRUE(shown("Screen/Cursor/Aiming"));
    EXPECT_FALSE(shown("Screen/Cursor/Regular"));

    // A sight takes the place of the aiming cursor even though the weapon still asks for one, and
    // the regular cursor does not step in for it.
    firing("Rifle").usingSight = true;
    weapons.enableOrDisableWeaponCursor(true);
    EXPECT_FALSE(shown("Screen/Cursor/Aiming"));
    EXPECT_FALSE(shown("Screen/Cursor/Regular"));

    firing("Rifle").usingSight = false;
    settings.useAimReticleFirstPerson = false;
    weapons.enableOrDisableWeaponCursor(true);
    EXPECT_FALSE(shown("Screen/Cursor/Aiming"));

    // The call passes false and the regular cursor still shows: outside an aim in first person the
    // weapon's own reticle setting decides.
    weapons.aimingInFirstPerson = false;
    settings.useReticleFirstPerson = true;
    weapons.enableOrDisableWeaponCursor(false);
    EXPECT_TRUE(shown("Screen/Cursor/Regular")) << "not aiming in first person shows the reticle the weapon wants";
}

TEST_F(PlayerWeaponsManagerHudTest, ACustomReticleShowsForAPairAlwaysAndForASingleWeaponOnlyWhereTheReticleIsActive) {
    const Shared<Texture> regular = makeShared<Texture>(makeShared<Image>(4, 4, Color::red));
    firing("Pistol").weaponSettings.regularCustomReticle = regular;
    weapons.setWeaponByName("Pistol");
    weapons.carryingWeaponInThirdPerson = true;
    // Asking for the cursor is not enough. With the third person reticle off, neither the custom
    // nor the regular picture may appear, although the pistol has a custom texture.
    firing("Pistol").weaponSettings.useReticleThirdPerson = false;
    weapons.enableOrDisableWeaponCursor(true);
    EXPECT_FALSE(shown("Screen/Cursor/Custom")) << "the weapon's reticle is not active in third person";
    EXPECT_FALSE(shown("Screen/Cursor/Regular"));

    firing("Pistol").weaponSettings.useReticleThirdPerson = true;
    weapons.enableOrDisableWeaponCursor(true);
    EXPECT_TRUE(shown("Screen/Cursor/Custom"));
    EXPECT_FALSE(shown("Screen/Cursor/Regular"));
    EXPECT_EQ(findObject("Screen/Cursor/Custom")->getComponent<RawPicture>()->texture, regular);

    // A pair whose right weapon has a custom reticle shows it where the weapon reticle is not otherwise active.
    weapons.enableOrDisableWeaponCursor(false);
    firing("Pistol").weaponSettings.useReticleThirdPerson = false;
    holdAsPair();
    // The pair helper puts the rifle on the right, but the custom reticle belongs to the pistol,
    // so the right hand is changed to the pistol afterwards.
    weapons.currentRightIKWeapon = Ref(handling("Pistol"));
    weapons.currentRightWeaponSystem = Ref(firing("Pistol"));
    weapons.checkRegularCustomWeaponReticle(findObject("Screen/Cursor/Regular", Inactive::Include), true, false);
    EXPECT_TRUE(shown("Screen/Cursor/Custom"));
}

TEST_F(PlayerWeaponsManagerHudTest, TheUnableToShootCursorNeedsBothMuzzlesOfAPairBlockedAndTheViewsSwitch) {
    weapons.carryingWeaponInThirdPerson = true;
    firing("Rifle").weaponSettings.useReticleThirdPerson = true;
    // The regular cursor has to be up first, since the steps below check that it is hidden for the
    // blocked state and then put back.
    weapons.enableOrDisableWeaponCursor(true);
    ASSERT_TRUE(shown("Screen/Cursor/Regular"));

    weapons.enableOrDisableWeaponCursorUnableToShoot(true);
    EXPECT_TRUE(shown("Screen/Cursor/Unable"));
    EXPECT_FALSE(shown("Screen/Cursor/Regular"));
    weapons.enableOrDisableWeaponCursorUnableToShoot(false);
    EXPECT_FALSE(shown("Screen/Cursor/Unable"));
    EXPECT_TRUE(shown("Screen/Cursor/Regular")) << "the cursor comes back as it was";

    holdAsPair();
    // For a pair the blocked state is read from both weapons. With just the rifle's flag set the
    // cursor stays away, and it appears once the pistol's flag is set too.
    handling("Rifle").surfaceDetected = true;
    weapons.enableOrDisableWeaponCursorUnableToShoot(true);
    EXPECT_FALSE(shown("Screen/Cursor/Unable")) << "one blocked muzzle of a pair";
    handling("Pistol").surfaceDetected = true;
    weapons.enableOrDisableWeaponCursorUnableToShoot(true);
    EXPECT_TRUE(shown("Screen/Cursor/Unable"));
    // Takes the blocked cursor down again before the view's switch is tested. Both muzzles remain
    // blocked, so the switch alone is left to keep it hidden.
    weapons.enableOrDisableWeaponCursorUnableToShoot(false);

    weapons.useWeaponCursorUnableToShootThirdPerson = false;
    weapons.enableOrDisableWeaponCursorUnableToShoot(true);
    EXPECT_FALSE(shown("Screen/Cursor/Unable")) << "switched off for third person";
}

TEST_F(PlayerWeaponsManagerHudTest, LeavingAnAimReturnsBothCamerasToTheirFieldsOfViewAtStart) {
    Camera& eye = *findObject("Hero/Eye")->getComponent<Camera>();
    Camera& weaponsCamera = *findObject("Weapons Camera")->getComponent<Camera>();
    ASSERT_EQ(weapons.originalFov, 60);
    ASSERT_EQ(weapons.originalWeaponsCameraFov, 50);

    // The first call moves the eye camera to the rifle's 30. The weapons camera is moved by its
    // own call, which is given the target 20 and the speed 60.
    weapons.changeCameraFov(true);
    run(1s);
    EXPECT_EQ(eye.fieldOfView, 30);
    weapons.changeWeaponsCameraFov(true, 20, 60);
    run(1s);
    EXPECT_EQ(weaponsCamera.fieldOfView, 20);

    // A single call with false returns both cameras, the eye to 60 and the weapons camera to 50,
    // although they were zoomed by separate calls.
    weapons.changeCameraFov(false);
    run(1s);
    EXPECT_EQ(eye.fieldOfView, 60);
    EXPECT_EQ(weaponsCamera.fieldOfView, 50);
}

TEST_F(PlayerWeaponsManagerHudTest, RunningWithTheWeaponsOwnFieldOfViewEndsWithTheFirstShot) {
    IKWeaponInfo& firstPerson = *handling("Rifle").firstPersonWeaponInfo;
    firstPerson.newFovOnRun = 75;
    // A high speed, so that the change to 75 is over well within the half second that follows.
    firstPerson.changeFovSpeed = 1000;
    weapons.setPlayerRunningState(true, Ref(handling("Rifle")));
    run(0.5s);
    EXPECT_EQ(findObject("Hero/Eye")->getComponent<Camera>()->fieldOfView, 75);
    EXPECT_TRUE(weapons.isPlayerRunningWithNewFov());

    firing("Rifle").reloadingWithAnimationActive = true;  // the weapon itself lets no shot go
    // The reload flag holds the shot back, yet the run still ends: pulling the trigger is what
    // stops it, not a round leaving the weapon. The eye camera then goes back to the original
    // field of view kept by the camera rig.
    weapons.shootWeapon(true);
    EXPECT_FALSE(handling("Rifle").playerRunning);
    run(0.5s);
    EXPECT_EQ(findObject("Hero/Eye")->getComponent<Camera>()->fieldOfView, camera().getOriginalCameraFov());
}

}  // namespace
}  // namespace Velmora
