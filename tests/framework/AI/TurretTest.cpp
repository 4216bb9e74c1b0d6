/*
 * Runs complete turrets built from the turret template: manageAITarget finds a target by faction,
 * and AITurret deploys the chosen weapon, aims and fires. Most tests place characters near a
 * turret, let time run and read health, casings and weapon state. Where a timer has to be counted
 * exactly, a test calls shootWeapon itself once a frame, without a target or with the eyes paused.
 * Manual control has its own order: taking control pauses the eyes, then the weapons are brought
 * out, and a later press fires. Frames last 1/60 s, which the expected timer values rely on.
 */
#include <fmt/core.h>

#include <set>

#include "engine/Animation/ClipPlayer.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Content/Content.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AITurret.h"
#include "framework/AI/characterFactionManager.h"
#include "framework/AI/enemyLaser.h"
#include "framework/AI/manageAITarget.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/health.h"
#include "framework/PoolingSystem/VLM_PoolingSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;
using Weapon = AITurret::weaponType;

// The turret's faction leaves the guards alone and fights the player's; "Friend Turrets", which a hack moves it to,
// fights the guards.
constexpr const char* yard = R"(
objects:
  Factions:
    factionSystem:
      factionList:
        - Name: Turrets
          relationWithFactions:
            - {factionName: Guards, factionIndex: 1, relation: friend}
            - {factionName: Player, factionIndex: 2, relation: enemy}
            - {factionName: Friend Turrets, factionIndex: 3, relation: enemy}
        - Name: Guards
          relationWithFactions:
            - {factionName: Turrets, factionIndex: 0, relation: friend}
            - {factionName: Player, factionIndex: 2, relation: enemy}
        - Name: Player
        - Name: Friend Turrets
          relationWithFactions:
            - {factionName: Guards, factionIndex: 1, relation: enemy}
            - {factionName: Player, factionIndex: 2, relation: friend}
  Ground: {layer: Earth, position: [0, -0.5, 0], BoxCollider: {size: [80, 1, 80]}}
)";

/// A standing character of a faction, with its health and an aim point at the chest.
std::string character(std::string_view name, std::string_view faction, std::string_view layer, Vec3 at,
                      float healthAmount = 100) {
    // The health given fills both the amount and its maximum, so a character starts at full health
    // and the tests can compare with the number they passed in. It has no Rigidbody and stays
    // where setPosition puts it.
    return fmt::format(R"(
objects:
  {0}:
    layer: {2}
    position: [{3}, {4}, {5}]
    CapsuleCollider: {{height: 1.8, radius: 0.35, center: [0, 0.9, 0]}}
    characterFactionManager: {{factionName: {1}}}
    health: {{healthAmount: {6}, maxHealthAmount: {6}, objectIsCharacter: false, placeToShoot: Chest,
              settings: {{useHealthSlider: false}}}}
    children:
      Chest: {{position: [0, 1.2, 0]}}
)",
                       name, faction, layer, at.x, at.y, at.z, healthAmount);
}

class TurretTest : public EngineTest {
protected:
    // The project names the layers that the template uses.
    Ref<SceneObject> stage = (loadProject(), spawnFromText(yard));

    Ref<SceneObject> placeTurret(Weapon weapon, Vec3 at = Vec3::zero) {
        const Ref<SceneObject> made = instantiate(loadTemplate("framework/turret/turret.yaml"), at, Quat::identity);
        // Set before the frames run, so that the turret's first updates already work with this
        // weapon and not with the template's.
        made->getComponent<AITurret>()->currentWeapon = weapon;
        runFrames(2);
        return made;
    }
    Ref<SceneObject> placeCharacter(std::string_view name, std::string_view faction, std::string_view layer, Vec3 at,
                                    float healthAmount = 100) {
        return spawnFromText(character(name, faction, layer, at, healthAmount));
    }
    static float healthOf(const Ref<SceneObject>& who) { return who->getComponent<health>()->healthAmount; }
    // The name has to be that of an object in the template, at whatever depth; the result is
    // dereferenced as it comes.
    static SceneObject& part(const Ref<SceneObject>& turret, std::string_view name) {
        return turret->transform().findDescendant(name)->object();
    }
};

TEST_F(TurretTest, ATurretDeploysItsCannonOnAnIntruderAndHitsItWithAMissileAfterItsAimTime) {
    const Ref<SceneObject> turret = placeTurret(Weapon::cannon);
    AITurret& gun = *turret->getComponent<AITurret>();
    const manageAITarget& eyes = *turret->getComponent<manageAITarget>();
    // With nobody about, nothing may happen: this shows that the deploying below is the intruder's
    // doing.
    run(0.5s);
    EXPECT_FALSE(eyes.onSpotted);
    EXPECT_FALSE(gun.cannonDeployed);

    const Ref<SceneObject> intruder = placeCharacter("Intruder", "Player", "Player", {1, 0, 7});
    ASSERT_TRUE(runUntil([&] { return eyes.onSpotted; }, 1s));
    EXPECT_EQ(eyes.enemyToShoot, intruder);
    EXPECT_TRUE(gun.cannonDeployed);
    EXPECT_TRUE(part(turret, "Cannon Aim").active());
    EXPECT_TRUE(part(turret, "Cannon").getComponent<ClipPlayer>()->isPlaying("activateCannon"));

    // Half a second of deploying, then 0.7 s of aim on the intruder before the first shot.
    run(1.1s);
    // 1.1 s is just short of the 0.5 + 0.7 = 1.2 s needed; the wait below gives the shot until 1.6
    // s.
    EXPECT_TRUE(gun.shells.empty());
    ASSERT_TRUE(runUntil([&] { return !gun.shells.empty(); }, 0.5s));
    EXPECT_TRUE(VLM_PoolingSystem::poolOf(gun.hommingMissile));
    // The missile has to fly to the intruder first, so the damage comes some time after the shot.
    ASSERT_TRUE(runUntil([&] { return healthOf(intruder) < 100; }, 3s));
}

TEST_F(TurretTest, AHackedTurretTurnsFriendFoldsItsWeaponAndShootsAGuardThatComesNear) {
    const Ref<SceneObject> turret = placeTurret(Weapon::machineGun);
    AITurret& gun = *turret->getComponent<AITurret>();
    manageAITarget& eyes = *turret->getComponent<manageAITarget>();
    // The guard stands nearer (about 6.3 m) than the intruder (about 7.1 m), so picking the
    // intruder shows that the faction decides before the distance. The high health lets the guard
    // live through several hits later on.
    const Ref<SceneObject> guard = placeCharacter("Guard", "Guards", "Npc", {-2, 0, 6}, 1000);
    const Ref<SceneObject> intruder = placeCharacter("Intruder", "Player", "Player", {1, 0, 7});
    ASSERT_TRUE(runUntil([&] { return eyes.onSpotted && gun.machineGunDeployed; }, 1s));
    EXPECT_EQ(eyes.enemyToShoot, intruder);
    EXPECT_TRUE(eyes.notEnemies.contains(guard));
    run(1s);
    EXPECT_EQ(healthOf(guard), 1000);

    eyes.activateHack();
    eyes.setCorrectlyHackedState();
    EXPECT_EQ(turret->tag(), "friend");
    EXPECT_EQ(turret->getComponent<characterFactionManager>()->factionName, "Friend Turrets");
    EXPECT_TRUE(eyes.enemies.empty());
    EXPECT_TRUE(eyes.notEnemies.empty());
    EXPECT_TRUE(eyes.fullEnemyList.empty());
    // The lists are empty as soon as the hack succeeds; the eyes lose their target and the gun
    // folds a frame later.
    runFrames(1);
    EXPECT_FALSE(eyes.onSpotted);
    EXPECT_FALSE(gun.machineGunDeployed);

    // The guard walks off and comes back into the turret's reach.
    guard->transform().setPosition({-2, 0, 30});
    // Time enough for the guard's leaving to be noticed, so that its return counts as a new
    // arrival, judged by the relations of the turret's new faction.
    run(0.2s);
    guard->transform().setPosition({-1, 0, 6});
    ASSERT_TRUE(runUntil([&] { return eyes.onSpotted; }, 1s));
    // The intruder still stands in reach, but the player's faction is a friend of the hacked
    // turret, so the guard alone is left as a target.
    EXPECT_EQ(eyes.enemyToShoot, guard);
    ASSERT_TRUE(runUntil([&] { return healthOf(guard) < 1000; }, 3s));
}

TEST_F(TurretTest, AKilledTurretBreaksIntoItsShapesWhichFadeForFiveSecondsBeforeItGoes) {
    const Ref<SceneObject> turret = placeTurret(Weapon::cannon);
    // Read before the hit, because the pieces start to move once the turret breaks.
    const Vec3 shellBefore = part(turret, "Shell").transform().position();
    // The stage serves as both projectile and owner: the test needs a source for the damage, not a
    // real shot. The damage is far more than the turret can take.
    applyDamage::checkHealth(turret,
                             damageSettings{.projectile = stage, .damageAmount = 500, .projectileOwner = stage});
    runFrames(1);

    AITurret& gun = *turret->getComponent<AITurret>();
    EXPECT_TRUE(gun.dead);
    EXPECT_FALSE(turret->getComponent<manageAITarget>()->enabled());
    ASSERT_GE(gun.rendererParts.count(), 10);
    for (const Ref<Renderer>& piece : gun.rendererParts) {
        // Each piece hangs directly from the turret's root with a body of its own, so that it
        // flies free of the part it was mounted on, yet goes when the root is destroyed.
        EXPECT_EQ(piece->transform().parent(), Ref(turret->transform())) << piece->object().name();
        EXPECT_TRUE(piece->object().getComponent<Rigidbody>()) << piece->object().name();
        EXPECT_EQ(piece->object().layer(), Layers::ignoreRaycast);
        // Without alpha blending the falling alpha checked below would not show on screen.
        EXPECT_EQ(piece->ownMaterial()->blend, Blend::Alpha);
    }
    // What draws nothing keeps no collider on: the pedestal's box and the head's sphere.
    EXPECT_FALSE(turret->getComponent<Collider>()->enabled());
    EXPECT_FALSE(part(turret, "Head").getComponent<Collider>()->enabled());

    run(1s);
    EXPECT_GT(distance(part(turret, "Shell").transform().position(), shellBefore), 0.3f);
    // One of the five seconds has passed: 1 - 1/5 = 0.8.
    EXPECT_NEAR(gun.rendererParts[0]->ownMaterial()->color.a, 0.8f, 0.01f);
    // Brings the time since the hit to about 4.8 s, just before the end; the 0.3 s after it passes
    // the five seconds.
    run(3.8s);
    EXPECT_TRUE(turret);
    run(0.3s);
    EXPECT_FALSE(turret);
}

TEST_F(TurretTest, TheLaserBurnsItsTargetByAFixedAmountEveryFrame) {
    const Ref<SceneObject> turret = placeTurret(Weapon::laser);
    const Ref<SceneObject> intruder = placeCharacter("Intruder", "Player", "Player", {0, 0, 6}, 1000);
    const Ref<SceneObject> beam = Ref(part(turret, "Laser Beam"));
    ASSERT_TRUE(runUntil([&] { return healthOf(intruder) < 1000; }, 2s));
    EXPECT_TRUE(part(turret, "Sparks").active());
    // The near side of the intruder's capsule is 6 - 0.35 = 5.65 m from the turret's centre. The
    // margin allows for the beam starting elsewhere than at the centre.
    EXPECT_NEAR(beam->getComponent<enemyLaser>()->laserDistance, 5.6f, 0.5f);

    const float before = healthOf(intruder);
    runFrames(30);
    // The burn is 0.2 a frame and is not scaled by the frame's length, so 30 frames take 6
    // whatever time they cover. Changing the frame rate changes the damage per second.
    EXPECT_NEAR(before - healthOf(intruder), 30 * 0.2f, 1e-3f);

    // With the intruder gone the beam goes out; switched on at the open sky it burns nothing, hides its sparks and
    // reaches 1000 m.
    intruder->transform().setPosition({0, 0, 40});
    run(0.2s);
    EXPECT_FALSE(beam->active());
    beam->setActive(true);
    beam->transform().setRotation(Quat::lookRotation(Vec3::up));
    runFrames(1);
    EXPECT_FALSE(part(turret, "Sparks").active());
    EXPECT_FALSE(part(turret, "Glow").active());
    EXPECT_EQ(beam->getComponent<enemyLaser>()->laserDistance, 1000);
}

TEST_F(TurretTest, ARandomWeaponIsTheCannonOrTheLaserButNeverTheMachineGun) {
    AITurret& gun = *placeTurret(Weapon::cannon)->getComponent<AITurret>();
    int cannons = 0;
    int lasers = 0;
    // Enough draws that a weapon with a fair chance is all but sure to turn up at least once; the
    // machine gun must be absent from every one.
    for (int draw = 0; draw < 60; ++draw) {
        gun.setRandomWeapon();
        ASSERT_NE(gun.currentWeapon, Weapon::machineGun);
        (gun.currentWeapon == Weapon::cannon ? cannons : lasers) += 1;
    }
    EXPECT_GT(cannons, 0);
    EXPECT_GT(lasers, 0);

    gun.setWeapon(7);
    // What counts is that the chosen type and the weapon in hand agree afterwards, not which
    // weapon the number leads to.
    EXPECT_EQ(gun.typeWeaponChoosed, gun.currentWeapon);
}

TEST_F(TurretTest, StepingFromTheLaserToTheCannonPassesTheMachineGunAndFoldsItAgain) {
    const Ref<SceneObject> turret = placeTurret(Weapon::laser);
    AITurret& gun = *turret->getComponent<AITurret>();
    // No enemy is near, so the weapon comes out because it was chosen and not because something
    // was spotted.
    gun.chooseNextWeapon();
    EXPECT_EQ(gun.currentWeapon, Weapon::machineGun);
    EXPECT_TRUE(gun.machineGunDeployed);
    EXPECT_EQ(gun.shootPosition, Ref(part(turret, "Machine Gun Muzzle")));
    // Lets the machine gun finish unfolding, so that the next step folds a weapon that is fully
    // out.
    run(0.5s);

    gun.chooseNextWeapon();
    EXPECT_EQ(gun.currentWeapon, Weapon::cannon);
    EXPECT_TRUE(gun.cannonDeployed);
    EXPECT_FALSE(gun.machineGunDeployed);
    const ClipPlayer& machineGun = *gun.machineGunAnim;
    EXPECT_TRUE(machineGun.isPlaying("activateMachineGun"));
    // Folding is the unfolding clip played backwards, so the clip's name is the same both ways and
    // the sign of the speed tells them apart.
    EXPECT_EQ(machineGun.speed("activateMachineGun"), -1);
    // The time between shots has to change along with the weapon; otherwise the cannon would fire
    // at the machine gun's rate.
    EXPECT_EQ(gun.shootTimerLimit, gun.missileFireRate);

    // Two steps back retrace the way, from the cannon over the machine gun to the laser.
    gun.choosePreviousWeapon();
    gun.choosePreviousWeapon();
    EXPECT_EQ(gun.currentWeapon, Weapon::laser);
    EXPECT_TRUE(gun.laserBeam->active());
    EXPECT_FALSE(gun.cannonDeployed);
}

TEST_F(TurretTest, SlowMotionSetsTheAimSpeedToTheFactorItselfAndSlowsTheShotTimer) {
    const Ref<SceneObject> turret = placeTurret(Weapon::cannon);
    AITurret& gun = *turret->getComponent<AITurret>();
    turret->sendMessage("setReducedVelocity", Argument(0.2f));
    // The factor replaces the speed instead of scaling it: 0.2, and not a fifth of the usual 10,
    // which would be 2.
    EXPECT_EQ(gun.currentRotationSpeed, 0.2f);
    EXPECT_EQ(gun.speedMultiplier, 0.2f);

    // The turret aims at a point straight ahead; the shot timer runs at a fifth of the time aimed.
    gun.timer = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // With false as the last argument the timer runs although there is no enemy to aim at;
        // with true, as in the aim time test below, the aim ray has to be on the enemy.
        gun.shootWeapon(nullptr, gun.overridePositionToLook, false);
        runFrames(1);
    }
    // 30 frames of 1/60 s are 0.5 s, and a fifth of that is 0.1 s.
    EXPECT_NEAR(gun.timer, 0.1f, 1e-4f);

    turret->sendMessage("setNormalVelocity");
    EXPECT_EQ(gun.currentRotationSpeed, 10);
    EXPECT_EQ(gun.speedMultiplier, 1);
}

TEST_F(TurretTest, TheThirtyFirstCasingTakesTheOldestAwayAndNoneIsLeftThreeSecondsAfterTheLastShot) {
    const Ref<SceneObject> turret = placeTurret(Weapon::machineGun);
    AITurret& gun = *turret->getComponent<AITurret>();
    // Health enough to outlast the whole burst: if the target died, the gun would stop before the
    // thirty-first casing.
    Ref<SceneObject> intruder = placeCharacter("Intruder", "Player", "Player", {0, 0, 6}, 100000);

    Ref<SceneObject> first;
    ASSERT_TRUE(runUntil(
        [&] {
            // Caught in the frame in which the first casing appears, because later the head of the
            // list may be another one.
            if (!first && !gun.shells.empty()) first = gun.shells[0];
            return gun.shells.count() == 30;
        },
        6s));
    EXPECT_TRUE(first->active());
    // The list is full at 30, so a new head means that one more casing came and pushed the oldest
    // out.
    ASSERT_TRUE(runUntil([&] { return gun.shells[0] != first; }, 0.5s));
    EXPECT_EQ(gun.shells.count(), 30);
    // The casing is switched off and not destroyed, which is why the reference can still be asked.
    EXPECT_FALSE(first->active());

    destroy(intruder);
    run(2.8s);
    // The oldest casings are by now well over 3 s old and still there: the time counts from the
    // last shot for the whole list, not for each casing by itself.
    EXPECT_EQ(gun.shells.count(), 30);
    run(0.4s);
    EXPECT_TRUE(gun.shells.empty());
    EXPECT_FALSE(gun.shellsActive);
}

TEST_F(TurretTest, AimTimeCountsOnlyWhileTheAimRayIsOnTheEnemy) {
    const Ref<SceneObject> turret = placeTurret(Weapon::cannon);
    AITurret& gun = *turret->getComponent<AITurret>();
    turret->getComponent<manageAITarget>()->pauseAI(true);  // Only the calls below aim.
    const Ref<SceneObject> intruder = placeCharacter("Intruder", "Player", "Player", {0, 0, 6});
    const Ref<Transform> chest = Ref(intruder->transform().find("Chest"));
    // Returns how much the timer gained, so the checks do not depend on what it held before. Ten
    // frames are about 0.17 s, and the two unblocked runs together stay well below the cannon's
    // 0.7 s of aim, so no shot falls in between.
    const auto aimFor = [&](int frames) {
        const float before = gun.timer;
        for (int frame = 0; frame < frames; ++frame) {
            gun.shootWeapon(intruder, chest, true);
            runFrames(1);
        }
        return gun.timer - before;
    };
    EXPECT_GT(aimFor(10), 0);

    const Ref<SceneObject> wall =
        spawnFromText("objects: {Wall: {position: [0, 1, 3], BoxCollider: {size: [3, 3, 0.2]}}}");
    runFrames(1);
    // The timer must stand still exactly, not just slow down, while the wall hides the intruder.
    EXPECT_EQ(aimFor(10), 0) << "a wall in the way";
    destroy(wall);
    runFrames(1);
    EXPECT_GT(aimFor(10), 0);
}

TEST_F(TurretTest, ACasingsDropSoundIsDrawnShortOfTheLastUnlessThereIsOnlyOne) {
    AITurret& gun = *placeTurret(Weapon::machineGun)->getComponent<AITurret>();
    struct Case {
        int sounds;
        // Positions in the list of sounds that may turn up. With three sounds these are 0 and 1,
        // never 2; a single sound is drawn although it is also the last.
        std::set<int> drawn;
    };
    for (const Case& test : {Case{1, {0}}, Case{3, {0, 1}}}) {
        gun.shellDropSoundList.clear();
        for (int sound = 0; sound < test.sounds; ++sound) gun.shellDropSoundList.add(makeShared<AudioClip>());
        // Has to come after the list is filled, so that the new sounds are taken up.
        gun.InitializeAudioElements();
        // Emptied so that a clip left from the previous case is not taken for one drawn in this
        // one.
        gun.newClipToShell = {};

        // About forty shots, each with its casing.
        std::set<int> drawn;
        for (int frame = 0; frame < 250; ++frame) {
            gun.shootWeapon(nullptr, gun.overridePositionToLook, false);
            // The clip is compared after each call and the set drops repeats, so frames without a
            // shot do no harm. With about forty draws, a sound that can be drawn is all but sure
            // to be seen.
            for (int sound = 0; sound < test.sounds; ++sound)
                if (gun.newClipToShell.clip == gun.shellDropSoundList[sound]) drawn.insert(sound);
            runFrames(1);
        }
        EXPECT_EQ(drawn, test.drawn) << test.sounds << " sounds";
    }
}

TEST_F(TurretTest, AManualPressThatBringsTheWeaponsOutDoesNotFireButOneAfterSixTenthsOfASecondDoes) {
    const Ref<SceneObject> turret = placeTurret(Weapon::machineGun);
    AITurret& gun = *turret->getComponent<AITurret>();
    const manageAITarget& eyes = *turret->getComponent<manageAITarget>();

    // The device's fire press: take control, bring the weapons out, fire.
    gun.overrideTurretControlState(true);
    // While someone steers by hand the eyes must not pick targets of their own.
    EXPECT_TRUE(eyes.paused);
    EXPECT_EQ(gun.currentRotationSpeed, gun.overrideRotationSpeed);
    gun.inputSetWeaponsState();
    // This press comes in the same instant as the weapons, so it is ignored.
    gun.inputSetShootState(true);
    EXPECT_TRUE(gun.weaponsActive);
    EXPECT_FALSE(gun.shootingWeapons);
    run(0.7s);
    // The 0.6 s are over and still nothing was fired: the early press is dropped, not kept for
    // later. It takes a new one.
    EXPECT_TRUE(gun.shells.empty());

    gun.inputSetShootState(true);
    EXPECT_TRUE(gun.shootingWeapons);
    ASSERT_TRUE(runUntil([&] { return !gun.shells.empty(); }, 1s));

    gun.inputSetShootState(false);
    gun.overrideTurretControlState(false);
    EXPECT_FALSE(eyes.paused);
    EXPECT_FALSE(gun.shootingWeapons);
    // Giving control back undoes all of it: the eyes look again, the firing stops, the weapon
    // folds and the usual turning speed returns.
    EXPECT_FALSE(gun.machineGunDeployed);
    EXPECT_EQ(gun.currentRotationSpeed, 10);
}

TEST_F(TurretTest, ADelayedEndOfManualControlCountsRealTimeAndSurvivesASecondTakeOver) {
    const Ref<SceneObject> turret = placeTurret(Weapon::cannon);
    AITurret& gun = *turret->getComponent<AITurret>();
    gun.overrideTurretControlState(true);
    gun.disableOverrideAfterDelay(2);
    gun.overrideTurretControlState(true);  // Already in control: nothing changes.
    // With the game clock stopped, a delay counted in game time would never end; this one ends
    // between 1.9 s and 2.1 s of real time.
    Time::setScale(0);
    run(1.9s);
    EXPECT_TRUE(gun.controlOverriden);
    run(0.2s);
    EXPECT_FALSE(gun.controlOverriden);
    // Put back before the second half, whose half second of waiting should be ordinary game time.
    Time::setScale(1);

    // A turret that is switched off starts no delayed end.
    gun.overrideTurretControlState(true);
    turret->setActive(false);
    gun.disableOverrideAfterDelay(0.1f);
    turret->setActive(true);
    run(0.5s);
    // 0.5 s is well past the 0.1 s asked for, so a delay that had started, or had been put off
    // until the turret came back on, would have ended control by now.
    EXPECT_TRUE(gun.controlOverriden);
}

TEST_F(TurretTest, AHeldTurretRightsItselfAndOnceLetGoSettlesOnTheGroundBelow) {
    spawnFromText("objects: {Floor: {position: [20, 3, 0], BoxCollider: {size: [4, 0.2, 4]}}}");
    // The floor's top is at 3 + 0.1 = 3.1 and the turret rests with its origin 0.5 above the
    // ground, at 3.6. Placed at 3.8, it starts 0.2 m too high and has a little way to settle.
    const Ref<SceneObject> turret = placeTurret(Weapon::cannon, {20, 3.8f, 0});
    const AITurret& gun = *turret->getComponent<AITurret>();
    Rigidbody& body = *turret->getComponent<Rigidbody>();
    const auto rotationFrozen = [&] {
        const FrozenAxes locks = body.frozen();
        return locks.rotationX && locks.rotationY && locks.rotationZ;
    };

    // A grab gives it a body that moves and the tag "Untagged".
    turret->transform().setRotation(Quat::euler(0, 0, 20));
    turret->setTag("Untagged");
    // Without gravity it hovers as if in a hand, so whatever turns it upright is the turret's own
    // doing.
    body.setUseGravity(false);
    body.setKinematic(false);
    run(0.5s);
    // The frozen axes keep physics from tipping the turret while it turns itself upright; they are
    // freed again once it has settled.
    EXPECT_TRUE(rotationFrozen());
    EXPECT_TRUE(isNear(turret->transform().up(), Vec3::up, 1e-2f));
    EXPECT_FALSE(gun.kinematicActive);

    // Let go, it gets its tag back.
    turret->setTag("enemy");
    run(1s);
    EXPECT_FALSE(rotationFrozen());
    EXPECT_TRUE(body.isKinematic());
    // Resting height: 3.1 for the floor's top plus 0.5 for the turret's origin above it.
    EXPECT_NEAR(turret->transform().position().y, 3.1f + 0.5f, 0.02f);
}

TEST_F(TurretTest, ADroppedTurretSettlesUprightOnGroundBelowItButNotOnATrigger) {
    struct Case {
        const char* floor;
        bool lands;
    };
    for (const Case& test : {Case{"BoxCollider: {size: [4, 0.2, 4]}", true},
                             Case{"BoxCollider: {size: [4, 0.2, 4], trigger: true}", false}}) {
        const Ref<SceneObject> floor =
            spawnFromText(fmt::format("objects: {{Floor: {{position: [20, 3, 0], {}}}}}", test.floor));
        const Ref<SceneObject> turret = placeTurret(Weapon::cannon, {20, 3.8f, 0});
        turret->transform().setRotation(Quat::euler(0, 0, 20));
        Rigidbody& body = *turret->getComponent<Rigidbody>();
        body.setKinematic(false);
        body.setUseGravity(false);
        // Drops the turret by a direct call, without the change of tag that the test above goes
        // through. Gravity is off, so the way down to the floor is the turret's own work as well.
        turret->getComponent<AITurret>()->dropCharacter(true);
        run(1s);
        if (test.lands) {
            EXPECT_TRUE(body.isKinematic());
            // The flag stands for a drop still under way: landing clears it, while over the
            // trigger it is still up after a full second.
            EXPECT_FALSE(turret->getComponent<AITurret>()->kinematicActive);
            EXPECT_TRUE(isNear(turret->transform().up(), Vec3::up, 1e-2f));
            EXPECT_NEAR(turret->transform().position().y, 3.1f + 0.5f, 0.02f);
            EXPECT_EQ(turret->layer(), Layers::standard);
        } else {
            EXPECT_FALSE(body.isKinematic());
            EXPECT_TRUE(turret->getComponent<AITurret>()->kinematicActive);
        }
        // Both go before the next case, or its turret would find this floor under it.
        destroy(turret);
        destroy(floor);
        runFrames(1);
    }
}

}  // namespace
}  // namespace Velmora
