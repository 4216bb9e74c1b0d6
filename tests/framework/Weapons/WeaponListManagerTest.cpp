/*
 * Drives the weapon wheel with simulated mouse input in a scene written as text, and checks what
 * the wheel shows and which weapon it makes current. The fixture builds that scene with five owned
 * weapons before each test; a test that needs other numbers or fields builds it again, which
 * restarts the engine and replaces the weapon manager and the wheel that the helpers read. A
 * typical test opens the wheel, moves the pointer away from the centre, lets frames pass and
 * closes it, comparing the wheel's state with the manager's along the way.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Input/InputFeed.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RawPicture.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"
#include "framework/Powers/timeBullet.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponListManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Weapons/ArmedCharacter.h"

namespace Velmora {
namespace {

using namespace engine;

const char* const names[] = {"Rifle", "Pistol", "Shotgun", "Launcher", "Bow", "Axe", "Spear", "Sling", "Net", "Whip"};

// The character owns the first `owned` of ten weapons. Its wheel has eight slots made from a template whose icon
// and the part that grows with it stand 100 units out along the slot's up axis, and an arrow whose tip stands as far
// out along its own.
std::string scene(int owned, const std::string& wheelFields = "") {
    std::string weapons;
    for (int i = 0; i < 10; ++i) weapons += armedWeapon(names[i], i + 1, "", i < owned);
    // Only the first piece of text goes through fmt::format, since the braces in the second are
    // YAML and would be read as placeholders. The extra fields land at the end of the
    // weaponListManager block, so callers indent them by six spaces to keep them in it.
    return armedCharacter(weapons, "      mainWeaponListManager: /Wheel",
                          fmt::format(R"(
  Wheel:
    weaponListManager:
      weaponListManagerEnabled: true
      weaponsManager: /Hero
      playerControllerManager: /Hero
      weaponsListElement: Complete/Template
      weaponsSlotsWheel: Complete/Slots
      completeWeaponsWheel: Complete
      slotArrow: Complete/Arrow
      slotArrowIcon: Complete/Arrow/Tip
      currentWeaponNameText: Name
      changeCurrentSlotMultiplier: 2
{})",
                                      wheelFields) +
                              R"(
    children:
      Name: {Label: {}}
      Complete:
        active: false
        children:
          Slots: {}
          Arrow: {children: {Tip: {position: [0, 100, 0]}}}
          Template:
            weaponSlotElement:
              slotInfo: {slot: ., weaponIcon: Center/Icon, currentWeaponSelectedIcon: Mark, slotCenter: Center,
                         weaponAmmoText: Ammo}
            children:
              Center: {position: [0, 100, 0], children: {Icon: {RawPicture: {}}}}
              Mark: {}
              Ammo: {Label: {}}
)");
}

class WeaponListManagerTest : public EngineTest {
protected:
    Ref<SceneObject> stage;
    // build sets both pointers to parts of the scene it has just made, so anything fetched through
    // them before another build must be fetched again after it.
    playerWeaponsManager* weapons = nullptr;
    weaponListManager* wheel = nullptr;

    void build(int owned, const std::string& wheelFields = "") {
        restart();
        stage = spawnFromText(scene(owned, wheelFields));
        weapons = findComponent<playerWeaponsManager>().get();
        wheel = findComponent<weaponListManager>().get();
        run(0.6s);
    }
    WeaponListManagerTest() { build(5); }

    std::string current() const {
        return weapons->currentIKWeapon ? weapons->currentIKWeapon->getWeaponSystemName() : "";
    }
    weaponSlotInfo& slot(int index) const { return *wheel->weaponSlotInfoList[index]; }
    static Vec2 centre() { return VLM_Utils::getScreenResolution() / 2; }
    // The mouse stands for the finger: it starts at the centre, and the wheel measures from where it was at opening.
    void openAtCentre() {
        // The frame lets the mouse's move arrive before the wheel opens and takes its starting
        // point; without it, later offsets might not be measured from the centre.
        InputFeed::moveMouseTo(centre());
        runFrames(1);
        wheel->inputOpenOrCloseWeaponsWheel(true);
    }
    // The offset counts from the centre, not from the last position: (0, 200) after (200, 0)
    // points straight up, not up and to the right.
    static void moveMouseBy(Vec2 offset) {
        InputFeed::moveMouseTo(centre() + offset);
        runFrames(2);
    }
};

TEST_F(WeaponListManagerTest, TheOwnedWeaponsTakeTheSlotsInOrderEvenlyRoundTheWheel) {
    // The step is 360 divided by the weapons owned, not by the slots filled: 360 / 5 = 72 and 360
    // / 10 = 36. With ten owned, the eight slots therefore stand from 0 to 252 degrees.
    struct Case {
        int owned;
        int filled;
        float step;
    };
    for (const Case test : {Case{5, 5, 72}, Case{10, 8, 36}}) {
        SCOPED_TRACE(test.owned);
        build(test.owned);
        ASSERT_EQ(wheel->weaponSlotInfoListCount, 8);
        EXPECT_EQ(slot(0).slot->name(), "Weapon Slot 1");
        EXPECT_EQ(slot(7).slot->name(), "Weapon Slot 8");
        EXPECT_FALSE(findObject("Wheel/Complete/Template", Inactive::Include)->active()) << "the template is hidden";

        wheel->inputOpenOrCloseWeaponsWheel(true);
        ASSERT_TRUE(wheel->selectingWeapon);
        EXPECT_TRUE(findObject("Wheel/Complete")->active());
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(slot(i).slotActive, i < test.filled);
            EXPECT_EQ(slot(i).slot->active(), i < test.filled);
            if (i >= test.filled) continue;
            EXPECT_EQ(slot(i).Name, names[i]);
            // Angles run counter-clockwise from straight up: slot 1 of five, at 72 degrees, has
            // its up axis at about (-0.95, 0.31), to the upper left.
            const Vec3 up = slot(i).slot->transform().rotation() * Vec3::up;
            const float angle = i * test.step * pi / 180;
            EXPECT_TRUE(isNear(up, {-std::sin(angle), std::cos(angle), 0}));
            EXPECT_TRUE(isNear(slot(i).weaponIcon->transform().rotation() * Vec3::up, Vec3::up))
                << "the icon stays upright";
            EXPECT_EQ(slot(i).currentWeaponSelectedIcon->active(), i == 0);
            EXPECT_EQ(slot(i).weaponAmmoText->text, "10/20");
        }
        EXPECT_EQ(findObject("Wheel/Name")->getComponent<Label>()->text, "Rifle");
    }
}

TEST_F(WeaponListManagerTest, TheArrowPointsOnlyOnceTheFingerHasMovedFarEnoughAndThenSelects) {
    openAtCentre();
    moveMouseBy({6, 0});
    EXPECT_FALSE(findObject("Wheel/Complete/Arrow", Inactive::Include)->active()) << "6 pixels are not enough";
    EXPECT_FALSE(wheel->closestSlot);
    EXPECT_EQ(current(), "Rifle");

    // To the right of the centre lies the last of the five slots, at 288 degrees.
    moveMouseBy({200, 0});
    EXPECT_TRUE(findObject("Wheel/Complete/Arrow")->active());
    // The arrow's angle is also counter-clockwise from up, so pointing right gives -90 degrees,
    // which is 270. Slot 4 at 288 is 18 degrees away and slot 3 at 216 is 54, so the Bow wins.
    EXPECT_NEAR(wheel->currentArrowAngle, -pi / 2, 1e-4f);
    ASSERT_TRUE(wheel->closestSlot);
    EXPECT_EQ(wheel->closestSlot->Name, "Bow");
    EXPECT_EQ(current(), "Bow");
    EXPECT_TRUE(slot(4).currentWeaponSelectedIcon->active());
    EXPECT_FALSE(slot(0).currentWeaponSelectedIcon->active());
    EXPECT_EQ(findObject("Wheel/Name")->getComponent<Label>()->text, "Bow");
    EXPECT_GT(wheel->mRot.x, 0) << "the wheel tilts toward the finger";
    EXPECT_FALSE(weapons->carryingWeaponInThirdPerson) << "selection alone draws nothing";

    // Straight up lies the first slot.
    moveMouseBy({0, 200});
    EXPECT_EQ(wheel->closestSlot->Name, "Rifle");
    EXPECT_EQ(current(), "Rifle");

    wheel->inputOpenOrCloseWeaponsWheel(false);
    EXPECT_FALSE(wheel->selectingWeapon);
    EXPECT_FALSE(wheel->closestSlot) << "closing forgets the pointed slots";
    EXPECT_FALSE(findObject("Wheel/Complete", Inactive::Include)->active());
}

TEST_F(WeaponListManagerTest, SelectingOnCloseWaitsForTheWheelToClose) {
    build(5, "      selectWeaponOnMenuClose: true\n      drawSelectedWeapon: true");
    openAtCentre();
    moveMouseBy({200, 0});
    ASSERT_TRUE(wheel->closestSlot);
    // The slot is pointed at, but the manager still holds the old weapon; the selection happens
    // inside the closing call, with no frame in between.
    EXPECT_EQ(current(), "Rifle");
    wheel->inputOpenOrCloseWeaponsWheel(false);
    EXPECT_EQ(current(), "Bow");
    EXPECT_TRUE(weapons->carryingWeaponInThirdPerson) << "the wheel draws what it selects when asked";
}

TEST_F(WeaponListManagerTest, TheWheelSlowsTheGameAtItsScaleWhileOpen) {
    build(
        5,
        "      slowDownTimeWhenMenuActive: true\n      timeScaleWhenMenuActive: 0.25\n      drawSelectedWeapon: true");
    // The slow motion is made here and given to the wheel before it opens, since opening is what
    // starts it.
    timeBullet& slowMotion = make<timeBullet>([](timeBullet& made) { made.timeBulletEnabled = true; });
    wheel->timeBulletManager = Ref(slowMotion);
    runFrames(1);
    openAtCentre();
    EXPECT_FLOAT_EQ(Time::scale(), 0.25f);
    // The physics step shrinks with the scale, 0.02 * 0.25 = 0.005, and must be back at 0.02 after
    // closing.
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.005f);
    moveMouseBy({200, 0});
    EXPECT_EQ(current(), "Bow");
    EXPECT_FLOAT_EQ(Time::scale(), 0.25f) << "choosing keeps the slow motion";
    wheel->inputOpenOrCloseWeaponsWheel(false);
    EXPECT_FALSE(slowMotion.timeBulletActivated);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.02f);
    EXPECT_TRUE(weapons->carryingWeaponInThirdPerson);
}

TEST_F(WeaponListManagerTest, ThePointedSlotGrowsAtItsRateAndShrinksAtOnceWhenTheWheelCloses) {
    build(5, "      changeCurrentSlotSize: true");
    openAtCentre();
    moveMouseBy({200, 0});
    Transform& center = *slot(4).slotCenter;
    // Two frames have passed, so the slot has begun to grow toward the multiplier of 2 but cannot
    // have reached it.
    EXPECT_GT(center.localScale().x, 1);
    EXPECT_LT(center.localScale().x, 2);
    // The scale moves straight toward (2, 2, 2) by at most 2 units a second, and stops there.
    const Vec3 before = center.localScale();
    runFrames(1);
    // The rate bounds the length of the whole vector's change, not each axis. From (1, 1, 1) the
    // way is about 1.73 long and takes some 0.87 s, well inside the 3 s allowed below.
    EXPECT_LE((center.localScale() - before).length(), 2 * Time::delta() + 1e-5f);
    EXPECT_GT((center.localScale() - before).length(), 0);
    ASSERT_TRUE(runUntil([&] { return center.localScale() == Vec3{2, 2, 2}; }, 3s));

    moveMouseBy({0, 200});
    EXPECT_LT(center.localScale().x, 2) << "the slot left behind shrinks back";
    wheel->inputOpenOrCloseWeaponsWheel(false);
    // No frame runs after closing, so the slot that was growing must be back at its own size
    // within the call.
    EXPECT_TRUE(isNear(slot(0).slotCenter->localScale(), {1, 1, 1}));
}

TEST_F(WeaponListManagerTest, APairOfTheSameWeaponFallsBackToOneAndPairsNeedTheInventory) {
    // The checks below count logged messages, so the wheel's debug printing is switched on first.
    wheel->showDebugPrint = true;
    wheel->inputOpenOrCloseWeaponsWheel(true);
    wheel->setRightOrLeftWeapon(true);
    EXPECT_EQ(timesLogged("Dual weapons need the weapons to be kept in the inventory"), 1);
    EXPECT_FALSE(wheel->usingDualWepaon);

    // Only the right hand's slot pointed, at the weapon already current: the left hand would get it too.
    wheel->usingDualWepaon = true;
    wheel->closestRightSlot = wheel->weaponSlotInfoList[0];
    // The right hand points at the Rifle and the left falls back to the current weapon, also the
    // Rifle, so the pair is refused and the slot passed in, the Pistol, is selected alone.
    wheel->selectWeapon(wheel->weaponSlotInfoList[1]);
    EXPECT_EQ(timesLogged("the player is trying to use the same weapon on both slots"), 1);
    EXPECT_FALSE(weapons->usingDualWeapon);
    EXPECT_EQ(current(), "Pistol") << "the single selection runs instead";

    // Both hands pointed at the same slot: one gun cannot be held in both hands either.
    wheel->closestRightSlot = wheel->closestLeftSlot = wheel->weaponSlotInfoList[2];
    wheel->selectWeapon(wheel->weaponSlotInfoList[2]);
    // The count adds up over the test, so the second refusal makes it 2.
    EXPECT_EQ(timesLogged("the player is trying to use the same weapon on both slots"), 2);
    EXPECT_FALSE(weapons->changingDualWeapon);
    EXPECT_EQ(current(), "Shotgun");
}

TEST_F(WeaponListManagerTest, APairWithOnlyTheRightHandPointedGivesTheLeftHandTheCurrentWeapon) {
    wheel->inputOpenOrCloseWeaponsWheel(true);
    ASSERT_TRUE(slot(0).currentWeaponSelectedIcon->active());
    wheel->usingDualWepaon = true;
    wheel->closestRightSlot = wheel->weaponSlotInfoList[1];
    wheel->selectWeapon(wheel->closestRightSlot);
    EXPECT_TRUE(weapons->changingDualWeapon);
    EXPECT_EQ(weapons->currentRighWeaponName, "Pistol");
    EXPECT_EQ(weapons->currentLeftWeaponName, "Rifle");
    // A pair leaves no single current weapon to mark, so the icon seen on slot 0 when the wheel
    // opened must be gone, and no other slot may show one.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(slot(i).currentWeaponSelectedIcon->active()) << i;
}

TEST_F(WeaponListManagerTest, AFingerRestingOnThePanelOpensTheWheelAndLiftingItCloses) {
    build(5);
    findObject("Wheel")->addComponent<menuPause>([](menuPause& menu) { menu.useTouchControls = true; });
    wheel->pauseManager = findComponent<menuPause>();
    runFrames(1);
    InputFeed::moveMouseTo(centre());
    wheel->setTouchingMenuPanelState(true);
    // Opening takes a second of contact: 0.8 s falls short of it, and 0.4 s more makes 1.2 s.
    run(0.8s);
    EXPECT_TRUE(wheel->touching);
    EXPECT_FALSE(wheel->selectingWeapon) << "not before a second";
    run(0.4s);
    EXPECT_TRUE(wheel->selectingWeapon);

    moveMouseBy({200, 0});
    EXPECT_EQ(current(), "Bow");
    // A mouse button plays the lifting of the finger: it is held down for a frame before it comes
    // up, so that the release can be noticed.
    InputFeed::press(Key::MouseLeft);
    runFrames(1);
    InputFeed::release(Key::MouseLeft);
    runFrames(1);
    EXPECT_FALSE(wheel->selectingWeapon);
    EXPECT_FALSE(wheel->touching);
    EXPECT_FALSE(wheel->fingerPressingTouchPanel);
}

TEST_F(WeaponListManagerTest, TheWheelStaysClosedWhenItCannotBeUsed) {
    struct Case {
        const char* what;
        std::function<void(weaponListManager&, playerWeaponsManager&, playerController&)> setUp;
    };
    const Case cases[] = {
        {"disabled",
         [](weaponListManager& w, playerWeaponsManager&, playerController&) { w.weaponListManagerEnabled = false; }},
        {"weapons mode off",
         [](weaponListManager&, playerWeaponsManager& m, playerController&) { m.weaponsModeActive = false; }},
        {"a device in use",
         [](weaponListManager&, playerWeaponsManager&, playerController& c) { c.usingDevice = true; }},
        {"the player menu open",
         [](weaponListManager&, playerWeaponsManager&, playerController& c) { c.playerMenuActive = true; }},
        {"no weapon owned",
         [](weaponListManager&, playerWeaponsManager& m, playerController&) {
             for (const Ref<IKWeaponSystem>& weapon : m.weaponsList) weapon->weaponEnabled = false;
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A fresh scene for each case keeps the block set by the case before from being what holds
        // the wheel closed in this one.
        build(5);
        test.setUp(*wheel, *weapons, *findComponent<playerController>());
        wheel->inputOpenOrCloseWeaponsWheel(true);
        EXPECT_FALSE(wheel->selectingWeapon);
        EXPECT_FALSE(findObject("Wheel/Complete", Inactive::Include)->active());
    }
}

}  // namespace
}  // namespace Velmora
