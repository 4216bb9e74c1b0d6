/*
 * Fires a configurable weapon at a shooting range and checks ammunition, timing, projectiles and
 * reloads. The makeBow helper builds the weapon, lets a test change its settings before it starts,
 * and then runs half a second so that the first shot is allowed. From there the tests call the
 * input methods, let the fire interval or reload delay pass, and read the magazine, the reserve
 * and the projectiles in the scene. Some values must be set before the start and others after it,
 * since the weapon derives its capacity from the magazine at that point.
 */
#include <algorithm>

#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Camera.h"
#include "framework/AbilitiesSystem/abilityInfo.h"
#include "framework/AbilitiesSystem/playerAbilitiesSystem.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Inventory/getObjectFromInventorySystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Projectiles/addGrenadeToThrowAwayFromCharacter.h"
#include "framework/Projectiles/fakeProjectileTrailSystem.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/simpleWeaponSystem.h"
#include "tests/framework/Projectiles/shootingRange.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::hitTarget;

/// A character with a weapon manager and an eye at 1 m looking down +z, and a bow beside it that fires the range's
/// bullets from its muzzles; nothing is pooled unless a test says so.
class SimpleWeaponSystemTest : public testing::ShootingRange {
protected:
    // The eye, the muzzles and the targets all sit at height 1, so an aimed shot is a straight
    // line along +z.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Hero:
    playerController: {playerCameraManager: ., playerInput: .}
    playerCamera: {enabled: false}
    playerInputManager: {}
    playerComponentsManager: {mainPlayerController: ., mainPlayerCamera: ., mainPlayerInputManager: .,
                              mainPlayerWeaponsManager: .}
    playerWeaponsManager: {}
    children:
      Eye: {position: [0, 1, 0], Camera: {}}
      Rig: {}
)");

    /// `setUp` writes the settings before the component starts.
    simpleWeaponSystem& makeBow(const std::function<void(simpleWeaponSystem&)>& setUp, int muzzles = 1) {
        SceneObject& bow = SceneObject::create("Bow");
        List<Ref<Transform>> points;
        for (int i = 0; i < muzzles; i++) {
            SceneObject& muzzle = SceneObject::create("Muzzle", Ref(bow.transform()));
            // The first muzzle lies on the eye's axis, half a metre ahead; further ones follow 0.1
            // to the side.
            muzzle.transform().setPosition({0.1f * i, 1, 0.5f});
            points.add(Ref(muzzle.transform()));
        }
        simpleWeaponSystem& weapon = bow.addComponent<simpleWeaponSystem>([&](simpleWeaponSystem& firing) {
            firing.weaponProjectile = bulletTemplate;
            // Without a pool there are no spare projectiles waiting, so a plain count tells how
            // many were fired.
            firing.projectilesPoolEnabled = false;
            firing.layer = targetLayers;
            firing.targetToDamageLayer = targetLayers;
            firing.mainPlayerWeaponsManager = findComponent<playerWeaponsManager>();
            firing.mainCameraTransform = Ref(findObject("Eye")->transform());
            firing.mainCamera = findObject("Eye")->getComponent<Camera>();
            firing.playerControllerGameObject = findObject("Hero");
            firing.playerCameraGameObject = findObject("Rig");
            firing.playerCollider = shooter->getComponent<Collider>();
            weaponInfo& settings = firing.weaponSettings;
            settings.Name = "Bow";
            settings.projectilePosition = points;
            settings.projectilesPerShoot = 1;
            settings.projectileDamage = 10;
            settings.projectileSpeed = 20;
            settings.fireRate = 0.2f;
            settings.clipSize = 10;
            settings.remainAmmo = 20;
            settings.useNoiseMesh = false;
            // Called last, so a test's values replace the defaults above: a fire rate of 0.3, for
            // instance, overrides the 0.2.
            setUp(firing);
        });
        // Half a second outlasts the longest fire interval used here, 0.4. A test with a longer
        // one would need a longer wait, and reload delays that begin at the start have already run
        // for this half second.
        run(0.5s);  // The first shot waits for a fire interval from the start of the game, as every later one does.
        return weapon;
    }

    static int bulletsInScene() { return findComponents<projectileSystem>().count(); }
};

// Two muzzles with three projectiles each give six bullets a shot but cost two rounds, so the
// magazine goes 10, 8, 6, 4 over the three shots that fire.
TEST_F(SimpleWeaponSystemTest, TheAuthoredClipSizeIsTheCapacityAndEachMuzzleTakesOneRound) {
    simpleWeaponSystem& bow =
        makeBow([](simpleWeaponSystem& firing) { firing.weaponSettings.projectilesPerShoot = 3; }, 2);
    EXPECT_EQ(bow.weaponSettings.ammoPerClip, 10);
    EXPECT_EQ(bow.getWeaponClipSize(), 10);

    bow.inputShootWeaponOnPressDown();
    EXPECT_EQ(bow.getWeaponClipSize(), 8);
    EXPECT_EQ(bow.getLastProjectilesSystemListFired().count(), 6);
    EXPECT_EQ(bulletsInScene(), 6);

    // A release in the same frame is within the fire interval; once it has passed, a release fires as well.
    bow.inputShootWeaponOnPressUp();
    EXPECT_EQ(bow.getWeaponClipSize(), 8);
    // Just over the fire interval of 0.2.
    run(0.25s);
    bow.inputShootWeaponOnPressUp();
    EXPECT_EQ(bow.getWeaponClipSize(), 6);

    // Held, only an automatic weapon fires.
    run(0.25s);
    bow.inputShootWeaponOnPress();
    EXPECT_EQ(bow.getWeaponClipSize(), 6);
    bow.weaponSettings.automatic = true;
    // Follows the refused press without any wait, so a press that fires nothing must not restart
    // the fire interval.
    bow.inputShootWeaponOnPress();
    EXPECT_EQ(bow.getWeaponClipSize(), 4);
}

// From the muzzle at z = 0.5 the bullet has about 9.5 to fly at speed 20, roughly half a second,
// so the limit of two seconds leaves ample room.
TEST_F(SimpleWeaponSystemTest, AnAimedShotFliesToWhatTheCameraSeesAndHurtsIt) {
    hitTarget& target = makeTarget("Target", {0, 1, 10});
    simpleWeaponSystem& bow = makeBow([](simpleWeaponSystem& firing) { firing.weaponSettings.fireRate = 0.3f; });
    bow.shootWeaponExternally();
    ASSERT_TRUE(runUntil([&] { return target.hitsTaken > 0; }, 2s));
    EXPECT_EQ(target.damageTaken, 10);
    // The owner is the character and not the bow, so damage is credited to whoever holds the
    // weapon.
    EXPECT_EQ(bow.getCurrentProjectileSystem()->currentProjectileInfo->owner, findObject("Hero"));
    EXPECT_EQ(bow.getWeaponClipSize(), 9);
}

// The target stands 30 away, about one and a half seconds for a flying bullet. No frame runs
// before the hit is checked, so only a ray can have reached it.
TEST_F(SimpleWeaponSystemTest, ARayCastShotHitsAtOnceAndOneThatMeetsNothingIsTakenAway) {
    hitTarget& target = makeTarget("Target", {0, 1, 30});
    simpleWeaponSystem& bow = makeBow([](simpleWeaponSystem& firing) { firing.weaponSettings.useRayCastShoot = true; });
    bow.inputShootWeaponOnPressDown();
    EXPECT_EQ(target.hitsTaken, 1);

    // Removed at once rather than at the end of a frame, so the next ray really meets nothing.
    destroyNow(Ref(target.object()));
    run(0.25s);
    bow.inputShootWeaponOnPressDown();
    // The reference turns empty when its projectile is destroyed, which is how the check after the
    // next frame sees that it is gone.
    const Ref<projectileSystem> missed = bow.getCurrentProjectileSystem();
    runFrames(1);
    EXPECT_FALSE(missed);
}

TEST_F(SimpleWeaponSystemTest, ARayCastShotDrawsATrailOnlyToWhatItHits) {
    // Hung under the template before the bow is made, so that the projectiles the pool copies from
    // it carry a trail.
    SceneObject& streak = SceneObject::create("Streak", Ref(bulletTemplate->transform()));
    streak.addComponent<fakeProjectileTrailSystem>();
    simpleWeaponSystem& bow = makeBow([](simpleWeaponSystem& firing) {
        firing.projectilesPoolEnabled = true;
        firing.weaponSettings.useRayCastShoot = true;
        firing.weaponSettings.useFakeProjectileTrails = true;
    });
    // A drawn trail leaves its projectile and runs by itself.
    const auto trailsDrawn = [] {
        // Inactive objects are included because pooled projectiles may be switched off, and the
        // whole scene is searched because a drawn trail is no longer under its projectile.
        return std::ranges::count_if(findComponents<fakeProjectileTrailSystem>(Inactive::Include),
                                     [](const Ref<fakeProjectileTrailSystem>& trail) { return trail->trailActive; });
    };

    // The miss comes first and must leave the count at 0, so the single trail found later belongs
    // to the hit.
    bow.inputShootWeaponOnPressDown();
    EXPECT_EQ(trailsDrawn(), 0);

    hitTarget& target = makeTarget("Target", {0, 1, 30});
    run(0.25s);
    bow.inputShootWeaponOnPressDown();
    ASSERT_EQ(target.hitsTaken, 1);
    EXPECT_EQ(trailsDrawn(), 1);
}

TEST_F(SimpleWeaponSystemTest, MuzzleParticlesTakeTheWeaponLayerWhileTheCharacterIsInFirstPerson) {
    Layers::setName(9, "Weapons");
    SceneObject& flashTemplate = SceneObject::createTemplate("Flash");
    simpleWeaponSystem& bow = makeBow([&](simpleWeaponSystem& firing) {
        firing.weaponSettings.shootParticles = Ref(flashTemplate);
        firing.weaponSettings.setShootParticlesLayerOnFirstPerson = true;
    });
    playerWeaponsManager& weapons = *findComponent<playerWeaponsManager>();
    // The layer name and the view are set after the bow has started, which works only as long as
    // both are read at the shot.
    weapons.weaponsLayer = "Weapons";
    weapons.playerCameraManager->firstPersonActive = true;

    // A caller may aim as from third person; the particles follow the view the character is in.
    bow.shootWeapon(true, true);
    const Transform& muzzle = *bow.weaponSettings.projectilePosition[0];
    // The particles are parented to the muzzle. Asserted rather than expected, since the next line
    // reads the first child.
    ASSERT_EQ(muzzle.childCount(), 1);
    EXPECT_EQ(muzzle.child(0).object().layer(), 9);
}

// An empty click is recorded in lastShoot like a shot, so that field tells a click from silence.
// The first weapon has no reserve and clicks; the second has one, reloads, and must stay silent
// meanwhile.
TEST_F(SimpleWeaponSystemTest, AnEmptyMagazineClicksOnlyWithoutReserveAndReloadsByItselfWithOne) {
    simpleWeaponSystem& dry = makeBow([](simpleWeaponSystem& firing) {
        firing.weaponSettings.clipSize = 0;
        firing.weaponSettings.remainAmmo = 0;
        firing.weaponSettings.fireRate = 0.4f;
    });
    dry.inputShootWeaponOnPressDown();
    const float click = dry.lastShoot;
    EXPECT_GT(click, 0);
    dry.inputShootWeaponOnPressDown();
    EXPECT_EQ(dry.lastShoot, click);  // At most once per fire interval.
    // Longer than the fire interval of 0.4, so the next press may click again.
    run(0.45s);
    dry.inputShootWeaponOnPressDown();
    EXPECT_GT(dry.lastShoot, click);
    EXPECT_EQ(bulletsInScene(), 0);
    destroyNow(Ref(dry.object()));

    simpleWeaponSystem& bow = makeBow([](simpleWeaponSystem& firing) {
        // With startWithEmptyClip the authored 10 still sets the capacity, and only then is the
        // magazine emptied.
        firing.weaponSettings.clipSize = 10;
        firing.weaponSettings.startWithEmptyClip = true;
        firing.weaponSettings.remainAmmo = 4;
        firing.weaponSettings.autoReloadWhenClipEmpty = true;
        firing.weaponSettings.reloadDelayThirdPerson = 2;
    });
    EXPECT_EQ(bow.weaponSettings.ammoPerClip, 10);
    EXPECT_TRUE(bow.reloading);  // Started by the first frame.
    bow.inputShootWeaponOnPressDown();
    EXPECT_EQ(bow.lastShoot, 0);  // Nothing fires and nothing clicks.
    EXPECT_EQ(bow.getWeaponClipSize(), 0);
    // Together with the half second inside makeBow this makes 2.1 seconds, just past the reload
    // delay of 2.
    run(1.6s);
    EXPECT_FALSE(bow.reloading);
    // The reserve of 4 is less than the capacity of 10, so all of it moves over and nothing stays
    // behind.
    EXPECT_EQ(bow.getWeaponClipSize(), 4);
    EXPECT_EQ(bow.weaponSettings.remainAmmo, 0);
    EXPECT_EQ(bow.weaponSettings.auxRemainAmmo, 0);
}

// The magazine holds 10 in each row. Topping up from 3 takes 7 of the 20 and leaves 13. Throwing
// the rest away drops the 3 first, so a reserve of 5 gives 5 and not 8. Infinite ammunition fills
// up even from a reserve of 0.
TEST_F(SimpleWeaponSystemTest, RefillsTheMagazineFromTheReserve) {
    struct Case {
        const char* name;
        int rounds, reserve;
        bool infinite, removePrevious;
        int roundsAfter, reserveAfter;
    };
    const Case cases[] = {
        {"tops up", 3, 20, false, false, 10, 13},
        {"throws the rest away", 3, 5, false, true, 5, 0},
        {"an empty one takes what there is", 0, 4, false, false, 4, 0},
        {"infinite fills without the reserve", 2, 0, true, false, 10, 0},
    };
    for (const Case& test : cases) {
        // Names the row in a failure message, since all rows share the same checks.
        SCOPED_TRACE(test.name);
        simpleWeaponSystem& bow = makeBow([&](simpleWeaponSystem& firing) {
            firing.weaponSettings.remainAmmo = test.reserve;
            firing.weaponSettings.infiniteAmmo = test.infinite;
            firing.weaponSettings.removePreviousAmmoOnClip = test.removePrevious;
            firing.weaponSettings.reloadDelayThirdPerson = 0.1f;
        });
        // Set only after the start: written in the callback, the 3 would become the capacity and
        // there would be nothing to top up.
        bow.weaponSettings.clipSize = test.rounds;
        bow.manualReload();
        run(0.2s);
        EXPECT_EQ(bow.getWeaponClipSize(), test.roundsAfter);
        EXPECT_EQ(bow.weaponSettings.remainAmmo, test.reserveAfter);
        // The next row makes another bow, so this one is cleared away first.
        destroyNow(Ref(bow.object()));
    }
}

// The magazine stays at 7 after a shot. Switching the setting off at run time brings the reserve
// of 20 from makeBow back into the text.
TEST_F(SimpleWeaponSystemTest, InfiniteAmmunitionNeverEmptiesAndTheTextSaysSo) {
    simpleWeaponSystem& bow = makeBow([](simpleWeaponSystem& firing) {
        firing.weaponSettings.clipSize = 7;
        firing.weaponSettings.infiniteAmmo = true;
    });
    bow.inputShootWeaponOnPressDown();
    EXPECT_EQ(bow.getWeaponClipSize(), 7);
    EXPECT_EQ(bow.getCurrentAmmoText(), "7/Inf");
    bow.weaponSettings.infiniteAmmo = false;
    EXPECT_EQ(bow.getCurrentAmmoText(), "7/20");

    // Nine rounds are taken from seven. The magazine stops at 0, while hasAnyAmmo stays true
    // because it also looks at the reserve.
    bow.useAmmo(9);
    EXPECT_EQ(bow.getWeaponClipSize(), 0);  // Never below empty.
    EXPECT_FALSE(bow.remainAmmoInClip());
    EXPECT_TRUE(bow.hasAnyAmmo());
}

TEST_F(SimpleWeaponSystemTest, AmmunitionGivenToAnEmptyWeaponReloadsIt) {
    simpleWeaponSystem& bow = makeBow([](simpleWeaponSystem& firing) {
        firing.weaponSettings.startWithEmptyClip = true;
        // With nothing in reserve the start has nothing to reload from, so the reload seen below
        // must come from the rounds given.
        firing.weaponSettings.remainAmmo = 0;
        firing.weaponSettings.autoReloadWhenClipEmpty = true;
        firing.weaponSettings.reloadDelayThirdPerson = 0.1f;
    });
    bow.getAmmo(6);
    EXPECT_TRUE(bow.reloading);
    run(0.2s);
    EXPECT_EQ(bow.getWeaponClipSize(), 6);
    // The magazine now holds 6 of 10 and is not empty, so the new rounds stay in the reserve. The
    // auxRemainAmmo field has to follow remainAmmo.
    bow.getAmmo(5);
    EXPECT_EQ(bow.weaponSettings.remainAmmo, 5);
    EXPECT_EQ(bow.weaponSettings.auxRemainAmmo, 5);
}

TEST_F(SimpleWeaponSystemTest, ALaunchedShotWithoutADirectionGoesAlongTheCamera) {
    simpleWeaponSystem& bow = makeBow([](simpleWeaponSystem& firing) {
        firing.weaponSettings.launchProjectile = true;
        firing.weaponSettings.projectileSpeed = 10;
    });
    // Only the eye turns, a quarter to the side, while the bow keeps facing +z. A shot along the
    // bow would therefore fail the direction check.
    findObject("Eye")->transform().setRotation(Quat::euler({0, 90, 0}));
    bow.inputShootWeaponOnPressDown();
    const Ref<Rigidbody> body = bow.getCurrentProjectileSystem()->object().getComponent<Rigidbody>();
    runFrames(3);  // Past a physics step.
    // Physics moves the body only while it is not kinematic, so the launch has to switch that off.
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(isNear(body->velocity().normalized(), findObject("Eye")->transform().forward(),
                       0.05f));  // Gravity bends it a little.
}

TEST_F(SimpleWeaponSystemTest, ALobWithNothingToLandOnGoesAHundredAlongItsForward) {
    simpleWeaponSystem& bow = makeBow([](simpleWeaponSystem& firing) {
        firing.weaponSettings.launchProjectile = true;
        firing.weaponSettings.useParableSpeed = true;
    });
    bow.inputShootWeaponOnPressDown();
    EXPECT_FALSE(bow.objectiveFound);
    const SceneObject& shot = bow.getCurrentProjectileSystem()->object();
    runFrames(3);
    EXPECT_TRUE(isNear(shot.getComponent<Rigidbody>()->velocity(), shot.transform().forward() * 100, 0.5f));
}

TEST_F(SimpleWeaponSystemTest, FiresAnOutsideProjectileOnceInsteadOfANewOne) {
    simpleWeaponSystem& bow = makeBow([](simpleWeaponSystem&) {});
    // Placed well away from the muzzle at (0, 1, 0.5), so finding it there later proves that the
    // shot moved it.
    const Ref<SceneObject> grenade = instantiate(bulletTemplate, {5, 0, 5}, Quat{});
    grenade->setName("Grenade");
    bow.removeExternalProjectileToFire(instantiate(bulletTemplate));  // Another object leaves it assigned.
    bow.addExternalProjectileToFire(grenade);
    // Passing null leaves the assignment in place too; only the assigned object itself takes it
    // back.
    bow.removeExternalProjectileToFire(nullptr);
    EXPECT_TRUE(bow.externalProjectileToFireAssigned);

    // Counted with the grenade already in the scene: firing it must not change the number, whereas
    // a projectile of the weapon's own adds one.
    const int before = bulletsInScene();
    bow.inputShootWeaponOnPressDown();
    EXPECT_EQ(&bow.getCurrentProjectileSystem()->object(), grenade.get());
    EXPECT_TRUE(isNear(grenade->transform().position(), {0, 1, 0.5f}, 0.1f));
    EXPECT_EQ(bulletsInScene(), before);
    EXPECT_FALSE(bow.externalProjectileToFireAssigned);

    // The next one is the weapon's own again; so is one whose outside projectile went before it was fired.
    run(0.25s);
    const Ref<SceneObject> gone = instantiate(bulletTemplate);
    bow.addExternalProjectileToFire(gone);
    // The assigned flag outlives the object, so the weapon must notice that the projectile is
    // gone, fall back to its own and clear the flag.
    destroyNow(gone);
    bow.inputShootWeaponOnPressDown();
    EXPECT_EQ(bulletsInScene(), before + 1);
    EXPECT_FALSE(bow.externalProjectileToFireAssigned);
}

// The offer is handed only the character, so the way to the weapon has to exist in the scene: the
// components manager, its ability list, the ability "Throw Grenade" and the thrower below it. No
// frame runs, since only the hand-over is checked.
TEST_F(SimpleWeaponSystemTest, AGrenadeOfferedBackIsTheThrowersNextProjectileUntilItIsTakenBack) {
    SceneObject& character = SceneObject::create("Character");
    playerAbilitiesSystem& abilities = character.addComponent<playerAbilitiesSystem>();
    character.addComponent<playerComponentsManager>().mainPlayerAbilitiesSystem = Ref(abilities);
    SceneObject& throwAbility = SceneObject::create("Throw", Ref(character.transform()));
    throwAbility.addComponent<abilityInfo>().Name = "Throw Grenade";
    abilities.abilityInfoList.add(throwAbility.getComponent<abilityInfo>());
    SceneObject::create("Grenades", Ref(throwAbility.transform())).addComponent<getObjectFromInventorySystem>();
    simpleWeaponSystem& thrower =
        SceneObject::create("Thrower", Ref(throwAbility.transform())).addComponent<simpleWeaponSystem>();

    const Ref<SceneObject> grenade = instantiate(bulletTemplate, {3, 0, 3}, Quat{});
    addGrenadeToThrowAwayFromCharacter& offer = grenade->addComponent<addGrenadeToThrowAwayFromCharacter>();
    offer.addGrenadeToCharacterSystem(Ref(character));
    EXPECT_EQ(thrower.externalProjectileToFire, grenade);
    EXPECT_TRUE(thrower.externalProjectileToFireAssigned);
    // Taking it back clears both the reference and the flag; a flag left set would still announce
    // an outside projectile.
    offer.removeGrenadeToCharacterSystem();
    EXPECT_FALSE(thrower.externalProjectileToFire);
    EXPECT_FALSE(thrower.externalProjectileToFireAssigned);
}

// A fire rate of 0 keeps the interval from blocking, and 100 rounds keep the magazine from running
// dry, so the shots are limited by the physics steps alone.
TEST_F(SimpleWeaponSystemTest, HoldFireShootsAfterEveryPhysicsStepUntilReleased) {
    simpleWeaponSystem& bow = makeBow([](simpleWeaponSystem& firing) {
        firing.weaponSettings.fireRate = 0;
        firing.weaponSettings.clipSize = 100;
    });
    bow.inputHoldOrReleaseShootWeapon(true);
    EXPECT_TRUE(bow.holdShootActive);
    runFrames(5);
    const int fired = 100 - bow.getWeaponClipSize();
    // A lower bound instead of an exact number, because frames and physics steps need not fall
    // together.
    EXPECT_GE(fired, 3);
    bow.inputHoldOrReleaseShootWeapon(false);
    EXPECT_FALSE(bow.holdShootActive);
    // Read again after the release, so that the five frames that follow are compared with the
    // magazine as the release left it.
    const int afterRelease = bow.getWeaponClipSize();
    runFrames(5);
    EXPECT_EQ(bow.getWeaponClipSize(), afterRelease);
}

}  // namespace
}  // namespace Velmora
