/*
 * Exercises how a character's weapons leave its hands: by a plain drop, a drop with a minimum
 * delay, the drop button, a death, and calls from outside. The fixture spawns an armed character
 * from text, and the tests draw a weapon, drop it, and then look at the pickup left behind, at the
 * impulse queued on its body and at what the manager still counts as owned. Drops are refused for
 * about half a second after the start, which counts as a reload, so the clock is run for 0.6 s
 * before a drop that should succeed.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/playerController.h"
#include "framework/Powers/launchedObjects.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Weapons/ArmedCharacter.h"

namespace Velmora {
namespace {

using namespace engine;

// A rifle and a pistol that leave a pickup behind when dropped, a shotgun without one, and the message panel that
// tells why a weapon stays in the hands.
std::string scene() {
    // Both pickups start inactive and serve as templates. The rifle's has a collider but no
    // Rigidbody, so its drop has to add one, while the pistol's brings its own. The forces differ
    // on purpose: 200 in third person, 300 in first person and 500 as the limit of a held throw,
    // so a wrong choice shows in the measured impulse.
    return armedCharacter(armedWeapon("Rifle", 1, "weaponPrefabModel: /Rifle Pickup") +
                              armedWeapon("Pistol", 2, "weaponPrefabModel: /Pistol Pickup") + armedWeapon("Shotgun", 4),
                          R"(
      canDropWeapons: true
      dropWeaponForceThirdPerson: 200
      dropWeaponForceFirstPerson: 300
      dropIncreaseForceSpeed: 1000
      maxDropForce: 500
      cantDropCurrentWeaponMessage: is bound to the hands
      weaponsMessageWindow: Messages
      weaponMessageDuration: 2)",
                          R"(
  Rifle Pickup: {active: false, BoxCollider: {size: [0.2, 0.2, 1]}}
  Pistol Pickup: {active: false, BoxCollider: {size: [0.2, 0.2, 0.3]}, Rigidbody: {mass: 2}}
  Messages:
    active: false
    children:
      Text: {Label: {}})");
}

// Member order matters: the stage is spawned first, because the references below it are bound to
// components found in that scene. They stay tied to this stage, so a test that spawns another one
// has to look up its manager again.
class PlayerWeaponsManagerDropTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(scene());
    playerWeaponsManager& weapons = *findComponent<playerWeaponsManager>();
    playerController& controller = *findComponent<playerController>();

    // The name must belong to an object of the scene that has an IKWeaponSystem, since both
    // lookups are dereferenced directly.
    static IKWeaponSystem& weapon(const std::string& name) { return *findObject(name)->getComponent<IKWeaponSystem>(); }
    // Gives an empty string when no weapon is current, so a comparison with a name fails as an
    // ordinary mismatch.
    std::string current() const {
        return weapons.currentIKWeapon ? weapons.currentIKWeapon->getWeaponSystemName() : "";
    }
    // Drawn in third person, and past the half second after the start that counts as a reload.
    void drawTheRifle() {
        // The 0.6 s clear the half second wait. A failed ASSERT in this helper returns from the
        // helper only; the calling test carries on.
        run(0.6s);
        weapons.drawOrKeepWeapon(true);
        ASSERT_TRUE(weapons.carryingWeaponInThirdPerson);
        ASSERT_EQ(current(), "Rifle");
    }
    // Reads the impulse still pending on the pickup's body, so the tests call it right after the
    // drop, before running another frame. Without a dropped object the result is a default vector.
    Vec3 throwOfLastDrop() const {
        const Ref<SceneObject> dropped = weapons.getLastWeaponDroppedObject();
        if (!dropped) return {};
        return dropped->getComponent<Rigidbody>()->pendingImpulse(1);
    }
    // The panel starts inactive and hides again after its duration, so the lookup has to include
    // inactive objects.
    static std::string message() { return findObject("Messages/Text", Inactive::Include)->getComponent<Label>()->text; }
};

TEST_F(PlayerWeaponsManagerDropTest, ADropLeavesAThrownPickupAtTheWeaponAndTheNextWeaponCurrent) {
    drawTheRifle();
    // Taken before the drop, so the pickup is compared with the place where the weapon was held
    // and not with wherever the drop leaves it.
    const Vec3 weaponPosition = weapon("Rifle").weaponTransform->position();
    weapons.dropWeapon();

    const Ref<SceneObject> dropped = weapons.getLastWeaponDroppedObject();
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->name(), "Rifle Pickup");
    EXPECT_TRUE(dropped->active());
    EXPECT_TRUE(isNear(dropped->transform().position(), weaponPosition));
    const Ref<Rigidbody> body = dropped->getComponent<Rigidbody>();
    ASSERT_TRUE(body) << "a pickup without a body gets one";
    EXPECT_FALSE(body->isKinematic());
    // The character has not been turned, so the third person force of 200 points straight along z.
    EXPECT_TRUE(isNear(throwOfLastDrop(), {0, 0, 200}));
    EXPECT_TRUE(
        Physics::isCollisionIgnored(*dropped->getComponent<Collider>(), *findObject("Hero")->getComponent<Collider>()))
        << "the pickup does not bump into its thrower";
    EXPECT_FALSE(dropped->getComponent<launchedObjects>()) << "only a held throw hurts";

    EXPECT_FALSE(weapon("Rifle").isWeaponEnabled());
    EXPECT_FALSE(weapon("Rifle").weaponSystemManager->carryingWeaponInThirdPerson);
    EXPECT_FALSE(weapons.carryingWeaponInThirdPerson);
    EXPECT_EQ(current(), "Pistol");
    // Three weapons were owned and one is gone; the shotgun counts although it is not current.
    EXPECT_EQ(weapons.getNumberOfWeaponsAvailable(), 2);
}

TEST_F(PlayerWeaponsManagerDropTest, WithoutATemplateTheWeaponStillLeavesAndAWarningNamesIt) {
    run(0.6s);
    // The shotgun is the one weapon spawned without weaponPrefabModel. It is made current before
    // drawing, which is why the rifle helper is not used here.
    weapons.setWeaponByName("Shotgun");
    weapons.drawOrKeepWeapon(true);
    ASSERT_EQ(current(), "Shotgun");
    weapons.dropWeapon();
    EXPECT_FALSE(weapons.getLastWeaponDroppedObject());
    EXPECT_EQ(timesLogged("WARNING: the character called Hero is trying to drop the weapon Shotgun but the prefab "
                          "wasn't found"),
              1);
    EXPECT_FALSE(weapon("Shotgun").isWeaponEnabled());
    EXPECT_FALSE(weapons.carryingWeaponInThirdPerson);
}

TEST_F(PlayerWeaponsManagerDropTest, AWeaponBoundToTheHandsStaysAndSaysSoOnlyWhenDropsAreAllowed) {
    drawTheRifle();
    weapon("Rifle").canBeDropped = false;
    // Both reasons to refuse now hold at once. The silent result shows that the general switch is
    // looked at before the weapon's own flag.
    weapons.canDropWeapons = false;
    weapons.dropWeapon();
    EXPECT_FALSE(findObject("Messages", Inactive::Include)->active()) << "with drops off nothing is said";

    weapons.canDropWeapons = true;
    weapons.dropWeapon();
    EXPECT_TRUE(weapon("Rifle").isWeaponEnabled());
    EXPECT_TRUE(weapons.carryingWeaponInThirdPerson);
    EXPECT_FALSE(weapons.getLastWeaponDroppedObject());
    EXPECT_TRUE(findObject("Messages", Inactive::Include)->active());
    // The text is the weapon's name, a space and cantDropCurrentWeaponMessage from the scene.
    EXPECT_EQ(message(), "Rifle is bound to the hands");
    // Just past the weaponMessageDuration of 2 seconds, after which the panel hides itself.
    run(2.1s);
    EXPECT_FALSE(findObject("Messages", Inactive::Include)->active());
}

TEST_F(PlayerWeaponsManagerDropTest, APairStaysInTheHandsWhenEitherWeaponIsBoundToThem) {
    drawTheRifle();
    // The pair as the change to it leaves it: the right weapon is also the current one.
    weapons.usingDualWeapon = true;
    weapons.currentRightIKWeapon = Ref(weapon("Rifle"));
    weapons.currentLeftIkWeapon = Ref(weapon("Pistol"));
    // Only the left weapon is bound. The right one, also the current one, could go, so a check of
    // the current weapon alone would let the drop through.
    weapon("Pistol").canBeDropped = false;
    weapons.dropWeapon();
    EXPECT_TRUE(weapons.usingDualWeapon);
    EXPECT_TRUE(weapon("Rifle").isWeaponEnabled());
    EXPECT_TRUE(weapon("Pistol").isWeaponEnabled());
    EXPECT_FALSE(weapons.getLastWeaponDroppedObject());
    EXPECT_TRUE(findObject("Messages", Inactive::Include)->active());
}

TEST_F(PlayerWeaponsManagerDropTest, TheDelayedDropAnswersWhetherItDroppedAndKeepsASecondApart) {
    drawTheRifle();
    weapon("Rifle").canBeDropped = false;
    EXPECT_FALSE(weapons.dropWeaponCheckingMinDelay()) << "a refused drop is no drop";
    // A refusal must not record a time, or the one second wait would start without any drop having
    // happened.
    EXPECT_EQ(weapons.lastTimeDropWeapon, 0);

    weapon("Rifle").canBeDropped = true;
    // The two reload times lie on either side of the half second limit: 0.3 s ago refuses the
    // drop, 0.6 s ago allows it.
    weapons.lastTimeReload = Time::now() - 0.3f;
    EXPECT_FALSE(weapons.dropWeaponCheckingMinDelay()) << "too soon after a reload";
    weapons.lastTimeReload = Time::now() - 0.6f;
    EXPECT_TRUE(weapons.dropWeaponCheckingMinDelay());
    // Exact equality works because no frame runs between the drop and this line, so the clock has
    // not moved.
    EXPECT_EQ(weapons.lastTimeDropWeapon, Time::now());

    // After the drop the pistol is current but still holstered, so it has to be drawn before it
    // can be dropped in turn.
    weapons.drawOrKeepWeapon(true);
    ASSERT_EQ(current(), "Pistol");
    run(0.5s);
    EXPECT_FALSE(weapons.dropWeaponCheckingMinDelay()) << "within a second of the last drop";
    EXPECT_TRUE(weapon("Pistol").isWeaponEnabled());
    // Together with the 0.5 s above this makes 1.1 s since the rifle was dropped, past the one
    // second limit.
    run(0.6s);
    EXPECT_TRUE(weapons.dropWeaponCheckingMinDelay());
    EXPECT_FALSE(weapon("Pistol").isWeaponEnabled());
}

TEST_F(PlayerWeaponsManagerDropTest, TheDropButtonThrowsAsHardAsItWasHeld) {
    struct Case {
        const char* what;
        bool holdOption;
        std::chrono::duration<double> held;
        float expectedForce;
        bool hurts;
    };
    // With dropIncreaseForceSpeed at 1000, holding for 1 s would exceed the maximum, so 500 is
    // thrown. A tap of 0.1 s builds up only about 100, less than the ordinary 200, so the ordinary
    // force applies and no launchedObjects is added. With the option off the built-up force is
    // still 0, yet the pickup does get launchedObjects.
    const Case cases[] = {
        {"held past the maximum", true, 1s, 500, true},
        {"a tap", true, 0.1s, 200, false},
        {"the hold option off: at once, with the force no hold raised", false, 0s, 0, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case starts from a fresh scene, so neither a built-up force nor an earlier pickup
        // carries over. The fixture's own references belong to the previous stage, hence the local
        // manager.
        restart();
        stage = spawnFromText(scene());
        playerWeaponsManager& manager = *findComponent<playerWeaponsManager>();
        manager.holdDropButtonToIncreaseForce = test.holdOption;
        run(0.6s);
        manager.drawOrKeepWeapon(true);
        manager.inputPressDownOrReleaseDropWeapon(true);
        if (test.holdOption) {
            EXPECT_TRUE(weapon("Rifle").isWeaponEnabled()) << "the drop waits for the release";
            // The hold input is sent once per frame, as a held button would, and its length is
            // measured on the engine's clock.
            const float end = Time::now() + float(test.held.count());
            while (Time::now() < end) {
                runFrames(1);
                manager.inputHoldDropWeapon();
            }
        }
        manager.inputPressDownOrReleaseDropWeapon(false);
        const Ref<SceneObject> dropped = manager.getLastWeaponDroppedObject();
        ASSERT_TRUE(dropped);
        EXPECT_NEAR(dropped->getComponent<Rigidbody>()->pendingImpulse(1).z, test.expectedForce, 1e-3f);
        EXPECT_EQ(bool(dropped->getComponent<launchedObjects>()), test.hurts);
        if (test.hurts) {
            EXPECT_EQ(dropped->getComponent<launchedObjects>()->currentPlayer, findObject("Hero"));
        }
        EXPECT_FALSE(manager.holdingDropButtonToIncreaseForce);
    }
}

TEST_F(PlayerWeaponsManagerDropTest, TheDropButtonNeedsACarriedWeapon) {
    run(0.6s);
    // Nothing has been drawn, so the press neither drops the current rifle nor starts building up
    // force.
    weapons.inputPressDownOrReleaseDropWeapon(true);
    EXPECT_TRUE(weapon("Rifle").isWeaponEnabled());
    EXPECT_FALSE(weapons.holdingDropButtonToIncreaseForce);
}

TEST_F(PlayerWeaponsManagerDropTest, ADeathDropPushesEachWeaponAwayByAUnitForce) {
    drawTheRifle();
    weapons.dropAllWeaponsWhenDie = true;
    weapons.setDeadState(true);
    EXPECT_EQ(weapons.getNumberOfWeaponsAvailable(), 0) << "every owned weapon goes";
    EXPECT_TRUE(weapons.playerIsDead);
    // The last one launched is the pistol, holstered; the rifle was thrown from the hands.
    const Vec3 pistolAway =
        (weapon("Pistol").weaponTransform->position() - findObject("Hero")->transform().position()).normalized();
    // The direction runs from the character to the holstered weapon, so the pickup flies away from
    // the body and not along its facing.
    EXPECT_TRUE(isNear(throwOfLastDrop(), pistolAway));
    // A length of 1 shows that none of the configured throw forces entered the death drop.
    EXPECT_NEAR(throwOfLastDrop().length(), 1, 1e-4f);
    EXPECT_FALSE(weapons.getLastWeaponDroppedObject()->getComponent<launchedObjects>());
}

TEST_F(PlayerWeaponsManagerDropTest, OutsideWeaponsModeAnOutsideDropDoesNothing) {
    drawTheRifle();
    weapons.weaponsModeActive = false;
    weapons.dropAllWeaponsExternally();
    weapons.dropCurrentWeaponExternally();
    weapons.dropCurrentWeaponExternallyWithoutResultAndDestroyIt();
    // All three calls are made before the check, so a single one that ignored the mode would lower
    // the count.
    EXPECT_EQ(weapons.getNumberOfWeaponsAvailable(), 3);
    // The refused calls also leave the death setting alone, whereas the same call in weapons mode
    // ends with it on.
    EXPECT_FALSE(weapons.dropAllWeaponsWhenDie);
}

TEST_F(PlayerWeaponsManagerDropTest, AnOutsideDropOfAllLeavesTheDeathDropsOn) {
    drawTheRifle();
    weapons.dropAllWeaponsExternally();
    EXPECT_EQ(weapons.getNumberOfWeaponsAvailable(), 0);
    EXPECT_TRUE(weapons.dropAllWeaponsWhenDie);
    EXPECT_TRUE(weapons.dropCurrentWeaponWhenDie);
}

TEST_F(PlayerWeaponsManagerDropTest, AStolenWeaponLeavesTheCharacterWithoutAWorldObject) {
    drawTheRifle();
    weapons.dropCurrentWeaponExternallyWithoutResultAndDestroyIt();
    EXPECT_FALSE(weapon("Rifle").isWeaponEnabled());
    EXPECT_FALSE(weapons.getLastWeaponDroppedObject());
    // The flag must be off again after the call, so that it holds for this one drop and later
    // drops leave pickups as usual.
    EXPECT_FALSE(weapons.ignoreInstantiateDroppedWeaponActive);
    // Here the pickup is left out on purpose, which must not be reported as a missing template.
    EXPECT_EQ(timesLogged("prefab wasn't found"), 0);
}

TEST_F(PlayerWeaponsManagerDropTest, InFirstPersonTheThrowFollowsTheCamera) {
    weapons.useQuickDrawWeapon = true;
    drawTheRifle();
    weapons.mainCameraTransform = Ref(findObject("Hero/Eye")->transform());
    weapons.mainCameraAssigned = true;
    // Tilted and turned, so the camera's forward differs from the character's in height and in
    // heading; a throw along the body would miss the expected direction.
    findObject("Hero/Eye")->transform().setLocalEulerAngles({-30, 20, 0});
    // Set only after the draw, because the helper asserts that the rifle is carried in third
    // person.
    findComponent<playerCamera>()->firstPersonActive = true;
    const Vec3 cameraForward = weapons.getMainCameraTransform()->forward();
    // Calls the launch step directly, without dropWeapon. It leaves the pickup itself, which is
    // what the helper then reads.
    weapons.launchWeaponRigidbodyWhenDropWeapon(Ref(weapon("Rifle")), false, true);
    EXPECT_TRUE(isNear(throwOfLastDrop(), cameraForward * 300));
}

}  // namespace
}  // namespace Velmora
