/*
 * Drives a sword's durability through loss, repair, invulnerability and timed regeneration, and
 * checks what reaches its three listeners: its own events, the remote events of the character
 * carrying it, and the character's inventory entry. The fixture counts event calls in plain
 * integers, so a test can tell one announcement from two. A change made by name is clamped to the
 * range from 0 to the maximum, and the events follow from arriving at an end of that range.
 * Without a character the number still moves, but nothing is announced. Timed tests advance the
 * engine with run, because regeneration progresses over simulated time.
 */
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeShieldObjectSystem.h"
#include "framework/CraftingSystem/durabilityInfo.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A sword of 100 at 30 carried by a character that answers the remote event "Blade Broken".
class DurabilityInfoTest : public EngineTest {
protected:
    SceneObject& character = SceneObject::create("Character");
    remoteEventSystem& remoteEvents = character.addComponent<remoteEventSystem>();
    // It starts at 30 of 100, away from both ends, so a test has to cause an arrival at 0 or at
    // 100 itself before any event counts.
    durabilityInfo& durability = SceneObject::create("Sword").addComponent<durabilityInfo>([](durabilityInfo& made) {
        made.objectName = "Sword";
        made.maxDurabilityAmount = 100;
        made.durabilityAmount = 30;
        made.useEventOnEmptyDurability = true;
        made.useEventOnRefilledDurability = true;
        made.useEventOnInvulnerabilityActive = true;
        made.useRemoteEventOnEmptyDurability = true;
        made.remoteEventListOnEmptyDurability = {"Blade Broken"};
    });
    int emptied = 0;
    int refilled = 0;
    int invulnerable = 0;
    int remoteBroken = 0;
    List<Connection> connections;

    DurabilityInfoTest() {
        // The entry has to be in the list before the next line connects to index 0. Its name is
        // the same text as in remoteEventListOnEmptyDurability, which is how breaking the sword
        // ends up in remoteBroken.
        remoteEvents.eventInfoList.add({"Blade Broken"});
        connections.add(remoteEvents.eventInfoList[0].eventToActive.connect([this] { ++remoteBroken; }));
        connections.add(durability.eventOnEmptyDurability.connect([this] { ++emptied; }));
        connections.add(durability.eventOnRefilledDurability.connect([this] { ++refilled; }));
        connections.add(durability.eventOnInvulnerabilityActive.connect([this] { ++invulnerable; }));
        // The sword is not parented to the character, so the link is handed over here. A test that
        // clears it gets a sword that counts but does not break.
        durability.setMainCharacterGameObject(Ref(character));
    }

    /// A durability that nothing writes.
    static constexpr float unwritten = -7;
    // Null until carryInventory has run, so lastWrite may be called only in tests that carry an
    // inventory.
    Shared<inventoryInfo> swordEntry;

    /// Gives the character an inventory with the sword in it, whose entry keeps what it is told.
    void carryInventory() {
        // The inventory goes on the character and not on the sword, and the entry's Name repeats
        // the durability's objectName. The test keeps its own shared pointer to the entry, so it
        // can read what was written without searching the list.
        inventoryManager& inventory = character.addComponent<inventoryManager>();
        swordEntry = makeShared<inventoryInfo>();
        swordEntry->Name = "Sword";
        swordEntry->amount = 1;
        swordEntry->useDurability = true;
        // Starting from the marker lets the first lastWrite tell a written 0 from no write at all.
        swordEntry->durabilityAmount = unwritten;
        inventory.inventoryList.add(swordEntry);
    }
    /// The durability last written into the sword's entry, which then waits for the next write.
    float lastWrite() const { return std::exchange(swordEntry->durabilityAmount, unwritten); }
};

// Walks one sword from 30 to 0, up to 10, on to 100, and back down and up again. The counters are
// running totals, so the expected numbers depend on the order of these steps.
TEST_F(DurabilityInfoTest, BreaksOnceAtZeroAndTellsTheInventoryOnlyAtEmptyAndFull) {
    carryInventory();
    // 30 - 50 would be -20, and the value stops at 0.
    durability.addOrRemoveDurabilityAmountToObjectByName(-50, false);
    EXPECT_FLOAT_EQ(durability.getDurabilityAmount(), 0);
    EXPECT_TRUE(durability.objectIsBroken);
    EXPECT_TRUE(durability.characterLocated);
    EXPECT_EQ(emptied, 1);
    EXPECT_EQ(remoteBroken, 1);
    EXPECT_FLOAT_EQ(lastWrite(), 0);

    durability.addOrRemoveDurabilityAmountToObjectByName(-10, false);
    EXPECT_EQ(emptied, 1) << "A broken object breaks only once.";
    EXPECT_EQ(remoteBroken, 1);
    EXPECT_FLOAT_EQ(lastWrite(), 0) << "Every arrival at 0 is written.";

    // Any gain above 0 clears the broken flag, here 0 + 10 = 10. That is what allows the second
    // break further down to be announced.
    durability.addOrRemoveDurabilityAmountToObjectByName(10, false);
    EXPECT_FLOAT_EQ(durability.getDurabilityAmount(), 10);
    EXPECT_FALSE(durability.objectIsBroken);
    EXPECT_FLOAT_EQ(lastWrite(), unwritten) << "A value between the ends stays here.";

    // Between them these two calls may announce one refill, and the value ends at the maximum of
    // 100 although more was offered.
    durability.addOrRemoveDurabilityAmountToObjectByName(95, true);
    durability.addOrRemoveDurabilityAmountToObjectByName(10, false);
    EXPECT_FLOAT_EQ(durability.getDurabilityAmount(), 100);
    EXPECT_EQ(refilled, 1);
    EXPECT_FLOAT_EQ(lastWrite(), 100);

    durability.breakFullDurability();
    EXPECT_FLOAT_EQ(durability.getDurabilityAmount(), 0);
    EXPECT_EQ(emptied, 2) << "Repaired and broken again, it breaks anew.";
    durability.repairObjectFully();
    EXPECT_FLOAT_EQ(durability.getDurabilityAmount(), 100);
    EXPECT_EQ(refilled, 2);
}

// Invulnerability has to block gains as well as losses, so a full repair, a full break and a small
// loss are all tried against the starting 30.
TEST_F(DurabilityInfoTest, InvulnerabilityIgnoresEveryChange) {
    durability.setInvulnerabilityActiveState(true);
    EXPECT_EQ(invulnerable, 1);
    durability.repairObjectFully();
    durability.breakFullDurability();
    durability.addOrRemoveDurabilityAmountToObjectByName(-5, false);
    EXPECT_FLOAT_EQ(durability.getDurabilityAmount(), 30);
    // The counters only go up, so a sum of 0 proves that both are 0.
    EXPECT_EQ(emptied + refilled, 0);

    durability.setInvulnerabilityActiveState(false);
    EXPECT_EQ(invulnerable, 1) << "Only switching it on is announced.";
    // 30 - 5 = 25 shows that the changes refused earlier were dropped and not saved up for later.
    durability.addOrRemoveDurabilityAmountToObjectByName(-5, false);
    EXPECT_FLOAT_EQ(durability.getDurabilityAmount(), 25);
}

// Setting the value at the start differs from changing it: the broken flag follows the value, but
// the range is not enforced and listeners hear nothing. 150 stays 150 although the maximum is 100.
TEST_F(DurabilityInfoTest, AHandedOverValueIsTakenAsItIsWithoutEvents) {
    durability.initializeDurabilityValue(0);
    EXPECT_TRUE(durability.objectIsBroken);
    EXPECT_TRUE(durability.isDurabilityEmpty());
    durability.initializeDurabilityValue(150);
    EXPECT_FALSE(durability.objectIsBroken);
    EXPECT_FLOAT_EQ(durability.getDurabilityAmount(), 150) << "No clamping.";
    EXPECT_EQ(emptied + refilled + remoteBroken, 0);
    // No event was sent, so the character has not been looked up either.
    EXPECT_FALSE(durability.characterLocated);
}

TEST_F(DurabilityInfoTest, WithoutACharacterItKeepsCountingButNeverBreaks) {
    // An empty reference takes back the character that the fixture assigned.
    durability.setMainCharacterGameObject({});
    durability.addOrRemoveDurabilityAmountToObjectByName(-50, false);
    EXPECT_FLOAT_EQ(durability.getDurabilityAmount(), 0);
    EXPECT_FALSE(durability.objectIsBroken);
    EXPECT_FALSE(durability.characterLocated);
    // 0 + 500 is held at 100, so clamping does not depend on having a character, while the refill
    // event does.
    durability.addOrRemoveDurabilityAmountToObjectByName(500, false);
    EXPECT_FLOAT_EQ(durability.getDurabilityAmount(), 100);
    EXPECT_EQ(emptied + refilled + remoteBroken, 0);
}

TEST_F(DurabilityInfoTest, ACharacterDestroyedAfterItWasFoundIsNoLongerReached) {
    // This first break locates the character and sends the remote event once, so the sword holds a
    // found character when it is destroyed.
    durability.breakFullDurability();
    // From here on the fixture's character and remoteEvents must not be used, as the object behind
    // them is gone.
    destroyNow(Ref(character));
    durability.repairObjectFully();
    EXPECT_FLOAT_EQ(durability.getDurabilityAmount(), 100);
    EXPECT_EQ(refilled, 1);
    durability.breakFullDurability();
    // The sword's own event still fires for the second break, while the remote count below stays
    // at 1 because nobody is left to receive it.
    EXPECT_EQ(emptied, 2);
    EXPECT_EQ(remoteBroken, 1);
}

TEST_F(DurabilityInfoTest, EachLossRestartsTheDelayAndRegenerationRefillsAtItsSpeed) {
    durability.activateRegenerationAfterDelay = true;
    durability.delayToActivateRegeneration = 3;
    // Takes the sword from 30 to 0 and starts the wait of 3 seconds at second 0.
    durability.addOrRemoveDurabilityAmountToObjectByName(-30, false);
    EXPECT_TRUE(durability.regenerationAfterDelayActive);
    run(2s);
    // The value is already 0, yet this counts as a loss at second 2 and moves the start to 2 + 3 =
    // 5. The checks at 4.9 and 5.1 seconds enclose that moment.
    durability.addOrRemoveDurabilityAmountToObjectByName(-1, false);
    run(2.9s);
    EXPECT_FALSE(durability.regenerationActive) << "The second loss put the start off to second 5.";
    EXPECT_TRUE(durability.objectIsBroken);
    run(0.2s);
    EXPECT_TRUE(durability.regenerationActive);
    EXPECT_FALSE(durability.regenerationAfterDelayActive);
    EXPECT_FALSE(durability.objectIsBroken);

    // From 0 at 4 a second, 100 takes 25 seconds.
    run(24.6s);
    EXPECT_TRUE(durability.regenerationActive);
    EXPECT_EQ(refilled, 0);
    // The clock goes from 29.7 to 30.1 seconds, past the expected end at 5 + 25 = 30.
    run(0.4s);
    EXPECT_FALSE(durability.regenerationActive);
    EXPECT_FLOAT_EQ(durability.getDurabilityAmount(), 100);
    EXPECT_EQ(refilled, 1);
}

TEST_F(DurabilityInfoTest, StoppingRegenerationKeepsTheValueReachedAndWritesIt) {
    carryInventory();
    // Written straight into the field, so no event and no inventory write happens before
    // regeneration starts.
    durability.durabilityAmount = 0;
    durability.activateDurabilityRegeneration();
    run(1s);
    const float reached = durability.getDurabilityAmount();
    // One second at 4 a second gives about 4. The tolerance allows for regeneration advancing in
    // steps of a frame.
    EXPECT_NEAR(reached, 4, 0.2f);
    // While the value climbs between the ends the inventory is not told. It learns the result when
    // regeneration is stopped.
    EXPECT_FLOAT_EQ(lastWrite(), unwritten);
    durability.stopUpdateRegenerationCoroutine();
    EXPECT_FALSE(durability.regenerationActive);
    EXPECT_FLOAT_EQ(lastWrite(), reached);
    run(0.5s);
    EXPECT_FLOAT_EQ(durability.getDurabilityAmount(), reached);
}

// None of the three is given a character directly. Each has to take it from the component beside
// it on the same object: the weapon's player, or the current character of the shield or melee
// weapon.
TEST_F(DurabilityInfoTest, EachKindFindsItsCharacterThroughItsOwner) {
    SceneObject& rifle = SceneObject::create("Rifle");
    rifle.addComponent<IKWeaponSystem>([&](IKWeaponSystem& made) {
        made.setEnabled(false);
        made.player = Ref(character);
    });
    SceneObject& shield = SceneObject::create("Shield");
    shield.addComponent<meleeShieldObjectSystem>().setCurrentCharacter(Ref(character));
    SceneObject& axe = SceneObject::create("Axe");
    axe.addComponent<grabPhysicalObjectMeleeAttackSystem>().setCurrentCharacter(Ref(character));
    SceneObject& bare = SceneObject::create("Bare");

    // The three kinds are held by their base type, so one loop can check them alike. The owner
    // components were added first, so they can be found when the break looks for a character.
    const List<durabilityInfo*> found = {&rifle.addComponent<durabilityInfoOnFireWeapons>(),
                                         &shield.addComponent<durabilityInfoOnMeleeShields>(),
                                         &axe.addComponent<durabilityInfoOnMeleeWeapons>()};
    for (durabilityInfo* each : found) {
        each->maxDurabilityAmount = 10;
        each->breakFullDurability();
        EXPECT_EQ(each->mainCharacterGameObject, Ref(character)) << each->object().name();
        EXPECT_TRUE(each->objectIsBroken) << each->object().name();
    }

    // There is no melee component on this object to ask, so the break finds no character and the
    // broken flag stays off.
    durabilityInfo& alone = bare.addComponent<durabilityInfoOnMeleeWeapons>();
    alone.breakFullDurability();
    EXPECT_FALSE(alone.characterLocated);
    EXPECT_FALSE(alone.objectIsBroken);
    EXPECT_EQ(remoteBroken, 0) << "Only this sword's list names the event.";
}

}  // namespace
}  // namespace Velmora
