/*
 * Checks what playerWeaponsManager makes of the trigger and of the target under the crosshair:
 * automatic fire at tagged enemies, fire blocked at protected ones, the conditions under which a
 * press counts as shooting, one trigger per hand, and the marking of targets. The weapons are kept
 * from letting a shot go, so the tests read the manager's own flags and lastTimeFired instead of
 * hits. Most tests first bring a target in front of the eye with lookAt, let the frames pass that
 * the detection needs, and then look at the state.
 */
#include "engine/Physics/BoxCollider.h"
#include "framework/ObjectivesMissionSystem/playerScreenObjectivesSystem.h"
#include "tests/framework/Weapons/WeaponsOnHero.h"

namespace Velmora {
namespace {

using namespace engine;

constexpr int wallLayer = 9;

// Targets far to the side of the eye's ray; a test moves the one it wants in front of the eye.
constexpr const char* targets = R"(
  Enemy: {tag: Enemy, position: [20, 1.7, 5], BoxCollider: {}, health: {}}
  Second Enemy: {tag: Enemy, position: [25, 1.7, 5], BoxCollider: {}, health: {}}
  Ally: {tag: Friend, position: [30, 1.7, 5], BoxCollider: {}, health: {}}
  Wall: {position: [35, 1.7, 5], BoxCollider: {}}
)";

class PlayerWeaponsManagerShotsTest : public WeaponsOnHeroTest {
protected:
    // The hero and the targets are spawned by the member initialisers below before this body runs,
    // so they can be looked up here. The settings are written before the first two frames. Both
    // rays reach 20 units, well past the targets at a depth of 5, and accept all layers, which
    // leaves the choice to the tag lists.
    PlayerWeaponsManagerShotsTest() {
        findObject("Wall")->setLayer(wallLayer);
        weaponInfo& settings = firing("Rifle").weaponSettings;
        settings.maxDistanceToRaycast = 20;
        settings.layerToAutoShoot = LayerMask::all;
        settings.autoShootTagList = {"Enemy"};
        settings.avoidShootMaxDistanceToRaycast = 20;
        settings.layertToAvoidShoot = LayerMask::all;
        settings.avoidShootTagList = {"Friend"};
        settings.useLowerPositionOnAvoidShoot = true;
        // The weapon itself lets no shot go; what counts here is what the manager asks of it.
        firing("Rifle").reloadingWithAnimationActive = true;
        firing("Pistol").reloadingWithAnimationActive = true;
        runFrames(2);
    }

    Ref<SceneObject> stage = spawnHero(weapon("Rifle", 1, true) + weapon("Pistol", 2, true), "", targets);
    playerWeaponsManager& weapons = manager();

    /// Puts the named target in front of the eye and sends the others back to the side.
    static void lookAt(const std::string& name) {
        // The side position grows for the chosen target too, so the others keep their own places:
        // with Ally chosen, Enemy stands at 20, Second Enemy at 25, Ally at 0 and Wall at 35. An
        // empty name matches none and clears the view.
        float side = 20;
        for (const char* target : {"Enemy", "Second Enemy", "Ally", "Wall"}) {
            findObject(target)->transform().setPosition({target == name ? 0 : side, 1.7f, 5});
            side += 5;
        }
        runFrames(2);
    }
};

TEST_F(PlayerWeaponsManagerShotsTest, TheCrosshairOnATaggedEnemyFiresEveryStepAndASecondEnemyKeepsItGoing) {
    weapons.currentWeaponCanAutoShootOnTag = true;
    drawInFirstPerson();
    lookAt("");
    EXPECT_FALSE(weapons.autoShootOnTagActive);

    lookAt("Enemy");
    EXPECT_TRUE(weapons.autoShootOnTagActive);
    EXPECT_TRUE(weapons.shootingSingleWeapon);
    const float firstRequest = weapons.lastTimeFired;
    runFrames(3);
    EXPECT_GT(weapons.lastTimeFired, firstRequest) << "the trigger is pressed again every physics step";

    // The two enemies are swapped by hand because lookAt would run two frames before anything
    // could be checked. A release that lasts a single frame would go unseen there, so the loop
    // looks after each frame.
    findObject("Enemy")->transform().setPosition({20, 1.7f, 5});
    findObject("Second Enemy")->transform().setPosition({0, 1.7f, 5});
    for (int frame = 0; frame < 4; frame++) {
        runFrames(1);
        EXPECT_TRUE(weapons.shootingSingleWeapon) << "no release between the two enemies, frame " << frame;
    }
    EXPECT_EQ(weapons.currentTargetDetectedOnAutoShootOnTag, findObject("Second Enemy"));

    lookAt("Ally");
    EXPECT_FALSE(weapons.autoShootOnTagActive) << "an untagged target";
    EXPECT_FALSE(weapons.shootingSingleWeapon);
    lookAt("");
    EXPECT_FALSE(weapons.autoShootOnTagActive);
}

TEST_F(PlayerWeaponsManagerShotsTest, AProtectedTargetBlocksTheFireInputAndLowersTheWeaponUntilTheCrosshairLeavesIt) {
    weapons.currentWeaponCanWeaponAvoidShootAtTag = true;
    weapons.carryingWeaponInFirstPerson = true;
    struct Case {
        const char* name;
        const char* target;
        bool layerToo;
        bool blocked;
    };
    // Friend is the protected tag, so Ally blocks even without the layers. Wall has no tag and
    // blocks only when avoidShootAtLayerToo is on, which shows that the layer mask alone has no
    // effect.
    for (const Case& c : {Case{"a protected ally", "Ally", false, true}, Case{"an enemy", "Enemy", true, false},
                          Case{"a wall on the layers only", "Wall", false, false},
                          Case{"a wall when the layers count", "Wall", true, true}, Case{"nothing", "", true, false}}) {
        firing("Rifle").weaponSettings.avoidShootAtLayerToo = c.layerToo;
        firing("Rifle").weaponSettings.layertToAvoidShoot = LayerMask::of(wallLayer) | LayerMask::of(Layers::standard);
        lookAt(c.target);
        weapons.checkAvoidShootOnTag();
        EXPECT_EQ(weapons.avoidShootCurrentlyActive, c.blocked) << c.name;
        EXPECT_EQ(weapons.shootWeaponEnabled, !c.blocked) << c.name;
        EXPECT_EQ(weapons.carryWeaponInLowerPositionActive, c.blocked) << c.name;
    }

    lookAt("Ally");
    weapons.checkAvoidShootOnTag();
    ASSERT_FALSE(weapons.shootWeaponEnabled);
    // Taking the ability away while the fire input is blocked must not leave it blocked. The next
    // check is what gives it back.
    weapons.setCurrentWeaponCanWeaponAvoidShootAtTagState(false);
    weapons.checkAvoidShootOnTag();
    EXPECT_TRUE(weapons.shootWeaponEnabled) << "a weapon without the ability gives the fire input back";
}

TEST_F(PlayerWeaponsManagerShotsTest, APressDuringAReloadOrOnAnEmptyMagazineDoesNotCountAsShooting) {
    playerWeaponSystem& rifle = firing("Rifle");
    struct Case {
        const char* name;
        bool reloading;
        int rounds;
        bool shooting;
    };
    for (const Case& c :
         {Case{"loaded", false, 10, true}, Case{"reloading", true, 10, false}, Case{"empty", false, 0, false}}) {
        rifle.reloading = c.reloading;
        rifle.weaponSettings.clipSize = c.rounds;
        // Going back to 0 before each press makes the later comparison prove that this press, and
        // not an earlier one, reached the weapon.
        weapons.lastTimeFired = 0;
        weapons.shootWeapon(true);
        EXPECT_EQ(weapons.isCharacterShooting(), c.shooting) << c.name;
        EXPECT_GT(weapons.lastTimeFired, 0) << c.name << ": the press still reached the weapon";
        weapons.shootWeapon(false);
        EXPECT_FALSE(weapons.isCharacterShooting());
    }

    rifle.reloading = false;
    weapons.playerCurrentlyBusy = true;
    weapons.shootWeapon(true);
    EXPECT_FALSE(weapons.isCharacterShooting()) << "a busy character's requests are dropped";
}

TEST_F(PlayerWeaponsManagerShotsTest, EachHandOfAPairHasItsOwnTriggerAndAReleaseOfBothClearsBoth) {
    weapons.usingDualWeapon = true;
    weapons.currentRightIKWeapon = Ref(handling("Rifle"));
    weapons.currentRightWeaponSystem = Ref(firing("Rifle"));
    weapons.currentLeftIkWeapon = Ref(handling("Pistol"));
    weapons.currentLeftWeaponSystem = Ref(firing("Pistol"));

    // The first argument is press or release, the second picks the right hand when true and the
    // left when false, and the third addresses both hands at once.
    weapons.shootDualWeapon(true, true, false);
    EXPECT_TRUE(weapons.shootingRightWeapon);
    EXPECT_FALSE(weapons.shootingLeftWeapon);
    weapons.shootDualWeapon(true, false, false);
    EXPECT_TRUE(weapons.shootingLeftWeapon);
    EXPECT_TRUE(weapons.isCharacterShooting());

    // The burst belongs to Rifle, the right hand's weapon. The release still clears that hand's
    // flag, and the press after it must not set it again.
    firing("Rifle").shootingBurst = true;
    weapons.shootDualWeapon(false, true, false);
    weapons.shootDualWeapon(true, true, false);
    EXPECT_FALSE(weapons.shootingRightWeapon) << "a press is ignored during a burst";

    weapons.shootDualWeapon(false, false, true);
    EXPECT_FALSE(weapons.shootingLeftWeapon);
    EXPECT_FALSE(weapons.isCharacterShooting());
}

TEST_F(PlayerWeaponsManagerShotsTest, ATargetIsMarkedOnceWhileItStaysUnderTheCrosshair) {
    weapons.playerScreenObjectivesManager = findObject("Hero")->addComponent<playerScreenObjectivesSystem>();
    weapons.canMarkTargets = true;
    weapons.currentWeaponCanMarkTargets = true;
    camera().firstPersonActive = true;
    playerWeaponSystem& rifle = firing("Rifle");
    rifle.canMarkTargetsOnFirstPerson = true;
    rifle.maxDistanceToMarkTargets = 20;
    rifle.markTargetsLayer = LayerMask::all;
    rifle.tagListToMarkTargets = {"Enemy"};
    // The marker service is not there yet: each request to it is one error line.
    expectError("addElementToPlayerList");
    const std::string request = "playerScreenObjectivesSystem::addElementToPlayerList";

    lookAt("Enemy");
    // Three checks on the same target may ask for only one marker. Looking at Ally in between
    // makes the manager forget Enemy, so the next look at it counts as new and brings the total to
    // 2.
    for (int check = 0; check < 3; check++) weapons.checkIfCanMarkTargets();
    EXPECT_EQ(timesLogged(request), 1);
    lookAt("Ally");
    weapons.checkIfCanMarkTargets();
    EXPECT_EQ(timesLogged(request), 1) << "an untagged target is not marked";
    lookAt("Enemy");
    weapons.checkIfCanMarkTargets();
    EXPECT_EQ(timesLogged(request), 2) << "a target seen anew is offered again";

    // The character is not aiming, so even a target with the right tag that has not been marked
    // before leaves the count at 2.
    rifle.aimOnFirstPersonToMarkTarget = true;
    lookAt("Second Enemy");
    weapons.checkIfCanMarkTargets();
    EXPECT_EQ(timesLogged(request), 2) << "marking needs the aim";
}

}  // namespace
}  // namespace Velmora
