/*
 * Makes a friend hand over its drawn weapon and measures what reaches the dropped pickup. Each
 * test draws a weapon through the weapons manager, gives the order with the friend and the player
 * as its two transforms, then reads the manager's record of the last drop, the pickup's pending
 * impulse and the log. Friend, player, weapons and order share one scene, spawned anew for each
 * test. That record outlives a drop, so a second order that drops nothing still finds the earlier
 * weapon in it.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/customOrderBehaviorToBorrowWeapon.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/AI/handsDroppingBehavior.h"
#include "tests/framework/Weapons/ArmedCharacter.h"

namespace Velmora {
namespace {

using namespace engine;

// A friend with a rifle and a pistol that leave pickups when dropped, its decision loop fighting with weapons, and
// the player 20 m behind it, level with the weapons in its hands.
std::string scene() {
    // Both pickups start inactive, so an active one shows that a drop took place. The masses
    // differ, 4 and 2, yet the tests expect the same impulse of 195 on each.
    return armedCharacter(armedWeapon("Rifle", 1, "weaponPrefabModel: /Rifle Pickup") +
                              armedWeapon("Pistol", 2, "weaponPrefabModel: /Pistol Pickup"),
                          R"(
      canDropWeapons: true
      dropWeaponForceThirdPerson: 200)",
                          R"(
  Rifle Pickup: {active: false, BoxCollider: {size: [0.2, 0.2, 1]}, Rigidbody: {mass: 4}}
  Pistol Pickup: {active: false, BoxCollider: {size: [0.2, 0.2, 0.3]}, Rigidbody: {mass: 2}}
  Player: {position: [0.4, 1.1, -20]}
  Orders: {customOrderBehaviorToBorrowWeapon: {showDebugPrint: true}})",
                          R"(
    findObjectivesSystem: {enabled: false, attackType: weapons}
    handsDroppingBehavior: {weapons: .})");
}

class BorrowWeaponOrderTest : public EngineTest {
protected:
    BorrowWeaponOrderTest() {
        // The decision loop is disabled in the scene text, so its links to the components manager
        // and to the friend's behavior are set by hand before time runs.
        const Ref<SceneObject> hero = findObject("Hero");
        hero->getComponent<playerComponentsManager>()->mainFindObjectivesSystem = Ref(brain);
        brain.currentAIBehavior = hero->getComponent<AIBehaviorInfo>();
        brain.currentAIBehaviorAssigned = true;
        run(0.6s);
    }

    // Must stay the first member: the references below are looked up in the scene that it spawns,
    // and members are initialized in the order of their declaration.
    Ref<SceneObject> stage = spawnFromText(scene());
    playerWeaponsManager& weapons = *findComponent<playerWeaponsManager>();
    findObjectivesSystem& brain = *findComponent<findObjectivesSystem>();
    customOrderBehaviorToBorrowWeapon& order = *findComponent<customOrderBehaviorToBorrowWeapon>();

    void lend() { order.activateOrder(Ref(findObject("Hero")->transform()), Ref(findObject("Player")->transform())); }
    static Vec3 push(std::string_view pickup) {
        return findObject(pickup)->getComponent<Rigidbody>()->pendingImpulse(1);
    }
};

TEST_F(BorrowWeaponOrderTest, AFriendWithNothingDrawnHandsNothingOver) {
    lend();
    EXPECT_FALSE(weapons.lastWeaponDroppedObject);
    EXPECT_FALSE(findObject("Rifle Pickup", Inactive::Include)->active());
    EXPECT_EQ(timesLogged("weapon dropped located"), 0);
}

TEST_F(BorrowWeaponOrderTest, ADrawnWeaponIsDroppedAndPushedTowardThePlayer) {
    weapons.drawOrKeepWeapon(true);
    lend();
    // An assertion rather than an expectation, because the next line dereferences the pickup.
    ASSERT_EQ(weapons.lastWeaponDroppedObject, findObject("Rifle Pickup"));
    EXPECT_TRUE(isNear(push("Rifle Pickup"), {0, 0, 200 - 5})) << "the drop's throw ahead, and 5 back to the player";
    EXPECT_EQ(timesLogged("dropping fire weapon"), 1);
}

TEST_F(BorrowWeaponOrderTest, ARefusedDropHandsOverNothingNotTheWeaponDroppedBefore) {
    weapons.drawOrKeepWeapon(true);
    lend();
    run(0.1s);
    weapons.drawOrKeepWeapon(true);
    ASSERT_TRUE(weapons.isUsingWeapons()) << "the pistol, drawn";
    // Kept for comparison: a second push of 5 on the rifle would change this value.
    const Vec3 riflePush = push("Rifle Pickup");

    lend();
    EXPECT_TRUE(isNear(push("Rifle Pickup"), riflePush)) << "the rifle is not pushed again";
    EXPECT_FALSE(findObject("Pistol Pickup", Inactive::Include)->active()) << "dropped within a second: refused";
    EXPECT_EQ(weapons.lastWeaponDroppedObject, findObject("Rifle Pickup")) << "the manager's record stays";
    EXPECT_EQ(timesLogged("weapon dropped located"), 1);

    // Brings the time since the rifle's drop to 1.1 s (0.1 + 1), past the second in which another
    // drop is refused.
    run(1s);
    lend();
    EXPECT_EQ(weapons.lastWeaponDroppedObject, findObject("Pistol Pickup"));
    EXPECT_TRUE(isNear(push("Pistol Pickup"), {0, 0, 200 - 5}));
}

}  // namespace
}  // namespace Velmora
