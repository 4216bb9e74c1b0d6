/*
 * Plays a swordsman through drawing, sheathing, swapping, dropping and equipping melee weapons and
 * shields, and checks what ends up in his hands, on his back and in the manager's lists. The
 * fixtures build on SwordsmanTest and differ mainly in the settings text they hand to it, which
 * has to be complete before the scene is built. A test calls the manager or taps a key, lets
 * frames run so that the request is carried out, and then reads weaponInHand() and entry(). List
 * positions follow the order in which weapons were equipped, and the key and index checks depend
 * on that order.
 */
#include <functional>

#include "engine/Core/Random.h"
#include "engine/Input/InputFeed.h"
#include "framework/CombatSystem/meleeShieldObjectSystem.h"
#include "framework/CombatSystem/meleeWeaponTransformInfoSystem.h"
#include "tests/framework/CombatSystem/Swordsman.h"

namespace Velmora {
namespace {

using namespace engine;
using Manager = meleeWeaponsGrabbedManager;

/// The swordsman keeps every weapon it grabs.
class MeleeWeaponsDrawTest : public testing::SwordsmanTest {
protected:
    // Both arguments are pieces of indented settings text, spliced in as they are. Manager lines
    // follow directly after the storing line, so they need the same six spaces and a closing line
    // break, as in the derived fixtures below; sword lines use two spaces.
    MeleeWeaponsDrawTest(const std::string& managerLines = "", const std::string& swordLines = "")
        : SwordsmanTest("      storeEachGrabbedWeapon: true\n" + managerLines, swordLines) {}

    /// Owns the three weapons, with melee mode on and the first in the hands.
    void ownThreeWeapons() {
        // The order fixes the list positions: Sword 0, Axe 1, Spear 2. Melee mode is still off
        // here, which is why nothing is drawn yet. A failed ASSERT leaves this helper but not the
        // test that called it.
        for (const char* name : {"Sword", "Axe", "Spear"}) ASSERT_TRUE(manager->equipMeleeWeapon(name, false));
        runFrames(1);
        EXPECT_EQ(weaponInHand(), "") << "Weapons put in the list are carried, not drawn.";
        manager->enableOrDisableMeleeWeaponsGrabbedManager(true);
        runFrames(1);
        EXPECT_EQ(weaponInHand(), "Sword") << "Melee mode draws the current weapon.";
    }
    // Three frames let the tap be read and an immediate swap finish. They are also short enough to
    // end while an animated sheathe is still going on, which MeleeWeaponsAnimatedKeepTest relies
    // on.
    void pressKey(Key key) {
        InputFeed::tap(key);
        runFrames(3);
    }
    // The name must belong to a template, because the lookup result is dereferenced unchecked. The
    // copy has no entry in the manager's list until it is grabbed.
    Ref<SceneObject> looseWeapon(const std::string& name) {
        return instantiate(manager->getWeaponPrefabByName(name)->weaponPrefab, Vec3{3, 1, 3}, Quat{});
    }
};

TEST_F(MeleeWeaponsDrawTest, AWeaponDrawnByNameIsSheathedOnTheBackAndDrawnAgain) {
    EXPECT_TRUE(manager->checkMeleeWeaponToUse("Sword", false));
    runFrames(1);
    EXPECT_EQ(weaponInHand(), "Sword");
    // Nothing was equipped beforehand, so this entry was made by the draw itself. The assertion
    // stops the test before the dereferences below if it is missing.
    ASSERT_TRUE(entry("Sword"));
    EXPECT_TRUE(entry("Sword")->isCurrentWeapon);

    manager->enableOrDisableMeleeWeaponsGrabbedManager(true);
    // The same call sheathes or draws depending on what the hands hold: here it empties them, and
    // the second call further down fills them again.
    manager->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    runFrames(1);
    EXPECT_EQ(weaponInHand(), "");
    // A weapon has two objects: weaponStored is the real one for the hands and weaponMesh the copy
    // for the back. Sheathing hides the first and shows the second; drawing hides the copy again.
    EXPECT_FALSE(entry("Sword")->weaponStored->active());
    ASSERT_TRUE(entry("Sword")->weaponMesh);
    EXPECT_TRUE(entry("Sword")->weaponMesh->active());
    EXPECT_EQ(entry("Sword")->weaponMesh->transform().parent(), back);

    manager->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    runFrames(1);
    EXPECT_EQ(weaponInHand(), "Sword");
    EXPECT_FALSE(entry("Sword")->weaponMesh->active());
    EXPECT_FALSE(manager->checkMeleeWeaponToUse("Mace", false)) << "No template, no weapon.";
}

TEST_F(MeleeWeaponsDrawTest, NumberKeysPickTheOwnedWeaponsInOrderAndZeroStandsForTheTenth) {
    ownThreeWeapons();
    // Keys count from one and the list from zero, so key 2 picks index 1, the Axe.
    pressKey(Key::Digit2);
    EXPECT_EQ(weaponInHand(), "Axe");
    // Three weapons are owned and there is no tenth, so the key has to leave the Axe where it is.
    pressKey(Key::Digit0);
    EXPECT_EQ(weaponInHand(), "Axe");
    pressKey(Key::Digit2);
    EXPECT_EQ(weaponInHand(), "Axe") << "Choosing the weapon in the hands again keeps it there.";

    pressKey(Key::Digit3);
    EXPECT_EQ(weaponInHand(), "Spear");
    EXPECT_FALSE(entry("Axe")->weaponStored->active());
    // The pointer is tested first, so a copy that was never made fails the check instead of
    // crashing the test.
    EXPECT_TRUE(entry("Axe")->weaponMesh && entry("Axe")->weaponMesh->active());
    EXPECT_EQ(manager->getCurrentWeaponName(), "Spear");
    EXPECT_EQ(manager->currentWeaponIndex, 2);
}

TEST_F(MeleeWeaponsDrawTest, AGrabbedCopyOfAKnownWeaponTakesItsEntryAndTheOldOneIsPutDownInFront) {
    // The first three calls leave a known Sword sheathed on the back with empty hands, the state
    // in which a second Sword is then grabbed.
    manager->checkMeleeWeaponToUse("Sword", false);
    manager->enableOrDisableMeleeWeaponsGrabbedManager(true);
    manager->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    runFrames(1);
    // Kept now because the grab replaces weaponStored in the entry, after which the old object can
    // no longer be reached by name.
    const Ref<SceneObject> oldSword = entry("Sword")->weaponStored;

    const Ref<SceneObject> newSword = looseWeapon("Sword");
    runFrames(1);
    grabber->grabPhysicalObjectExternally(newSword);
    runFrames(1);
    // Still one entry: the new object took over the old one's place instead of being added beside
    // it.
    ASSERT_EQ(manager->meleeWeaponGrabbedInfoList.count(), 1);
    EXPECT_EQ(entry("Sword")->weaponStored, newSword);
    EXPECT_TRUE(oldSword->active());
    const Transform& hero = grabber->transform();
    // The expected spot is one unit up and one unit ahead of the hero. The tolerance leaves room
    // for the frame that has run since, in which the loose sword may already have started to move.
    EXPECT_TRUE(isNear(oldSword->transform().position(), hero.position() + hero.up() + hero.forward(), 0.05f));
}

TEST_F(MeleeWeaponsDrawTest, RandomDrawsReachEveryTemplateButThePreviousWeapon) {
    // A fixed seed gives the same draws on each run. With the Sword excluded two templates remain;
    // if both are equally likely, twenty draws miss one of them about once in 500,000 seeds.
    Random::seed(7);
    List<std::string> drawn;
    for (int draw = 0; draw < 20; draw++) {
        manager->drawRandomWeaponFromPrefabList("Sword");
        runFrames(1);
        drawn.add(weaponInHand());
        run(0.5s);  // The grab settles before it can be let go.
        grabber->dropObject();
        runFrames(1);
    }
    EXPECT_FALSE(drawn.contains("Sword"));
    // An empty name in the list would mean that a draw left the hands empty.
    EXPECT_FALSE(drawn.contains(""));
    EXPECT_TRUE(drawn.contains("Spear")) << "The last template can be drawn too.";
    EXPECT_TRUE(drawn.contains("Axe"));
}

TEST_F(MeleeWeaponsDrawTest, EquippingByNameAddsCarriedWeaponsAndDrawsOnlyIntoEmptyHands) {
    // Melee mode is off, so the Axe gets an entry and a hidden object but stays out of the hands.
    EXPECT_TRUE(manager->equipMeleeWeapon("Axe", false));
    ASSERT_TRUE(entry("Axe"));
    EXPECT_TRUE(entry("Axe")->carryingWeapon);
    EXPECT_FALSE(entry("Axe")->weaponStored->active());
    EXPECT_EQ(weaponInHand(), "");
    // Mace has no template. Spear does have one, so its refusal below comes from the second
    // argument and not from a failed lookup.
    EXPECT_FALSE(manager->equipMeleeWeapon("Mace", false));
    EXPECT_FALSE(manager->equipMeleeWeapon("Spear", true)) << "Asked to check, an unknown name is refused.";

    manager->enableOrDisableMeleeWeaponsGrabbedManager(true);
    // The Axe is already known, so this adds nothing to the list. What differs from the first call
    // is that melee mode is on and the hands are empty, and so it is drawn.
    EXPECT_TRUE(manager->equipMeleeWeapon("Axe", false));
    runFrames(1);
    EXPECT_EQ(weaponInHand(), "Axe");

    // The first call adds the Sword and the second finds it known. Neither may take the Axe out of
    // the hands.
    EXPECT_TRUE(manager->equipMeleeWeapon("Sword", false));
    EXPECT_TRUE(manager->equipMeleeWeapon("Sword", false));
    runFrames(1);
    EXPECT_EQ(weaponInHand(), "Axe") << "A weapon known while another is held is not drawn.";

    // An entry whose object was lost gets a new one, instead of a second entry that lookups would never find.
    destroyNow(entry("Sword")->weaponStored);
    runFrames(1);
    EXPECT_TRUE(manager->equipMeleeWeapon("Sword", false));
    // The two entries are Axe and Sword, the same as before the object was destroyed.
    EXPECT_EQ(manager->meleeWeaponGrabbedInfoList.count(), 2);
    EXPECT_TRUE(entry("Sword")->weaponStored);
}

TEST_F(MeleeWeaponsDrawTest, UnequippingTheHeldWeaponTakesItOutOfTheHandsAndOutOfUse) {
    ownThreeWeapons();
    pressKey(Key::Digit3);
    ASSERT_EQ(weaponInHand(), "Spear");

    EXPECT_TRUE(manager->unEquipMeleeWeapon("Spear", false));
    runFrames(1);
    EXPECT_EQ(weaponInHand(), "");
    EXPECT_FALSE(entry("Spear")->weaponStored->active());
    // Unequipping leaves the entry in the list and clears its carrying flag, so it can still be
    // looked up here while the number of available weapons falls from three to two.
    EXPECT_FALSE(entry("Spear")->carryingWeapon);
    // The Spear was at index 2; the choice moves to the Axe at index 1, so that the index does not
    // keep pointing at a weapon out of use.
    EXPECT_EQ(manager->currentWeaponIndex, 1) << "The last weapon still carried.";
    EXPECT_EQ(manager->getCurrentNumberOfWeaponsAvailable(), 2);
    EXPECT_FALSE(manager->unEquipMeleeWeapon("Mace", false));
}

// Uses the plain SwordsmanTest settings, without the line that stores grabbed weapons, so a weapon
// can be in the hands without having an entry.
class MeleeWeaponsWithoutStoringTest : public testing::SwordsmanTest {};

TEST_F(MeleeWeaponsWithoutStoringTest, AnUnlistedWeaponInTheHandsIsDroppedForTheOneChosen) {
    // The test keeps its own reference because no entry will lead to this object.
    const Ref<SceneObject> spear =
        instantiate(manager->getWeaponPrefabByName("Spear")->weaponPrefab, Vec3{3, 1, 3}, Quat{});
    runFrames(1);
    grabber->grabPhysicalObjectExternally(spear);
    // Half a second lets the grab settle, so that the weapon can be let go again when the other
    // one is chosen.
    run(0.5s);
    ASSERT_EQ(weaponInHand(), "Spear");
    EXPECT_TRUE(manager->meleeWeaponGrabbedInfoList.empty()) << "Without storing, a grab adds nothing.";

    // Equipped with melee mode off and the Spear in the hands, the Sword becomes the one listed
    // weapon without being drawn.
    manager->equipMeleeWeapon("Sword", false);
    manager->enableOrDisableMeleeWeaponsGrabbedManager(true);
    // One stands for the first weapon, as with the number keys: the list holds just the Sword, at
    // index 0.
    manager->inputSetWeaponByIndex(1);
    runFrames(1);
    EXPECT_EQ(weaponInHand(), "Sword");
    EXPECT_TRUE(spear->active());
    // Being active and outside the hero's hierarchy shows that the Spear was dropped into the
    // world and not sheathed on the body.
    EXPECT_FALSE(spear->transform().isWithin(Ref(grabber->transform())));
}

/// The sword's solid box is its own collider; a bystander stands at the swordsman's right, where the drawn blade
/// passes through him.
class MeleeWeaponInTheHandTest : public testing::SwordsmanTest {
protected:
    Ref<SceneObject> bystander;

    MeleeWeaponInTheHandTest() : SwordsmanTest("", "  mainObjectCollider: .\n") {
        // The capsule is 1.8 high around a centre at 0.9, so its foot is at ground level. With
        // rotation frozen he cannot topple, and a shove would show as a change of position.
        bystander = spawnFromText(R"(
objects:
  Bystander:
    position: [0.55, 0, 0.4]
    Rigidbody: {mass: 70, freezeRotation: true}
    CapsuleCollider: {height: 1.8, radius: 0.3, center: [0, 0.9, 0]}
)");
        // Lets the physics place him before a test records where he stands.
        runFrames(2);
    }
};

TEST_F(MeleeWeaponInTheHandTest, TheDrawnBladeShovesNobodyAndIsSolidAgainOnceDropped) {
    const Vec3 stand = bystander->transform().position();
    ASSERT_TRUE(manager->checkMeleeWeaponToUse("Sword", false));
    // A whole second with the blade inside him gives any contact time to push him well beyond the
    // 0.005 allowed below.
    run(1s);
    ASSERT_EQ(weaponInHand(), "Sword");
    EXPECT_LT(distance(bystander->transform().position(), stand), 0.005f);

    // Dropped, it falls onto the ground and lies there.
    const Ref<SceneObject> sword = Ref(melee->getCurrentGrabPhysicalObjectMeleeAttackSystem()->object());
    // Moved away so that the sword lands on the ground and not on him.
    bystander->transform().setPosition({5, 0, 5});
    grabber->dropObject();
    run(2s);
    ASSERT_EQ(weaponInHand(), "");
    // The lower bound shows that the ground stopped the sword: without a solid collider, two
    // seconds of free fall under normal gravity would take it almost 20 units down. The upper
    // bound shows that it did leave the hand.
    EXPECT_GT(sword->transform().position().y, -0.01f);
    EXPECT_LT(sword->transform().position().y, 0.6f);
}

/// The start weapon is drawn at random, from the templates or from the start list.
class MeleeWeaponsRandomStartTest : public testing::SwordsmanTest {
protected:
    // The start list is filled in but not used until startGameWithListOfWeapons is switched on
    // halfway through the test. Before that the draw is made from all templates, which is how the
    // unlisted Spear can turn up.
    MeleeWeaponsRandomStartTest()
        : SwordsmanTest(
              "      startGameWithWeapon: true\n      startWithRandomWeapon: true\n"
              "      listOfWeaponsToStart: [Sword, Axe]\n") {}

    /// Starts again twenty times and lists what each start put in the hands; `emptyHands` clears them after each.
    List<std::string> startsDrawn(const std::function<void()>& emptyHands) {
        List<std::string> drawn;
        for (int start = 0; start < 20; start++) {
            // Clearing the flag makes the manager go through its start again in the next frame.
            // That lets one scene give twenty starts instead of being rebuilt for each.
            manager->startWithWeaponChecked = false;
            runFrames(1);
            drawn.add(weaponInHand());
            run(0.5s);  // The grab settles before it can be let go.
            emptyHands();
            runFrames(1);
        }
        return drawn;
    }
};

TEST_F(MeleeWeaponsRandomStartTest, ARandomStartWeaponCanBeTheLastTemplateOrTheLastOfTheStartList) {
    Random::seed(11);
    manager->enableOrDisableMeleeWeaponsGrabbedManager(true);
    // If the three templates are equally likely, twenty starts miss a given one with a chance of
    // (2/3)^20, about 0.0003; the fixed seed keeps the outcome the same from run to run.
    const List<std::string> fromTemplates = startsDrawn([this] { grabber->dropObject(); });
    EXPECT_FALSE(fromTemplates.contains(""));
    EXPECT_TRUE(fromTemplates.contains("Sword"));
    EXPECT_TRUE(fromTemplates.contains("Spear")) << "The last template can be drawn too.";

    // From the start list, given once; each start draws a sheathed entry and it is put away again.
    manager->startGameWithListOfWeapons = true;
    manager->startWithRandomWeaponFromListOfWeaponsToStart = true;
    manager->startWithWeaponChecked = false;
    runFrames(1);
    // Set after the first start has given out the list and before the repeated starts, which then
    // draw from entries that already exist. loadWeaponList leaves the same flag on.
    manager->isLoadingGame = true;
    manager->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    runFrames(1);
    // Just the Sword and the Axe from the start list: the twenty weapons drawn and dropped before
    // left no entries behind.
    ASSERT_EQ(manager->meleeWeaponGrabbedInfoList.count(), 2);
    // Here the hands are emptied by sheathing, because the weapon has to stay owned for the next
    // start to find it.
    const List<std::string> fromList =
        startsDrawn([this] { manager->drawOrKeepMeleeWeaponWithoutCheckingInputActive(); });
    EXPECT_FALSE(fromList.contains(""));
    EXPECT_TRUE(fromList.contains("Sword"));
    EXPECT_TRUE(fromList.contains("Axe")) << "The last weapon of the list can be drawn too.";
}

class MeleeWeaponsStoreOneTest : public MeleeWeaponsDrawTest {
protected:
    // Added to the storing line of the base fixture, so grabbed weapons are still stored, but one
    // at a time.
    MeleeWeaponsStoreOneTest() : MeleeWeaponsDrawTest("      storeOnlyOneWeapon: true\n") {}
};

TEST_F(MeleeWeaponsStoreOneTest, GrabbingAWeaponPutsEveryOtherDownInFront) {
    manager->checkMeleeWeaponToUse("Sword", false);
    manager->enableOrDisableMeleeWeaponsGrabbedManager(true);
    manager->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    runFrames(1);
    // Kept because the Sword's entry is gone after the grab, and with it the way to find the
    // object by name.
    const Ref<SceneObject> sword = entry("Sword")->weaponStored;

    grabber->grabPhysicalObjectExternally(looseWeapon("Axe"));
    runFrames(1);
    // One entry is left and it is the Axe, so its index is 0. The Sword is active in the world
    // again instead of hidden with an entry.
    ASSERT_EQ(manager->meleeWeaponGrabbedInfoList.count(), 1);
    EXPECT_EQ(manager->meleeWeaponGrabbedInfoList[0]->Name, "Axe");
    EXPECT_EQ(manager->currentWeaponIndex, 0);
    EXPECT_TRUE(sword->active());
    EXPECT_FALSE(entry("Sword"));
}

class MeleeWeaponsAnimatedKeepTest : public MeleeWeaponsDrawTest {
protected:
    // The manager gets no extra lines; the animation is switched on in the sword's own text. That
    // suffices, as the Sword is the weapon being put away in the test.
    MeleeWeaponsAnimatedKeepTest() : MeleeWeaponsDrawTest("", "  useDrawKeepWeaponAnimation: true\n") {}
};

TEST_F(MeleeWeaponsAnimatedKeepTest, AfterAnAnimatedSheatheTheNextWeaponComesALittleLater) {
    ownThreeWeapons();
    pressKey(Key::Digit2);
    EXPECT_EQ(weaponInHand(), "") << "The sword is being put away.";
    // The three frames of pressKey end inside the pause between the two weapons, and 0.35 seconds
    // more go past it.
    run(0.35s);
    EXPECT_EQ(weaponInHand(), "Axe");
}

/// Two shield templates; the shields are mounted by the melee side.
class MeleeShieldsTest : public testing::SwordsmanTest {
protected:
    // Both shields name the same two mount points. Kite states index 1, its place in the list,
    // while Round comes first and leaves the index out.
    MeleeShieldsTest()
        : SwordsmanTest(R"(
      shieldPrefabInfoList:
        - {Name: Round, shieldPrefab: Round.yaml, shieldHandMountPointTransformReference: Left Hand,
           shieldBackMountPointTransformReference: Back}
        - {Name: Kite, shieldPrefab: Kite.yaml, shieldHandMountPointTransformReference: Left Hand,
           shieldBackMountPointTransformReference: Back, shieldPrefabIndex: 1}
)") {}

    // Finds a record by name and gives null if there is none. The tests dereference the result
    // directly, so a shield has to be equipped once before it is asked for.
    Shared<Manager::shieldGrabbedInfo> shield(const std::string& name) {
        for (const auto& record : manager->shieldGrabbedInfoList)
            if (record->Name == name) return record;
        return nullptr;
    }
    List<std::string> events;
    // Declared after the event list and so destroyed before it: the list that the connected
    // handlers write to outlives the connections.
    List<Connection> connections;
    void listen(const std::string& name) {
        const Shared<Manager::shieldGrabbedInfo> record = shield(name);
        record->useEventsOnEquipShieldChangeState = true;
        // The name is captured by copy, because the string made from the caller's literal is gone
        // once listen returns.
        connections.add(record->eventOnEquipShield.connect([this, name] { events.add("equip " + name); }));
        connections.add(record->eventOnUnequippShield.connect([this, name] { events.add("unequip " + name); }));
    }
};

TEST_F(MeleeShieldsTest, EquippingAnotherShieldPutsTheFirstAwayAndEachSaysSoOnce) {
    manager->equipMeleeWeapon("Sword", false);
    manager->enableOrDisableMeleeWeaponsGrabbedManager(true);
    runFrames(1);
    ASSERT_EQ(weaponInHand(), "Sword");
    EXPECT_FALSE(manager->equipShield("Tower"));
    // Equipping each shield once creates both records, which listen needs. Ending on Round makes
    // it the shield in use when the counting starts.
    ASSERT_TRUE(manager->equipShield("Round"));
    ASSERT_TRUE(manager->equipShield("Kite"));
    ASSERT_TRUE(manager->equipShield("Round"));
    listen("Round");
    listen("Kite");
    EXPECT_EQ(shield("Round")->mainMeleeShieldObjectSystem->getCurrentCharacter(), Ref(grabber->object()));

    manager->equipShield("Round");
    EXPECT_TRUE(events.empty()) << "The shield in use fires nothing.";
    manager->equipShield("Kite");
    // The order matters as well as the number: the old shield reports that it is put away before
    // the new one reports that it is equipped.
    EXPECT_EQ(events, (List<std::string>{"unequip Round", "equip Kite"}));
    EXPECT_FALSE(shield("Round")->shieldStored->active());
    EXPECT_TRUE(shield("Kite")->shieldStored->active());
    EXPECT_EQ(manager->getCurrentShieldName(), "Kite");
    EXPECT_EQ(manager->currentShieldGrabbedInfo, shield("Kite"));

    // The record survives with its carrying flag cleared, which is why shield("Kite") can still be
    // dereferenced below.
    EXPECT_TRUE(manager->unequipeShield("Kite"));
    EXPECT_FALSE(shield("Kite")->carryingShield);
    EXPECT_FALSE(shield("Kite")->shieldStored->active());
    EXPECT_EQ(manager->getCurrentShieldName(), "");
}

TEST_F(MeleeShieldsTest, ToggledTheShieldInUseGoesFromTheArmToTheBack) {
    manager->equipMeleeWeapon("Sword", false);
    manager->enableOrDisableMeleeWeaponsGrabbedManager(true);
    manager->equipShield("Round");
    runFrames(1);
    ASSERT_TRUE(melee->shieldActive);
    const Ref<Transform> leftHand = grabber->transform().find("Left Hand");
    EXPECT_EQ(shield("Round")->shieldStored->transform().parent(), leftHand);

    manager->toggleDrawOrSheatheShield("Round");
    EXPECT_FALSE(melee->shieldActive);
    // Unlike a weapon, a shield has no separate copy for the back: the same object changes its
    // parent and stays visible.
    EXPECT_EQ(shield("Round")->shieldStored->transform().parent(), back);
    EXPECT_TRUE(shield("Round")->shieldStored->active());
}

class MeleeWeaponPoseEditingTest : public MeleeWeaponsDrawTest {
protected:
    // Members are initialised after the base class is constructed, so melee and manager already
    // exist here. The hand pose and the back pose get separate data objects, since both are filled
    // by one copy.
    meleeWeaponTransformInfoSystem& editor =
        make<meleeWeaponTransformInfoSystem>([this](meleeWeaponTransformInfoSystem& made) {
            made.mainGrabbedObjectMeleeAttackSystem = melee;
            made.mainMeleeWeaponsGrabbedManager = manager;
            made.mainMeleeWeaponHandTransformData = makeShared<meleeWeaponTransformData>();
            made.mainMeleeWeaponMeshTransformData = makeShared<meleeWeaponTransformData>();
        });
};

TEST_F(MeleeWeaponPoseEditingTest, EditingReadsTheHeldWeaponsPoseThenMovesItAndCopiesThePosesOut) {
    editor.setEditWeaponTransformValuesIngameState(true);
    runFrames(2);
    EXPECT_FALSE(editor.currentWeaponObjectTransform) << "Nothing held and no weapon chosen: nothing to edit.";

    manager->checkMeleeWeaponToUse("Sword", false);
    runFrames(2);
    const Ref<Transform> sword = melee->currentGrabbedObjectTransform;
    ASSERT_EQ(editor.currentWeaponObjectTransform, sword);
    // On picking up a new weapon the editor first takes over its present pose. If it wrote its own
    // old values instead, the weapon would jump as soon as it was drawn.
    EXPECT_TRUE(isNear(editor.weaponPosition, sword->localPosition()));

    // From here the direction is reversed: values typed into the editor are applied to the weapon
    // in the next frame.
    editor.weaponPosition = {0.05f, 0.1f, 0.2f};
    editor.weaponRotation = {0, 0, 90};
    runFrames(1);
    EXPECT_TRUE(isNear(sword->localPosition(), {0.05f, 0.1f, 0.2f}));

    // Sheathed, the copy on the back has its pose stored with the hand's.
    manager->enableOrDisableMeleeWeaponsGrabbedManager(true);
    // The first call sheathes the sword and so brings its back copy into being; the second draws
    // it again, so that hand pose and back pose can be read together.
    manager->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    manager->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    runFrames(1);
    editor.copyTransformValuesToBuffer();
    // The two names differ: the hand pose is filed under Blade, the name by which the paste below
    // finds its settings, and the back pose under Sword.
    EXPECT_EQ(editor.mainMeleeWeaponHandTransformData->meleeWeaponName, "Blade");
    EXPECT_EQ(editor.mainMeleeWeaponMeshTransformData->meleeWeaponName, "Sword");
    EXPECT_TRUE(
        isNear(editor.mainMeleeWeaponMeshTransformData->mainObjectTransformInfo.objectPosition, {0.1f, 0.2f, -0.3f}));

    // Pasted into the per-weapon settings of the type of that name.
    SceneObject& handPose = SceneObject::create("Hand Pose");
    SceneObject& keepPose = SceneObject::create("Keep Pose");
    // Two empty objects stand in as targets, so whatever pose they show afterwards came from the
    // paste.
    melee->grabbedWeaponInfoList[0]->customGrabbedWeaponReferencePosition = handPose.transform();
    melee->grabbedWeaponInfoList[0]->customReferencePositionToKeepObjectMesh = keepPose.transform();
    editor.pasteTransformValuesToBuffer();
    // Compared with the copied data and not with the numbers typed earlier, because the sword has
    // been sheathed and drawn since then.
    EXPECT_TRUE(isNear(handPose.transform().localPosition(),
                       editor.mainMeleeWeaponHandTransformData->mainObjectTransformInfo.objectPosition));
    EXPECT_TRUE(isNear(keepPose.transform().localPosition(), {0.1f, 0.2f, -0.3f}));

    editor.mainMeleeWeaponHandTransformData->meleeWeaponName = "Hammer";
    // Reset to zero first; a paste that went through despite the unknown name would bring back
    // 0.1, 0.2, -0.3 and be noticed.
    keepPose.transform().setLocalPosition({});
    editor.pasteTransformValuesToBuffer();
    EXPECT_TRUE(isNear(keepPose.transform().localPosition(), {})) << "No settings of that name: nothing changes.";

    editor.cleanPositionsOnScriptable();
    EXPECT_EQ(editor.mainMeleeWeaponMeshTransformData->meleeWeaponName, "");
    EXPECT_TRUE(isNear(editor.mainMeleeWeaponMeshTransformData->mainObjectTransformInfo.objectPosition, {}));
}

}  // namespace
}  // namespace Velmora
