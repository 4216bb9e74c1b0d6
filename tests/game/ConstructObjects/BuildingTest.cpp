/*
 * Drives construct mode through the same buttons and joysticks that a player uses and checks what
 * ends up in the world, in the purse and in the save. The building tests choose a catalogue entry,
 * aim the camera straight down, click, and let frames pass, since holograms, purchases and sales
 * take effect over the following frames. The card tests look at the menu that the deck builds from
 * the player's record, and the flight test steers the free camera. All three start from the scene
 * that WorkshopTest loads, and share its world and record.
 */
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/PointerEvent.h"
#include "game/ConstructObjects/ConstructCamera.h"
#include "game/ConstructObjects/ConstructControl.h"
#include "game/ConstructObjects/UIConstructUnit.h"
#include "game/ConstructObjects/UIDestroyButton.h"
#include "game/ConstructObjects/UIGroupUnit.h"
#include "game/CreateHologram/CreateHologram.h"
#include "game/CreateHologram/OpenConstructPrefab.h"
#include "game/CreateHologram/UICreateHologram.h"
#include "game/CreateHologram/UIDestroyHologram.h"
#include "game/Modules/CashCoinsModule.h"
#include "game/Modules/WorldSystemModule.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/ScreenJoystick/EventsButton.h"
#include "game/shooter/ScreenJoystick/ScreenJoystick.h"
#include "tests/game/ConstructObjects/WorkshopTest.h"

using namespace engine;
using namespace Quillmark;

namespace {

class BuildingTest : public WorkshopTest {
protected:
    // The record is filled before construct mode is switched on, so these four kinds count as
    // discovered from its first frame. The coin and the domino are left out, and one test below
    // relies on the domino being unknown.
    BuildingTest() {
        record().openIDCreatePrefabs = {wall, freeFence, crate, radio};
        the<ConstructControl>().object().setActive(true);
        lookDownAt(0, 0);
    }

    static int coins() { return service<CashCoinsModule>().CashCount(); }
    // Hands the entry straight to the control, without a card, so it works whichever group the
    // menu shows.
    static void choose(Entry id) {
        the<ConstructControl>().OnActiveConstructUnit(world().constructPrefabDeck->GetPrefabConstruct(id));
        runFrames();
    }
    static void clickBuild() { the<UICreateHologram>().applyButton->click(); }
    // Needs an entry chosen beforehand, which stays chosen after a build, so calls can follow one
    // another. It returns the newest record of the world: if the purchase was refused, that is an
    // earlier object, and with no objects at all there is nothing to return.
    static Ref<SceneObject> buildAt(float x, float z) {
        lookDownAt(x, z);
        clickBuild();
        runFrames(2);
        return world().CreateObects().back().gameObject;
    }
    // Reads the stored data of the location and not the live list, so it tells whether a change
    // was really saved. The name must match the one that enter() passes.
    static int savedCount() {
        DataGameObjects saved;
        service<WorldSystemModule>().TryGetWorldSystemInfo("Workshop", saved);
        return saved.objs.count();
    }
};

// The camera hangs at (0, 10, 0). The halves show the rule: 3.5 goes down to 3 and 2.5 goes up to
// 3, both toward the camera, and the height then gains 0.1.
TEST_F(BuildingTest, SnapsToTheCamerasSideOfTheGrid) {
    EXPECT_TRUE(isNear(ConstructControl::AdjustmentGrid({2.4f, 0, 3.5f}), {2, 0.1f, 3}));
    EXPECT_TRUE(isNear(ConstructControl::AdjustmentGrid({0, 2.5f, 0}), {0, 3.1f, 0}));
}

// The preview must be inert: kinematic and without a CombatUnit, or it would fall or take part in
// fights while being placed. The built radio has both working, keeps the turn given to the
// preview, and costs its price of 5.
TEST_F(BuildingTest, BuildsAWorkingObjectWhereTheHologramStands) {
    const int before = coins();
    choose(radio);
    const SceneObject& preview = the<CreateHologram>().getComponentInChildren<Rigidbody>()->object();
    EXPECT_TRUE(isHologram(preview));
    EXPECT_TRUE(preview.getComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(preview.getComponent<CombatUnit>());
    the<UICreateHologram>().rotateButton->click();
    the<UICreateHologram>().rotateButton->click();

    const Ref<SceneObject> built = buildAt(3.3f, -4.8f);
    EXPECT_TRUE(isNear(built->transform().position(), {3, 0.1f, -5}, 0.02f));
    EXPECT_TRUE(isNear(built->transform().forward(), Vec3::right));
    EXPECT_FALSE(isHologram(*built));
    EXPECT_FALSE(built->getComponent<OpenConstructPrefab>());
    EXPECT_FALSE(built->getComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(built->getComponent<CombatUnit>()->type(), CombatUnitType::Radio);
    EXPECT_EQ(coins(), before - 5);
    EXPECT_EQ(savedCount(), 1);
}

// The faces of a wall 0.8 m thick on a line of the grid lie 0.4 m off it, so the nearest point of the grid is in the
// wall, and what is built there comes out on either side: beyond the edge of a harbour, into the sea. A crate aimed at
// the face of a wall rests on the ground before it; on a step whose top is off the grid, on the grid above it.
TEST_F(BuildingTest, BuildsOnTheCamerasSideOfAWallWhoseFaceIsOffTheGrid) {
    // In the first case the wall's middle is at z = 5 and its near face at 4.6, which would round
    // to 5, inside the wall; 4 is expected. The step's top is at 0.4, and a view 45 degrees down
    // from a height of 3 meets it at z = 2.6, which gives z = 3 and a height of 1 + 0.1.
    const struct {
        const char* name;
        Vec3 wall;
        Vec3 size;
        Vec3 eye;
        Vec3 look;  ///< Euler angles.
        Vec3 built;
    } cases[] = {{"facing north", {0, 1.5f, 5}, {10, 3, 0.8f}, {0, 1.2f, 0}, {0, 0, 0}, {0, 0.1f, 4}},
                 {"facing west", {-5, 1.5f, 0}, {0.8f, 3, 10}, {0, 1.2f, 0}, {0, 270, 0}, {-4, 0.1f, 0}},
                 {"a step whose top is off the grid", {0, 0, 3}, {4, 0.8f, 4}, {0, 3, 0}, {45, 0, 0}, {0, 1.1f, 3}}};
    for (const auto& [name, wall, size, eye, look, built] : cases) {
        SCOPED_TRACE(name);
        SceneObject& obstacle = SceneObject::create("Wall");
        obstacle.transform().setPosition(wall);
        obstacle.addComponent<BoxCollider>().setSize(size);
        choose(crate);
        Camera::main()->transform().setPose(eye, Quat::euler(look));
        // The hologram needs time to follow the camera to its new pose before the click builds at
        // its place.
        run(0.2s);
        clickBuild();
        runFrames(2);
        const Vec3 position = world().CreateObects().back().gameObject->transform().position();
        EXPECT_TRUE(isNear(position, built, 0.02f)) << toText(position);
        // Removed at once, so that the next case's view cannot meet this obstacle.
        destroyNow(obstacle);
    }
}

// Each click tips by a quarter turn, so the fourth brings the top back up.
TEST_F(BuildingTest, TippingGoesAllTheWayRound) {
    choose(wall);
    for (const Vec3 up : {Vec3::forward, Vec3::down, -Vec3::forward, Vec3::up}) {
        the<UICreateHologram>().rotate2Button->click();
        EXPECT_TRUE(isNear(the<CreateHologram>().transform().up(), up));
    }
}

// The fence has no price in the scene, and the wall costs 150 when 149 coins are left, one too
// few. Each refusal logs the message once, hence two, and neither may take coins, add an object or
// count toward the group's limit.
TEST_F(BuildingTest, NothingIsBuiltForFreeOrOnCredit) {
    expectError("Try spend less then zero");
    choose(freeFence);
    clickBuild();
    service<CashCoinsModule>().TrySpend(coins() - 149);
    choose(wall);
    clickBuild();
    EXPECT_EQ(timesLogged("Added UI No coints!"), 2);
    EXPECT_EQ(coins(), 149);
    EXPECT_TRUE(world().CreateObects().empty());
    EXPECT_EQ(service<WorldSystemModule>().GetMaxConstruct(0), 0);
}

// The first group holds two, so the third wall pushes out the first. Its sale returns 60 percent
// of the price, 150 * 0.6 = 90, and the purse ends 360 lower. The Ref to the sold wall turns false
// because its object is destroyed.
TEST_F(BuildingTest, AFullGroupSellsItsOldest) {
    const int before = coins();
    choose(wall);
    const Ref<SceneObject> first = buildAt(0, 0);
    const Ref<SceneObject> second = buildAt(0, 3);
    buildAt(0, 6);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(coins(), before - 3 * 150 + 90);
    EXPECT_EQ(service<WorldSystemModule>().GetMaxConstruct(0), 2);
}

// A crate bought for 125 sells for 75. The offer follows the aim: looking away gives the crate its
// look back, and a click then sells nothing.
TEST_F(BuildingTest, ASaleIsPaidOnceAndSavedAtOnce) {
    choose(crate);
    const Ref<SceneObject> built = buildAt(0, 0);
    const int before = coins();
    the<UIDestroyButton>().destroyBytton->click();
    run(0.2s);
    UIDestroyHologram& panel = the<UIDestroyHologram>();
    EXPECT_TRUE(isHologram(*built));
    EXPECT_EQ(panel.cashCoinsText->text, "+75");
    EXPECT_FALSE(findComponent<UICreateHologram>());

    lookDownAt(5, 5);
    EXPECT_FALSE(isHologram(*built));
    panel.applyButton->click();
    EXPECT_EQ(coins(), before);

    lookDownAt(0, 0);
    // Two clicks within one frame, before the object is gone, must pay once. The save is checked
    // before any frame runs, so the sale has to be written during the click.
    panel.applyButton->click();
    panel.applyButton->click();
    EXPECT_EQ(savedCount(), 0);
    runFrames();
    EXPECT_FALSE(built);
    EXPECT_EQ(coins(), before + 75);
    EXPECT_EQ(service<WorldSystemModule>().GetMaxConstruct(1), 0);

    // Choosing something to build ends sell mode.
    choose(crate);
    EXPECT_FALSE(the<UIDestroyButton>().IsOn());
}

// No group holds id 99, so there is no price to work from. Asking for it answers -1 and also
// removes the object, which is gone after the next frame.
TEST_F(BuildingTest, PricingRemovesWhatHasLeftTheCatalogue) {
    const Ref<SceneObject> relic = SceneObject::create("Relic");
    world().AddGameObject(relic, 99, 0);
    EXPECT_EQ(the<ConstructControl>().GetSalesPercentageCashCoins(relic), -1);
    runFrames();
    EXPECT_FALSE(relic);
}

// The domino already wears the hologram of an undiscovered find when the sale hologram is laid
// over it. What comes back must be its own materials, not the hologram it wore when the sale
// began.
TEST_F(BuildingTest, AnUndiscoveredObjectThatWasOfferedForSaleGetsItsOwnLookBack) {
    const Ref<SceneObject> restored = place(domino, {0, 0, 0});
    ASSERT_TRUE(isHologram(*restored));
    the<UIDestroyButton>().destroyBytton->click();
    run(0.2s);
    lookDownAt(9, 9);
    EXPECT_FALSE(isHologram(*restored));
}

// Entering again loads the scene anew while the wall is still chosen. One object comes back from
// the save: the hologram must not be stored as a second.
TEST_F(BuildingTest, LeavingInTheMiddleOfBuildingKeepsWhatStands) {
    choose(wall);
    buildAt(2, 2);
    enter();
    EXPECT_EQ(world().CreateObects().count(), 1);
    EXPECT_EQ(service<WorldSystemModule>().GetMaxConstruct(0), 1);
}

class CardsTest : public WorkshopTest {
protected:
    // Finds only cards active in the menu. Switching groups hides cards without destroying them,
    // so Refs taken earlier stay usable.
    static List<Ref<UIConstructUnit>> shownCards() {
        return the<ConstructPrefabDeck>().targetCreateUITransform->getComponentsInChildren<UIConstructUnit>();
    }
    static List<int> shownIds() {
        List<int> ids;
        for (const Ref<UIConstructUnit> card : shownCards()) ids.add(card->IdIndex());
        return ids;
    }
    static void clickGroup(int group) {
        findComponents<UIGroupUnit>()[group]->button->click();
        runFrames();
    }
};

// The coin has no card, which leaves five of the six entries. The menu reads the record when it is
// created, so CreateMenu() must follow the change; the radio then moves ahead of the crate
// although its id is higher.
TEST_F(CardsTest, ShowOneGroupsMarkedEntriesWithTheDiscoveredFirst) {
    EXPECT_EQ(shownIds(), (List<int>{wall, freeFence}));
    EXPECT_EQ(the<ConstructPrefabDeck>().MaxConstruct(), 5);
    record().openIDCreatePrefabs = {radio};
    the<ConstructPrefabDeck>().CreateMenu();
    clickGroup(1);
    EXPECT_EQ(shownIds(), (List<int>{radio, crate, domino}));
    EXPECT_FALSE(shownCards()[0]->isNotFoundObject->isActiveInHierarchy());
    EXPECT_TRUE(shownCards()[1]->isNotFoundObject->isActiveInHierarchy());
    EXPECT_TRUE(shownCards()[2]->lockImage->isActiveInHierarchy());
    const List<Ref<UIGroupUnit>> groups = findComponents<UIGroupUnit>();
    EXPECT_EQ(groups[0]->background->color, groups[0]->settingColors->colorDisable);
    EXPECT_EQ(groups[1]->background->color, groups[1]->settingColors->colorEnable);
}

// The menu is created twice to show that ids already recorded are not added again. The coin is
// recorded too, though it has no card. An entry without a price, such as the fence, hides its
// price tag.
TEST_F(CardsTest, OpeningAllRecordsEveryEntryOnce) {
    the<ConstructPrefabDeck>().groupPrefabsSetting->isOpenAllPrefabs = true;
    the<ConstructPrefabDeck>().CreateMenu();
    the<ConstructPrefabDeck>().CreateMenu();
    runFrames();
    EXPECT_EQ(record().openIDCreatePrefabs, (List<int>{wall, freeFence, crate, coin, radio, domino}));
    EXPECT_TRUE(shownCards()[0]->priceUI->isActiveInHierarchy());
    EXPECT_FALSE(shownCards()[1]->priceUI->isActiveInHierarchy());
}

// The second click takes the choice from the first card. Hiding the chosen card and showing it
// again must not stop its pulse, which is seen as a change of colour within 0.2 s.
TEST_F(CardsTest, OnlyTheChosenOnePulsesAlsoAfterItWasHidden) {
    runFrames();
    const List<Ref<UIConstructUnit>> cards = shownCards();
    cards[0]->button->click();
    cards[1]->button->click();
    clickGroup(1);
    clickGroup(0);
    const Color earlier = cards[1]->background->color;
    run(0.2s);
    EXPECT_NE(cards[1]->background->color, earlier);
    EXPECT_EQ(cards[0]->background->color, cards[0]->settingColors->colorDisable);
}

using FlightTest = WorkshopTest;

// The rig is turned by 90 degrees and its pivot by -10, so the flight must begin with that view
// and not with the camera's own.
TEST_F(FlightTest, StartsWhereThePlayerLookedAndStaysInBounds) {
    ConstructCamera& flight = the<ConstructCamera>();
    const Transform& eye = Camera::main()->transform();
    flight.object().setActive(true);
    flight.OnDragDeltaRightScreenJoystick({});
    run(2s);
    EXPECT_TRUE(isNear(eye.forward(), Quat::euler({-10, 90, 0}) * Vec3::forward, 0.01f));

    // Ahead is now +x, where planeClamp stops the camera at 8, while the held button lifts it to
    // the ceiling at 20. Five seconds are enough to reach both.
    flight.leftScreenJoystick->OnPointerDown({});
    PointerEvent ahead;
    ahead.position = {0, 100};
    flight.leftScreenJoystick->OnDrag(ahead);
    flight.upMoveActionButton->OnPointerDown();
    run(5s);
    EXPECT_TRUE(isNear(eye.position(), {8, 20, 0}, 0.1f));

    flight.upMoveActionButton->OnPointerUp();
    flight.downMoveActionButton->OnPointerDown();
    run(6s);
    EXPECT_NEAR(eye.position().y, 0.2f, 0.1f);

    // Switching the flight off must take its CharacterController from the camera and put the
    // camera back to the zero of its parent.
    flight.object().setActive(false);
    EXPECT_FALSE(eye.getComponent<CharacterController>());
    EXPECT_EQ(eye.localPosition(), Vec3::zero);
}

}  // namespace
