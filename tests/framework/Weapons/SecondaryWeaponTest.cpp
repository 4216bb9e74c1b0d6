/*
 * Checks the ammunition, reload, firing and aim rules of a weapon mounted on another weapon. The
 * fixture spawns the character from text; each test then calls fitLauncher(), which adds the
 * weapon with the test's settings, carries and aims it in third person and waits out the first
 * fire interval. From there a test shoots, reloads or presses inputs, lets time run and reads the
 * magazines, the reserves and the panel text. In the shared mode the rifle's settings hold the
 * rounds, and the launcher's own counts must stay as they were.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Ui/Label.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponSystem.h"
#include "tests/framework/Projectiles/shootingRange.h"

namespace Velmora {
namespace {

using namespace engine;

/// A character carrying a rifle of 10 rounds and 20 in reserve, with a launcher fitted under its barrel that fires
/// the range's bullets from one muzzle, and the manager's attachment panel. The rifle is aimed in third person.
class SecondaryWeaponTest : public testing::ShootingRange {
protected:
    // Paths are relative to the object that holds the component: from Body, "../../.." climbs over
    // Rifle and Weapons to Hero. The handling component is disabled and Panel starts inactive, so
    // searches for them need Inactive::Include; a plain search for Panel succeeds only once it has
    // been opened.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Hero:
    playerController: {playerCameraManager: ., playerInput: .}
    playerCamera: {enabled: false}
    playerInputManager: {}
    IKSystem: {weaponsManager: ., playerControllerManager: .}
    playerComponentsManager: {mainPlayerController: ., mainPlayerCamera: ., mainPlayerInputManager: .,
                              mainIKSystem: ., mainPlayerWeaponsManager: .}
    playerWeaponsManager:
      weaponsParent: Weapons
      attachmentPanel: Panel
      attachmentAmmoText: Panel/Ammo
    children:
      Eye: {position: [0, 1, 0]}
      Panel: {active: false, children: {Ammo: {Label: {}}}}
      Rifle Hud: {children: {Rounds: {Label: {}}}}
      Weapons:
        children:
          Rifle:
            IKWeaponSystem:
              enabled: false
              weaponsManager: ../..
              weaponGameObject: ./Body
              weaponSystemManager: ./Body
              thirdPersonWeaponInfo: {weaponHasRecoil: false}
              firstPersonWeaponInfo: {weaponHasRecoil: false}
            children:
              Body:
                playerWeaponSystem:
                  weaponsManager: ../../..
                  playerControllerGameObject: ../../..
                  IKWeaponManager: ..
                  weaponSettings: {Name: Rifle, clipSize: 10, ammoPerClip: 10, remainAmmo: 20, HUD: Rifle Hud,
                                   clipSizeText: Rifle Hud/Rounds}
                children:
                  Launcher:
                    children:
                      Muzzle: {position: [0, 1, 0.5]}
)");
    // These searches need the spawned scene, so both members must stay declared after stage.
    playerWeaponsManager& weapons = *findComponent<playerWeaponsManager>();
    playerWeaponSystem& rifle = *findComponent<playerWeaponSystem>();

    /// `setUp` writes the launcher's settings before it starts.
    weaponSystem& fitLauncher(const std::function<void(weaponSystem&)>& setUp) {
        // Needs an object named "Launcher" with a child "Muzzle" in the scene, so a test that fits
        // a second launcher has to rebuild both first.
        SceneObject& launcher = *findObject("Launcher");
        weaponSystem& weapon = launcher.addComponent<weaponSystem>([&](weaponSystem& secondary) {
            secondary.weaponProjectile = bulletTemplate;
            secondary.projectilesPoolEnabled = false;
            secondary.layer = targetLayers;
            secondary.IKWeaponManager = findComponent<IKWeaponSystem>(Inactive::Include);
            secondary.mainPlayerWeaponSystem = rifle;
            // Comes before the camera and collider assignments, so those stand whatever this call
            // fills in.
            secondary.getWeaponComponents(weapons);
            secondary.mainCameraTransform = Ref(findObject("Eye")->transform());
            secondary.playerCameraGameObject = findObject("Eye");
            secondary.playerCollider = shooter->getComponent<Collider>();
            weaponSystem::weaponInfo& settings = secondary.weaponSettings;
            settings.Name = "Launcher";
            // One muzzle by default. Tests that want two projectiles from one shot add the same
            // transform a second time.
            settings.projectilePosition = {Ref(findObject("Launcher/Muzzle")->transform())};
            settings.projectilesPerShoot = 1;
            settings.projectileDamage = 10;
            settings.projectileSpeed = 20;
            settings.fireRate = 0.2f;
            settings.clipSize = 4;
            settings.remainAmmo = 8;
            settings.reloadTime = 0.5f;
            settings.useNoiseMesh = false;
            // Runs last, so a test's values replace the defaults above, such as a clipSize of 1
            // instead of 4.
            setUp(secondary);
        });
        // The first argument stands for third person, the second for first person.
        weapon.setWeaponCarryState(true, false);
        weapon.setWeaponAimState(true, false);
        run(0.5s);  // Past the first fire interval.
        return weapon;
    }

    static int shotsInScene() { return findComponents<projectileSystem>().count(); }
    // Includes inactive objects, so the text can be read while the panel is closed.
    std::string panelText() const { return findObject("Panel/Ammo", Inactive::Include)->getComponent<Label>()->text; }
};

// The rounds traced: the rifle starts at 10/20, two muzzles take 2 and leave 8/20, the reload
// moves 2 and gives 10/18, and 5 picked up rounds make 10/23. The launcher keeps its own 4/8
// throughout.
TEST_F(SecondaryWeaponTest, ASharedShotTakesTheMainWeaponsRoundsAndItsReloadFillsTheMainMagazine) {
    weaponSystem& launcher = fitLauncher([](weaponSystem& secondary) {
        secondary.useAmmoFromMainPlayerWeaponSystem = true;
        secondary.weaponSettings.projectilePosition.add(secondary.weaponSettings.projectilePosition[0]);
    });
    launcher.shootWeapon(true);
    EXPECT_EQ(rifle.getProjectilesInMagazine(), 8);  // One round for each muzzle.
    EXPECT_EQ(findObject("Rifle Hud/Rounds", Inactive::Include)->getComponent<Label>()->text, "8");
    EXPECT_EQ(launcher.weaponSettings.clipSize, 4);
    EXPECT_EQ(launcher.getCurrentAmmoText(), "8/20");

    // The reload takes the main weapon's reserve into the main weapon's magazine, and ends.
    launcher.manualReload();
    EXPECT_TRUE(launcher.reloading);
    // Just longer than the reload time of 0.5 s.
    run(0.6s);
    EXPECT_FALSE(launcher.reloading);
    EXPECT_EQ(rifle.getProjectilesInMagazine(), 10);
    EXPECT_EQ(rifle.weaponSettings.remainAmmo, 18);
    launcher.manualReload();
    EXPECT_FALSE(launcher.reloading);  // Full: nothing to do.

    // Ammunition given to the launcher also lands in the rifle's reserve while sharing is on.
    launcher.getAmmo(5);
    EXPECT_EQ(rifle.weaponSettings.remainAmmo, 23);
    EXPECT_EQ(launcher.weaponSettings.remainAmmo, 8);
}

// The callback clears the main weapon that fitLauncher() has just set. The flag must be off by the
// time the launcher is fitted, and the shot then comes out of its own magazine: 4 - 1 = 3.
TEST_F(SecondaryWeaponTest, WithoutAMainWeaponSharingSwitchesItselfOff) {
    weaponSystem& launcher = fitLauncher([](weaponSystem& secondary) {
        secondary.useAmmoFromMainPlayerWeaponSystem = true;
        secondary.mainPlayerWeaponSystem = nullptr;
    });
    EXPECT_FALSE(launcher.useAmmoFromMainPlayerWeaponSystem);
    launcher.shootWeapon(true);
    EXPECT_EQ(launcher.getWeaponClipSize(), 3);
}

TEST_F(SecondaryWeaponTest, TwoMuzzlesOnTheLastRoundLeaveTheMagazineEmpty) {
    weaponSystem& launcher = fitLauncher([](weaponSystem& secondary) {
        secondary.weaponSettings.clipSize = 1;
        secondary.weaponSettings.projectilePosition.add(secondary.weaponSettings.projectilePosition[0]);
    });
    // Counted before the shot, so that projectiles already in the scene do not matter.
    const int before = shotsInScene();
    launcher.shootWeapon(true);
    EXPECT_EQ(shotsInScene(), before + 2);  // Both muzzles fire.
    // Two projectiles from one round stop at 0 and do not take the magazine to -1.
    EXPECT_EQ(launcher.getWeaponClipSize(), 0);
}

// The magazine holds 6 and loses 4, leaving 2. The reload wants 4 but the reserve has only 3, so
// it ends at 5 with a reserve of 0.
TEST_F(SecondaryWeaponTest, ItsOwnReloadRefillsAfterItsTimeAndShowsOnThePanel) {
    weaponSystem& launcher = fitLauncher([](weaponSystem& secondary) {
        secondary.weaponSettings.clipSize = 6;
        secondary.weaponSettings.remainAmmo = 3;
        secondary.weaponSettings.reloadTime = 1.5f;
        secondary.weaponSettings.showWeaponIconInHUD = true;
    });
    // The capacity is never set here; it is taken from the clipSize the weapon starts with.
    EXPECT_EQ(launcher.weaponSettings.ammoPerClip, 6);
    launcher.setUsingWeaponState(true);
    // A plain search skips inactive objects, so a hit shows that the panel is open, and the miss
    // at the end that it is closed again.
    EXPECT_TRUE(findObject("Panel"));
    EXPECT_EQ(panelText(), "6");

    launcher.useAmmo(4);
    EXPECT_EQ(panelText(), "2");
    launcher.manualReload();
    // 1.4 s is short of the reload time of 1.5 s, and the next 0.2 s passes it: rounds must arrive
    // at the end of the reload and not at its start.
    run(1.4s);
    EXPECT_EQ(launcher.getWeaponClipSize(), 2);
    run(0.2s);
    EXPECT_EQ(launcher.getWeaponClipSize(), 5);
    EXPECT_EQ(launcher.weaponSettings.remainAmmo, 0);
    EXPECT_EQ(panelText(), "5");

    launcher.setUsingWeaponState(false);
    EXPECT_FALSE(findObject("Panel"));
}

TEST_F(SecondaryWeaponTest, AnEmptyMagazineWithAReserveReloadsByItselfWhileAimed) {
    weaponSystem& launcher = fitLauncher([](weaponSystem& secondary) {
        secondary.weaponSettings.clipSize = 1;
        secondary.weaponSettings.remainAmmo = 2;
    });
    launcher.shootWeapon(true);
    EXPECT_EQ(launcher.getWeaponClipSize(), 0);
    // No reload is asked for; one frame of updates must start it, with the weapon still aimed from
    // fitLauncher().
    runFrames(1);
    EXPECT_TRUE(launcher.reloading);
    run(0.6s);
    EXPECT_EQ(launcher.getWeaponClipSize(), 1);  // Its capacity is the magazine it started with.
    // The reload moves one round, the capacity, out of a reserve of 2.
    EXPECT_EQ(launcher.weaponSettings.remainAmmo, 1);
}

TEST_F(SecondaryWeaponTest, ABurstOfThreeFiresFromOnePressAndHoldingDoesNotRepeatIt) {
    weaponSystem& launcher = fitLauncher([](weaponSystem& secondary) {
        secondary.weaponSettings.clipSize = 10;
        secondary.weaponSettings.automatic = true;
        secondary.weaponSettings.useBurst = true;
        secondary.weaponSettings.burstAmount = 3;
        secondary.weaponSettings.fireRate = 0.05f;
    });
    launcher.shootWeapon(true);
    EXPECT_TRUE(launcher.shootingBurst);
    launcher.shootWeapon(true);  // A press during the burst does nothing.
    // Three shots at intervals of 0.05 s end well within this time, and the trigger is never
    // released. A second burst would fit too and take the magazine below the expected 10 - 3 = 7.
    run(0.5s);
    EXPECT_FALSE(launcher.shootingBurst);
    EXPECT_EQ(launcher.getWeaponClipSize(), 7);
}

TEST_F(SecondaryWeaponTest, TheInputsFireOnlyWhileTheWeaponsCanBeUsed) {
    weaponSystem& launcher = fitLauncher([](weaponSystem& secondary) {
        secondary.weaponSettings.clipSize = 10;
        secondary.weaponSettings.automatic = true;
    });
    launcher.inputShootWeaponOnPress();
    EXPECT_EQ(launcher.getWeaponClipSize(), 10);  // No weapon is current.

    // The rifle made current and aimed, for the presses only: the frames between them leave the manager idle.
    IKWeaponSystem& handling = *findComponent<IKWeaponSystem>(Inactive::Include);
    // Writes the manager's state anew for each press, calls the given input through a member
    // pointer and then switches the weapons mode off again, so that the run() calls in between do
    // not act on it.
    auto press = [&](void (weaponSystem::*input)(), bool aimed = true) {
        handling.currentWeapon = true;
        weapons.currentIKWeapon = handling;
        weapons.weaponsModeActive = weapons.anyWeaponAvailable = weapons.canMove = true;
        weapons.aimingInThirdPerson = aimed;
        weapons.carryingWeaponInThirdPerson = true;
        (launcher.*input)();
        weapons.weaponsModeActive = false;
    };
    press(&weaponSystem::inputShootWeaponOnPressDown);
    EXPECT_EQ(launcher.getWeaponClipSize(), 10);  // An automatic weapon without bursts fires while held.
    press(&weaponSystem::inputShootWeaponOnPress);
    EXPECT_EQ(launcher.getWeaponClipSize(), 9);
    press(&weaponSystem::inputShootWeaponOnPress);
    EXPECT_EQ(launcher.getWeaponClipSize(), 9);  // Within the interval.
    // Longer than the fire interval of 0.2 s, so the next press may fire.
    run(0.25s);
    press(&weaponSystem::inputShootWeaponOnPress);
    EXPECT_EQ(launcher.getWeaponClipSize(), 8);

    // The manager's aim is taken over before each press: no longer aimed, nothing fires.
    run(0.25s);
    // The interval has passed, so only the missing aim can hold this shot back.
    press(&weaponSystem::inputShootWeaponOnPress, false);
    // fitLauncher() had set this flag to true; the press must have replaced it with the manager's
    // value.
    EXPECT_FALSE(launcher.aimingInThirdPerson);
    EXPECT_EQ(launcher.getWeaponClipSize(), 8);
}

TEST_F(SecondaryWeaponTest, AimingInFirstPersonHasNoSpreadWithoutItsSwitch) {
    // The near face lies at z = 20 - 0.1 = 19.9, the point used for toWall below. The wall is 40
    // wide and high, so shots that stray still meet it.
    makeTarget("Wall", {0, 1, 20}, {40, 40, 0.2f});
    struct Case {
        const char* name;
        bool useSpreadAming;
        bool spread;
    };
    // Both cases have useProjectileSpread on; only useSpreadAming differs, and it alone must
    // decide whether an aimed shot strays.
    const Case cases[] = {{"no spread while aimed", false, false}, {"spread kept while aimed", true, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        weaponSystem& launcher = fitLauncher([&](weaponSystem& secondary) {
            secondary.weaponSettings.useProjectileSpread = true;
            secondary.weaponSettings.spreadAmount = 20;
            secondary.weaponSettings.useSpreadAming = test.useSpreadAming;
        });
        // fitLauncher() leaves the weapon in third person, so carrying and aiming are both moved
        // over to first person before any shot.
        launcher.setWeaponCarryState(false, true);
        launcher.setWeaponAimState(false, true);
        int spreadShots = 0;
        // A single spread shot might happen to go almost straight, so several are tried and one
        // off the line is enough.
        for (int shot = 0; shot < 5; shot++) {
            // Passes the fire interval of 0.2 s before each shot.
            run(0.25s);
            launcher.shootWeapon(true);
            const Vec3 forward = launcher.currentProjectileSystem->transform().forward();
            // From the muzzle at z = 0.5 to the wall's face this is (0, 0, 19.4), which normalises
            // to straight ahead.
            const Vec3 toWall = (Vec3{0, 1, 19.9f} - Vec3{0, 1, 0.5f}).normalized();
            if (!isNear(forward, toWall, 0.01f)) spreadShots++;
        }
        EXPECT_EQ(spreadShots > 0, test.spread);
        // The next case fits a new weapon, so the old muzzle and launcher go at once and an empty
        // pair with the same names and muzzle position takes their place. The launcher reference
        // must not be used after this.
        destroyNow(Ref(launcher.object().transform().child(0).object()));
        destroyNow(Ref(launcher.object()));
        SceneObject::create("Muzzle", Ref(SceneObject::create("Launcher", Ref(rifle.transform())).transform()))
            .transform()
            .setPosition({0, 1, 0.5f});
    }
}

TEST_F(SecondaryWeaponTest, ALaunchedShotWithoutADirectionGoesAlongTheCamera) {
    weaponSystem& launcher = fitLauncher([](weaponSystem& secondary) {
        secondary.weaponSettings.launchProjectile = true;
        secondary.weaponSettings.projectileSpeed = 10;
    });
    // Turned after fitting, and only the eye: the muzzle still faces along z. A shot that followed
    // the muzzle, or a direction stored earlier, would miss the expected one by a quarter turn.
    findObject("Eye")->transform().setRotation(Quat::euler({0, -90, 0}));
    launcher.shootWeapon(true);
    const Ref<Rigidbody> body = launcher.currentProjectileSystem->object().getComponent<Rigidbody>();
    runFrames(3);
    // Compares directions only, so the speed does not matter, and the tolerance allows a small
    // drift over the three frames.
    EXPECT_TRUE(isNear(body->velocity().normalized(), findObject("Eye")->transform().forward(), 0.05f));
}

}  // namespace
}  // namespace Velmora
