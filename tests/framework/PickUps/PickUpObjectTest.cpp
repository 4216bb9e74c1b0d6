/*
 * Checks the life of a single pickup from contact to removal: who may take it, when it is taken,
 * how much of it is used and what becomes of the rest. The tests mostly teleport the player, an
 * NPC or a crate into the pickup's detection sphere and let two frames pass, so contact comes from
 * physics and not from a direct call. Health serves as the measure, because the player has room
 * for exactly 20 of the medkit's 50. The remaining tests cover the initial set-up of amounts, the
 * button and examine presses, the events, and use on a character's behalf.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "framework/Health/health.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/PickUps/healthPickup.h"
#include "framework/PickUps/meleeWeaponPickup.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/PickUps/pickUpsScreenInfo.h"
#include "framework/Player/usingDevicesSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A player missing 20 health, with a message line on its HUD, a medkit of 50 on the ground whose detection sphere
// reaches 3 m, an NPC that walks on the navigation, and a crate.
class PickUpObjectTest : public EngineTest {
protected:
    // The distances carry the tests: the medkit lies at the origin with a reach of 3 m, and the
    // others start at least 10 m away, so nothing touches it until a test moves something there.
    // The hero is its own health and message component in the hub, which is how a pickup finds
    // both.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Hud:
    Canvas: {}
    children:
      Line: {active: false, Widget: {size: [200, 30]}, Label: {}}
  Hero:
    tag: Player
    position: [0, 0, -10]
    CapsuleCollider: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}
    Rigidbody: {kinematic: true}
    health: {healthAmount: 80}
    playerComponentsManager: {mainPickUpsScreenInfo: ., mainHealth: .}
    pickUpsScreenInfo: {pickUpScreenInfoEnabled: true, durationTimerPerText: 2, verticalDistance: 30,
                        originalText: /Hud/Line, pickupsInfoParent: /Hud}
  Walker:
    position: [10, 0, -10]
    CapsuleCollider: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}
    Rigidbody: {kinematic: true}
    health: {healthAmount: 50}
    AINavMesh: {enabled: false}
  Crate: {position: [-10, 0, -10], BoxCollider: {}, Rigidbody: {kinematic: true}}
  Medkit:
    Rigidbody: {kinematic: true}
    BoxCollider: {size: [0.4, 0.2, 0.4]}
    pickUpObject: {amount: 50, usePickupIconOnScreen: false}
    healthPickup: {useCustomPickupMessage: false}
    children:
      Reach: {SphereCollider: {radius: 3, trigger: true}}
)");
    Ref<SceneObject> hero = findObject("Hero");
    Ref<SceneObject> medkit = findObject("Medkit");
    pickUpObject& pickup = *medkit->getComponent<pickUpObject>();
    health& heroHealth = *hero->getComponent<health>();

    // Sets the position at once, without passing through the space between, so nothing on the way
    // is touched. The frames after it let the contact be noticed and handled before the test goes
    // on.
    static void moveTo(const Ref<SceneObject>& object, Vec3 place) {
        object->transform().setPosition(place);
        runFrames(2);
    }
    /// Health down to that amount, with nothing promised to pickups.
    static void hurt(health& target, float amount) {
        target.healthAmount = amount;
        target.auxHealthAmount = amount;
    }
    // The only labels on this stage are the HUD lines, so being active is enough to count; a line
    // that has left or was never shown adds nothing.
    static std::string lines() {
        std::string text;
        for (const Ref<Label>& label : findComponents<Label>())
            if (label->object().active()) text += label->text + ";";
        return text;
    }
};

TEST_F(PickUpObjectTest, AtStartAnAmountOf0Becomes1AndARecordThatStoresTheTotalHoldsItAll) {
    // The fixture has run no frame yet, so this is the amount that the pickup finds when it
    // starts.
    pickup.amount = 0;
    runFrames(1);
    EXPECT_EQ(pickup.amount, 1);

    SceneObject& box = SceneObject::create("Box of shells");
    SceneObject& record = SceneObject::create("Record");
    // The record hangs below the box before the pickup component is added, so it can be found when
    // the pickup sets itself up.
    record.transform().setParent(Ref(box.transform()));
    inventoryObject& info = record.addComponent<inventoryObject>();
    info.inventoryObjectInfo.storeTotalAmountPerUnit = true;
    info.inventoryObjectInfo.amountPerUnit = 10;
    pickUpObject& shells = box.addComponent<pickUpObject>([](pickUpObject& it) { it.amount = 3; });
    runFrames(1);
    // Three units of 10 make 30, written to both the pickup and the record. The amount per unit
    // drops to 0, because the total already contains it and would otherwise be multiplied a second
    // time.
    EXPECT_EQ(shells.amount, 30);
    EXPECT_EQ(info.inventoryObjectInfo.amount, 30);
    EXPECT_EQ(info.inventoryObjectInfo.amountPerUnit, 0);
    EXPECT_TRUE(shells.initialAmountConfigured);
    // After the set-up the flag is true, and a new amount no longer rewrites the record: it stays
    // at 30 instead of becoming 5.
    shells.setPickUpAmount(5);
    EXPECT_EQ(info.inventoryObjectInfo.amount, 30) << "set up once";
}

TEST_F(PickUpObjectTest, ATriggerPickupFliesAboveThePlayerAndIsTakenTheFrameAfterItComesWithinAMetre) {
    // At 2.5 m the hero is inside the 3 m reach but well outside the metre at which the medkit is
    // taken, so contact and take can be told apart.
    moveTo(hero, {0, 0, 2.5f});
    ASSERT_TRUE(pickup.touched);
    EXPECT_TRUE(medkit->getComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(heroHealth.healthAmount, 80) << "not before it arrives";

    // The target is 1.5 m above the hero's feet, not the hero's own position.
    const Vec3 target{0, 1.5f, 2.5f};
    EXPECT_EQ(pickup.pickUpTargetPosition, target);
    const Vec3 before = medkit->transform().position();
    runFrames(1);
    // One frame's travel is 15 / 60 = 0.25 m. The next check requires the distance left to shrink
    // by the same 0.25 m, which holds only for a straight flight towards the target.
    EXPECT_NEAR(distance(medkit->transform().position(), before), 15.0f / 60, 1e-4f);
    EXPECT_NEAR(distance(medkit->transform().position(), target) + 15.0f / 60, distance(before, target), 1e-4f);

    while (distance(medkit->transform().position(), target) >= 1) runFrames(1);
    EXPECT_EQ(heroHealth.healthAmount, 80);
    runFrames(1);
    EXPECT_EQ(heroHealth.healthAmount, 100);
    runFrames(1);
    EXPECT_FALSE(medkit) << "a trigger pickup leaves the level with what was not taken";
    EXPECT_EQ(lines(), "Health x 20;");
}

TEST_F(PickUpObjectTest, AButtonPickupWaitsForTheButtonAndKeepsWhatIsLeft) {
    pickup.pickUpOption = pickUpObject::pickUpMode::button;
    int remaining = 0;
    pickup.useEventOnRemainingAmount = true;
    // Counts the calls, so that the check below notices an event raised twice as well as one that
    // never comes.
    pickup.eventOnRemainingAmount.subscribe(&pickup, [&] { ++remaining; });
    moveTo(hero, {0, 0, 2.5f});
    EXPECT_FALSE(pickup.takeWithTrigger);
    EXPECT_EQ(heroHealth.healthAmount, 80);
    EXPECT_TRUE(pickup.finderIsPlayer);

    // The hero is 20 short, so 50 - 20 = 30 stay in the pickup and the event for a remainder comes
    // once. Unlike a trigger pickup, this one is still there a frame later.
    pickup.pickObjectByButton();
    EXPECT_EQ(heroHealth.healthAmount, 100);
    EXPECT_EQ(pickup.amount, 30);
    EXPECT_EQ(remaining, 1);
    runFrames(1);
    EXPECT_TRUE(medkit);

    // At full health the next press takes nothing, and shows nothing.
    pickup.pickObjectByButton();
    EXPECT_EQ(pickup.amount, 30);
    // The one line is still that of the first press, since a line stays for 2 s and only a few
    // frames have passed. A message from the second press would stand beside it.
    EXPECT_EQ(lines(), "Health x 20;");
}

TEST_F(PickUpObjectTest, ARefusedPlayerIsLookedAtAgainOnlyAfterAnotherObjectTouchedIt) {
    // At 100 the hero has no room, so the medkit refuses and stays untouched with its full 50.
    hurt(heroHealth, 100);
    moveTo(hero, {0, 0, 2.5f});
    EXPECT_FALSE(pickup.touched);
    EXPECT_EQ(pickup.amount, 50);
    EXPECT_EQ(lines(), "");

    // Now there is room again, so the refusal below cannot come from full health: the pickup
    // remembers the last object it detected and passes it over when it returns.
    hurt(heroHealth, 80);
    moveTo(hero, {0, 0, -10});
    moveTo(hero, {0, 0, 2.5f});
    EXPECT_FALSE(pickup.touched) << "the same player, with nothing else in between";

    moveTo(hero, {0, 0, -10});
    // The crate has no health and cannot take anything, but its contact replaces the remembered
    // hero. The hero is moved away first, so that the return afterwards is a new contact.
    moveTo(findObject("Crate"), {0, 0, -2});
    moveTo(hero, {0, 0, 2.5f});
    EXPECT_TRUE(pickup.touched);
}

TEST_F(PickUpObjectTest, TheDeadTakeNothingAndTheLivingStillCan) {
    pickup.moveToPlayerOnTrigger = false;
    // Both kinds of finder, so that neither the dead player nor the dead NPC is refused for what it is.
    pickup.usableByCharacters = true;
    Ref<SceneObject> walker = findObject("Walker");
    health& walkerHealth = *walker->getComponent<health>();
    // The two dead differ on purpose: the hero is at 0 health and the walker still has 50, so it
    // is the dead flag that must keep the walker from being served.
    hurt(heroHealth, 0);
    heroHealth.dead = true;
    walkerHealth.dead = true;
    moveTo(hero, {0, 0, 1});
    moveTo(walker, {1, 0, -1});
    EXPECT_TRUE(medkit) << "nobody alive touched it";
    EXPECT_FALSE(pickup.touched);
    EXPECT_EQ(heroHealth.healthAmount, 0);
    EXPECT_EQ(walkerHealth.healthAmount, 50);
    EXPECT_EQ(lines(), "");

    // Someone alive who comes along afterwards gets it.
    moveTo(hero, {0, 0, -10});
    heroHealth.dead = false;
    hurt(heroHealth, 80);
    moveTo(hero, {0, 0, 1});
    EXPECT_EQ(heroHealth.healthAmount, 100);
}

TEST_F(PickUpObjectTest, OnlyTheFindersThatItServesTakeIt) {
    struct Case {
        const char* name;
        bool byPlayer, byCharacters;
        bool heroTakes, walkerTakes;
    };
    // Each row gives the two permissions and who should gain health from them. The row with
    // neither permission shows that there is no finder served by default.
    for (const Case& c : {Case{"players only", true, false, true, false}, Case{"NPCs only", false, true, false, true},
                          Case{"nobody", false, false, false, false}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own copy of the medkit at z = 20, far from the one at the origin,
        // whose 3 m reach would otherwise mix into the result. The permissions are set before a
        // frame lets the copy meet anyone.
        SceneObject& kit = *instantiate(medkit, Placement{});
        kit.transform().setPosition({0, 0, 20});
        pickUpObject& copy = *kit.getComponent<pickUpObject>();
        copy.usableByPlayer = c.byPlayer;
        copy.usableByCharacters = c.byCharacters;
        copy.moveToPlayerOnTrigger = false;
        const float heroBefore = heroHealth.healthAmount;
        moveTo(hero, {0, 0, 21});
        moveTo(findObject("Walker"), {1, 0, 19});
        // Only a gain is checked here, not its size. The walker's starting point is the 50 that is
        // restored at the end of each round.
        EXPECT_EQ(heroHealth.healthAmount > heroBefore, c.heroTakes);
        EXPECT_EQ(findObject("Walker")->getComponent<health>()->healthAmount > 50, c.walkerTakes);
        EXPECT_EQ(lines().find("Health x") != std::string::npos, c.heroTakes) << "an NPC gets no message";
        destroyNow(Ref(kit));
        // Both finders go back to their places and amounts, so each case starts with the same room
        // for health.
        moveTo(hero, {0, 0, -10});
        moveTo(findObject("Walker"), {10, 0, -10});
        hurt(heroHealth, 80);
        hurt(*findObject("Walker")->getComponent<health>(), 50);
        // A line shown in this round would outlast it and be read as a message of the next case,
        // so the labels are hidden by hand.
        for (const Ref<Label>& label : findComponents<Label>()) label->object().setActive(false);
    }
}

TEST_F(PickUpObjectTest, AnExaminedPickupIsTakenWithTheSecondPressAndTheTakenEventsComeAlsoWithoutATake) {
    pickup.pickUpOption = pickUpObject::pickUpMode::button;
    pickup.canBeExamined = true;
    int taken = 0;
    Ref<SceneObject> sentFinder;
    pickup.useEventOnTaken = true;
    pickup.eventOnTaken.subscribe(&pickup, [&] { ++taken; });
    pickup.sendPickupFinder = true;
    pickup.sendPickupFinderEvent.subscribe(&pickup, [&](Ref<SceneObject> finder) { sentFinder = finder; });
    moveTo(hero, {0, 0, 2.5f});

    // The first press sets the examining state and leaves health at 80; only the second goes on to
    // take it, bringing health to 100, raising the taken event once and handing over the hero as
    // finder.
    pickup.pickObjectByButton();
    EXPECT_TRUE(pickup.examiningObject);
    EXPECT_EQ(heroHealth.healthAmount, 80) << "the first press only examines";
    pickup.pickObjectByButton();
    EXPECT_EQ(heroHealth.healthAmount, 100);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(sentFinder, hero);

    // A kind that ends its confirm without taking anything still raises them.
    SceneObject& blade = SceneObject::create("Blade");
    pickUpObject& bladePickup = blade.addComponent<pickUpObject>();
    blade.addComponent<meleeWeaponPickup>();
    int bladeTaken = 0;
    bladePickup.useEventOnTaken = true;
    bladePickup.eventOnTaken.subscribe(&bladePickup, [&] { ++bladeTaken; });
    runFrames(1);
    // Called without a finder and without a contact. The taken event therefore marks the end of
    // the confirm step, not a successful take, and listeners cannot conclude from it that
    // something was handed over.
    bladePickup.pickObject();
    EXPECT_EQ(bladeTaken, 1);
    runFrames(1);
    EXPECT_TRUE(Ref(blade)) << "nothing was taken, so it stays";
}

TEST_F(PickUpObjectTest, UsedOnACharactersBehalfItIsTakenAsIfTheCharacterHadTouchedIt) {
    hero->addComponent<usingDevicesSystem>();
    // With the flight off, the take happens within the call, so health can be checked without
    // running another frame.
    pickup.moveToPlayerOnTrigger = false;
    runFrames(1);
    // The hero still stands 10 m away, beyond the 3 m reach, so the health and the finder can only
    // come from this call.
    VLM_Utils::useObjectExternally(hero, medkit);
    EXPECT_EQ(heroHealth.healthAmount, 100);
    EXPECT_EQ(pickup.finder, hero);
}

}  // namespace
}  // namespace Velmora
