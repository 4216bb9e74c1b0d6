/*
 * Exercises a rifle's attachment part together with the soldier's weapon manager in a running
 * scene. The tests build their hierarchy through spawnRifle, wait in settle when the authored
 * choice has to be applied first, then drive the attachment part, the handling part or the manager
 * and compare flags, visible models and weapon settings. Event order is read from the recorder
 * "Log", which the authored event lists write to. Events addressed to the soldier go back into the
 * manager, which applies them to the weapon it holds in currentWeaponSystemWithAttachment, so a
 * modifier has no effect until that is set.
 */
#include "engine/Content/Content.h"
#include "engine/Ui/Label.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/simpleSniperSightSystem.h"
#include "framework/Weapons/weaponAttachmentSystem.h"
#include "framework/Weapons/weaponsAttachmentUIManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using Heard = List<std::string>;

/// A soldier with a weapon manager and a rifle whose attachments are authored in `places`: the rifle's handling part
/// (switched off) and its attachment part on "Rifle", the firing part on "Rifle/Firing". The models and parts named
/// in the places are children of "Rifle". Event lists note into "Log" and call the soldier's manager.
class WeaponAttachmentSystemTest : public EngineTest {
protected:
    // Both strings are spliced into the scene text. `places` must be a complete flow list, "[]"
    // for none. `settings` lands inside the same map just before attachmentInfoList, so a
    // non-empty value has to end with a comma.
    weaponAttachmentSystem& spawnRifle(const std::string& places, const std::string& settings = "") {
        spawnFromText(R"(
objects:
  Log: {Recorder: }
  Soldier:
    CapsuleCollider: {}
    playerCamera: {enabled: false}
    playerWeaponsManager: {}
    children:
      Rifle:
        IKWeaponSystem: {enabled: false, weaponsManager: Soldier, weaponEnabled: true}
        weaponAttachmentSystem: {weaponsManager: Soldier, )" +
                      settings + "attachmentInfoList: " + places + R"(}
        children:
          Firing:
            playerWeaponSystem: {weaponSettings: {Name: Rifle, ammoPerClip: 20, clipSize: 20, remainAmmo: 40,
                                 projectileDamage: 10, automatic: false}}
          Scope: {}
          Red Dot: {}
          Iron Sight: {}
          Silencer: {}
          Grip: {}
          Launcher: {}
)");
        weapons = findComponent<playerWeaponsManager>();
        // The camera is authored with enabled: false, so the search has to include inactive
        // components. The same holds for the handling part below.
        weapons->playerCameraManager = findComponent<playerCamera>(Inactive::Include);
        rifle = findComponent<playerWeaponSystem>();
        // The manager, firing, handling and attachment parts refer to each other, and these links
        // are set by hand in both directions. They must be in place before the frame below runs,
        // because the delayed setup of the attachments works on the wired weapon.
        rifle->weaponsManager = weapons;
        handling = findComponent<IKWeaponSystem>(Inactive::Include);
        handling->weaponSystemManager = rifle;
        rifle->IKWeaponManager = handling;
        attachments = findComponent<weaponAttachmentSystem>(Inactive::Include);
        attachments->weaponSystem = rifle;
        attachments->IKWeaponManager = handling;
        handling->mainWeaponAttachmentSystem = attachments;
        log = findComponent<testing::Recorder>();
        runFrames(1);
        // Listed after the manager's start, which would otherwise wire the rifle to a whole character.
        weapons->weaponsList = {handling};
        return *attachments;
    }
    /// Lets the authored state be applied, and forgets what that raised.
    void settle() {
        // Half a second is enough because the authored choice is applied somewhere between 0.2 and
        // 0.5 seconds after the start, as the first test pins down. Clearing the log afterwards
        // lets a test compare only the events it caused itself.
        run(0.5s);
        log->heard.clear();
    }
    // The lookup includes inactive objects because a hidden model would otherwise not be found.
    // The result is dereferenced unchecked, so `name` has to be an existing child of "Rifle".
    bool shown(const char* name) {
        return findObject(std::string("Soldier/Rifle/") + name, Inactive::Include)->active();
    }

    // These are empty until spawnRifle fills them, so a test calls it before touching any of them.
    Ref<playerWeaponsManager> weapons;
    Ref<playerWeaponSystem> rifle;
    Ref<IKWeaponSystem> handling;
    Ref<weaponAttachmentSystem> attachments;
    Ref<testing::Recorder> log;
};

/// A sight place (scope chosen, red dot owned) and a barrel place whose silencer is owned but not chosen, and a grip
/// place with nothing chosen; the scope and the grip move the supporting hand.
constexpr const char* threePlaces = R"([
  {Name: Sight, objectToReplace: [Soldier/Rifle/Iron Sight], attachmentPlaceInfoList: [
    {Name: Scope, attachmentActive: true, attachmentGameObject: Soldier/Rifle/Scope,
     activateEvent: {Log.note: scope on}, deactivateEvent: {Log.note: scope off},
     useEventHandPosition: true, activateEventHandPosition: {Log.note: scope hand on},
     deactivateEventHandPosition: {Log.note: scope hand off}},
    {Name: Red Dot, attachmentGameObject: Soldier/Rifle/Red Dot,
     activateEvent: {Log.note: red dot on}, deactivateEvent: {Log.note: red dot off}}]},
  {Name: Barrel, attachmentPlaceInfoList: [
    {Name: Silencer, attachmentGameObject: Soldier/Rifle/Silencer,
     activateEvent: {Soldier.setSilencerState: true}, deactivateEvent: {Soldier.setSilencerState: false}}]},
  {Name: Grip, attachmentPlaceInfoList: [
    {Name: Grip, attachmentGameObject: Soldier/Rifle/Grip, useEventHandPosition: true,
     activateEventHandPosition: {Log.note: grip hand on}, deactivateEventHandPosition: {Log.note: grip hand off}}]}])";

// Checks the timing first, with nothing raised at 0.2 seconds and everything raised by 0.5, and
// then the state that results. The sight events come in list order, scope before red dot, and the
// hand event of the chosen scope follows after both.
TEST_F(WeaponAttachmentSystemTest, AppliesTheAuthoredChoiceAfterStartWithoutLendingAGripToALaterPlace) {
    spawnRifle(threePlaces);
    EXPECT_TRUE(attachments->weaponsManagerFound);
    run(0.2s);
    EXPECT_TRUE(log->heard.empty()) << "the authored state waits for the weapon to be wired";
    run(0.3s);

    // The scope's hand goes on for its own place; the places after it, with nothing chosen, raise no hand event.
    EXPECT_EQ(log->heard, (Heard{"scope on", "red dot off", "scope hand on"}));
    EXPECT_TRUE(attachments->attachmentsActiveInWeapon);
    // The selected index counts from one, with zero meaning no attachment. The scope is entry 0 of
    // its place and gives 1; the barrel has only an unchosen silencer and gives 0.
    EXPECT_EQ(attachments->attachmentInfoList[0].currentAttachmentSelectedIndex, 1);
    EXPECT_EQ(attachments->attachmentInfoList[1].currentAttachmentSelectedIndex, 0);
    EXPECT_TRUE(shown("Scope"));
    EXPECT_FALSE(shown("Red Dot"));
    EXPECT_FALSE(shown("Iron Sight")) << "a chosen attachment replaces the part it stands for";
    EXPECT_FALSE(shown("Silencer"));
    EXPECT_FALSE(rifle->silencerActive);
    // The manager keeps the weapon whose attachments were applied last, which is how an event such
    // as setSilencerState, carrying no weapon of its own, finds its target.
    EXPECT_EQ(weapons->currentWeaponSystemWithAttachment, rifle);
}

// Ownership wins over an authored choice, in both directions. The scope is marked active but not
// owned, so it loses its active flag and its place, left with nothing owned, is switched off. The
// barrel is switched off as a place, so its silencer loses its ownership.
TEST_F(WeaponAttachmentSystemTest, StartsWithAPlaceWithoutOwnedAttachmentsSwitchedOff) {
    spawnRifle(
        R"([{Name: Sight, attachmentPlaceInfoList: [{Name: Scope, attachmentEnabled: false, attachmentActive: true,
                     attachmentGameObject: Soldier/Rifle/Scope}]},
                   {Name: Barrel, attachmentPlaceEnabled: false, attachmentPlaceInfoList: [{Name: Silencer}]}])");
    settle();
    EXPECT_FALSE(attachments->attachmentInfoList[0].attachmentPlaceEnabled);
    EXPECT_FALSE(attachments->attachmentInfoList[0].attachmentPlaceInfoList[0].attachmentActive);
    EXPECT_FALSE(shown("Scope"));
    EXPECT_FALSE(attachments->attachmentInfoList[1].attachmentPlaceInfoList[0].attachmentEnabled)
        << "a switched-off place takes its attachments with it";
    EXPECT_FALSE(attachments->attachmentsActiveInWeapon);
}

// Follows one place through a swap and a removal, then a second place whose events change the
// rifle. The expected lists are compared whole, so both the order and the repetition of events are
// part of the contract.
TEST_F(WeaponAttachmentSystemTest, ChoosingRaisesEveryOtherAttachmentsRemovalAndTheChosenOneTwice) {
    spawnRifle(threePlaces);
    settle();
    // The numbers are the place and the attachment within it, both counted from zero, so 0 and 1
    // mean the red dot. The selected index is one higher than that position, hence the 2 below.
    attachments->setAttachmentState(true, 0, 1, "Red Dot");
    // The scope comes off; as authored, the red dot's own events run a second time for the chosen one.
    EXPECT_EQ(log->heard, (Heard{"scope off", "scope hand off", "red dot on", "red dot on"}));
    EXPECT_EQ(attachments->attachmentInfoList[0].currentAttachmentSelectedIndex, 2);
    EXPECT_FALSE(shown("Scope"));
    EXPECT_TRUE(shown("Red Dot"));
    EXPECT_FALSE(shown("Iron Sight"));

    log->heard.clear();
    // The scope is already off here, yet its removal events are raised again. An event list for
    // removal must therefore tolerate being called when the attachment was not fitted.
    attachments->setAttachmentState(false, 0, 1, "");
    EXPECT_EQ(log->heard, (Heard{"scope off", "scope hand off", "red dot off"}));
    EXPECT_EQ(attachments->attachmentInfoList[0].currentAttachmentSelectedIndex, 0);
    EXPECT_TRUE(shown("Iron Sight")) << "with no attachment the replaced part comes back";
    EXPECT_FALSE(shown("Red Dot"));

    // The silencer's event calls the soldier's manager, which sets the flag on the rifle, so this
    // covers the whole way from the attachment through the event list to the firing part. An empty
    // name with false takes the silencer off again.
    attachments->setAttachmentState(true, 1, 0, "Silencer");
    EXPECT_TRUE(rifle->silencerActive) << "the event's modifier acts on this weapon";
    attachments->setAttachmentState(false, 1, 0, "");
    EXPECT_FALSE(rifle->silencerActive);
}

// Two places offer an attachment of the same name, so each pickup can satisfy only one of them.
// Places are searched in list order and attachments already owned are passed over: the first
// pickup goes to "Sight", the second to "Under", and a third finds nothing and returns false.
TEST_F(WeaponAttachmentSystemTest, PickupOwnsTheFirstUnownedAttachmentOfTheName) {
    spawnRifle(R"([{Name: Sight, attachmentPlaceInfoList: [{Name: Rail, attachmentEnabled: false,
                     activateEvent: {Log.note: first rail on}}]},
                   {Name: Under, attachmentPlaceInfoList: [{Name: Rail, attachmentEnabled: false,
                     activateEvent: {Log.note: second rail on}}]}])");
    settle();
    EXPECT_FALSE(attachments->attachmentInfoList[0].attachmentPlaceEnabled);

    // The call goes in through the handling part, which passes it on to its attachment part.
    // Besides marking the rail as owned, it switches the place back on, which settling had turned
    // off, and makes the rail the chosen attachment.
    EXPECT_TRUE(handling->pickupAttachment("Rail"));
    EXPECT_TRUE(attachments->attachmentInfoList[0].attachmentPlaceEnabled);
    EXPECT_TRUE(attachments->attachmentInfoList[0].attachmentPlaceInfoList[0].attachmentActive);
    EXPECT_FALSE(attachments->attachmentInfoList[1].attachmentPlaceInfoList[0].attachmentEnabled);
    // A pickup also chooses the attachment, and choosing raises the chosen one's activation twice,
    // so two notes are expected rather than one.
    EXPECT_EQ(log->count("first rail on"), 2);
    EXPECT_TRUE(attachments->isAttachmentAlreadyActiveOnWeapon("Rail"));

    EXPECT_TRUE(attachments->pickupAttachment("Rail")) << "the same name in another place is owned by a second pickup";
    EXPECT_TRUE(attachments->attachmentInfoList[1].attachmentPlaceInfoList[0].attachmentEnabled);
    EXPECT_FALSE(attachments->pickupAttachment("Rail")) << "nothing of that name is left to own";
    EXPECT_FALSE(attachments->pickupAttachment("Bayonet"));
}

// Separates two flags that are easy to confuse: attachmentActive records the choice, while
// currentlyActive says whether its effects are applied at the moment. For a carry-only attachment
// the second follows drawing and holstering, and the first stays as it was.
TEST_F(WeaponAttachmentSystemTest, ACarryOnlyAttachmentWaitsForTheDraw) {
    spawnRifle(R"([{Name: Under, attachmentPlaceInfoList: [{Name: Launcher, attachmentEnabled: false,
                     onlyEnabledWhileCarrying: true, attachmentGameObject: Soldier/Rifle/Launcher,
                     activateEvent: {Log.note: launcher on}, deactivateEvent: {Log.note: launcher off}}]}])");
    settle();
    ASSERT_TRUE(attachments->pickupAttachment("Launcher"));
    // This has to be a reference into the list, since a copy would not show the changes made by
    // the draw and keep calls below.
    weaponAttachmentSystem::attachmentInfo& launcher = attachments->attachmentInfoList[0].attachmentPlaceInfoList[0];
    EXPECT_TRUE(launcher.attachmentActive);
    EXPECT_FALSE(launcher.currentlyActive);
    EXPECT_EQ(log->count("launcher on"), 0) << "holstered, its effects wait";

    // Carrying is set by hand before the check is called, the state the weapon would be in once
    // drawn. Applying on the draw raises the activation once, unlike a fresh choice, which raises
    // it twice.
    handling->carryingWeapon = true;
    attachments->checkAttachmentsOnDrawWeapon();
    EXPECT_TRUE(launcher.currentlyActive);
    EXPECT_EQ(log->count("launcher on"), 1);
    handling->carryingWeapon = false;
    attachments->checkAttachmentsOnKeepWeapon();
    EXPECT_FALSE(launcher.currentlyActive);
    EXPECT_EQ(log->count("launcher off"), 1);
    EXPECT_TRUE(launcher.attachmentActive) << "holstering keeps the choice";
}

// Saved records carry no names; a place and an attachment are matched by their position in the
// lists alone. Reordering the authored places would therefore attach an old record to the wrong
// entries.
TEST_F(WeaponAttachmentSystemTest, SavesAndRestoresTheChoiceByPosition) {
    spawnRifle(threePlaces);
    settle();
    attachments->setAttachmentState(true, 1, 0, "Silencer");
    const auto saved = attachments->getPersistanceAttachmentWeaponInfoList();
    ASSERT_EQ(saved.count(), 3);
    EXPECT_TRUE(saved[1].attachmentList[0].attachmentActive);
    EXPECT_FALSE(saved[0].attachmentList[1].attachmentActive);

    // A shorter record leaves the rest as it is; an extra entry is ignored.
    List<weaponAttachmentSystem::persistanceWeaponAttachmentPlaceInfo> shorter;
    // One place is recorded for a weapon with three, and three attachments for a place with two.
    // The second value of each pair is the active flag, so this moves the choice from the scope to
    // the red dot, the third pair has no counterpart, and the silencer chosen above stays on
    // because the barrel has no record.
    shorter.add({true, {{true, false}, {true, true}, {true, true}}});
    attachments->initializeAttachmentValues(shorter);
    EXPECT_FALSE(attachments->attachmentInfoList[0].attachmentPlaceInfoList[0].attachmentActive);
    EXPECT_TRUE(attachments->attachmentInfoList[0].attachmentPlaceInfoList[1].attachmentActive);
    EXPECT_TRUE(attachments->attachmentInfoList[1].attachmentPlaceInfoList[0].attachmentActive);
}

// Both attachments are owned and ask for the press event, but only the scope is chosen, so the
// laser stays silent. Neither asks for the event of a held button, so the second call adds nothing
// to the log.
TEST_F(WeaponAttachmentSystemTest, FireButtonEventsReachOnlyAppliedAttachments) {
    spawnRifle(R"([{Name: Sight, attachmentPlaceInfoList: [
        {Name: Scope, attachmentActive: true, useEventOnPressDown: true, eventOnPressDown: {Log.note: scope press}},
        {Name: Laser, useEventOnPressDown: true, eventOnPressDown: {Log.note: laser press}}]}])");
    settle();
    attachments->useEventOnPressDown();
    attachments->useEventOnPress();
    EXPECT_EQ(log->heard, (Heard{"scope press"}));
}

// An empty handling part is refused with a warning before anything is overwritten, so the rifle
// stays wired. Explicit removal is the way to unwire it, and it clears the handling and the firing
// reference together.
TEST_F(WeaponAttachmentSystemTest, AssigningWithoutAHandlingPartWarnsAndKeepsTheWeapon) {
    spawnRifle("[]");
    attachments->assignWeaponToAttachment({});
    EXPECT_EQ(timesLogged("there is no player weapon system component configured"), 1);
    EXPECT_EQ(attachments->IKWeaponManager, handling);
    attachments->removeWeaponFromAttachment();
    EXPECT_FALSE(attachments->IKWeaponManager);
    EXPECT_FALSE(attachments->weaponSystem);
}

// The manager's modifiers, as attachment events call them

TEST_F(WeaponAttachmentSystemTest, ModifiersRestoreTheStartValuesNotTheOnesBefore) {
    // No attachments are listed here, so the target weapon has to be set by hand before the
    // modifiers take effect. They are then checked to work from the values the weapon started with
    // instead of stacking on earlier changes.
    spawnRifle("[]");
    weapons->setProjectileDamageMultiplier(2);
    EXPECT_EQ(rifle->weaponSettings.projectileDamage, 10) << "without an attachment event nothing is changed";

    weapons->setCurrentWeaponSystemWithAttachment(rifle);
    weapons->setProjectileDamageMultiplier(2);
    // Applying the multiplier twice must still give 10 * 2 = 20, not 40. This matters because
    // choosing an attachment raises its activation event twice.
    weapons->setProjectileDamageMultiplier(2);
    EXPECT_EQ(rifle->weaponSettings.projectileDamage, 20);
    weapons->setOriginalProjectileDamage();
    EXPECT_EQ(rifle->weaponSettings.projectileDamage, 10);

    // Burst fire also switches automatic fire on, so the restore has to bring back both flags, not
    // just the burst one.
    weapons->setBurstModeState(true);
    EXPECT_TRUE(rifle->weaponSettings.useBurst);
    EXPECT_TRUE(rifle->weaponSettings.automatic);
    weapons->setOriginalBurstMode();
    EXPECT_FALSE(rifle->weaponSettings.useBurst);
    EXPECT_FALSE(rifle->weaponSettings.automatic);

    rifle->weaponSettings.isExplosive = true;
    // The flag is turned on after the weapon has started, so the remembered start value has to be
    // changed along with it; otherwise ending the sedative state would restore the old false.
    rifle->originalIsExplosiveState = true;
    // Sedative ammunition takes the damage from 10 to 0 and suppresses the explosion; switching it
    // off brings both back from the remembered values.
    weapons->setSedateAmmoState(true);
    EXPECT_EQ(rifle->weaponSettings.projectileDamage, 0);
    EXPECT_FALSE(rifle->weaponSettings.isExplosive);
    weapons->setSedateAmmoState(false);
    EXPECT_EQ(rifle->weaponSettings.projectileDamage, 10);
    EXPECT_TRUE(rifle->weaponSettings.isExplosive);

    // After 4 and then 5 the remembered key is still 0. Were it stored on each change, it would
    // now be 4 and the authored key would be lost.
    weapons->setNumberKey(4);
    weapons->setNumberKey(5);
    EXPECT_EQ(rifle->weaponSettings.numberKey, 5);
    EXPECT_EQ(rifle->getOriginalWeaponNumberKey(), 0) << "the first change remembers the key";
}

// Rounds that no longer fit must not disappear when the magazine shrinks. The drum raises the size
// from 20 to 30; taking it off with 30 loaded leaves 20 in the clip and returns 30 - 20 = 10 to
// the reserve, which goes from 40 to 50.
TEST_F(WeaponAttachmentSystemTest, AnExtendedMagazineGivesItsSurplusBackToTheReserve) {
    spawnRifle(R"([{Name: Magazine, attachmentPlaceInfoList: [{Name: Drum,
                     activateEvent: {Soldier.setMagazineSize: 30}, deactivateEvent: {Soldier.setOriginalMagazineSize: }}]}])");
    settle();
    attachments->setAttachmentState(true, 0, 0, "Drum");
    EXPECT_EQ(rifle->weaponSettings.ammoPerClip, 30);
    // A larger magazine is filled by hand here, because otherwise the clip would hold no surplus
    // to give back.
    rifle->weaponSettings.clipSize = 30;
    attachments->setAttachmentState(false, 0, 0, "");
    EXPECT_EQ(rifle->weaponSettings.ammoPerClip, 20);
    EXPECT_EQ(rifle->weaponSettings.clipSize, 20);
    EXPECT_EQ(rifle->weaponSettings.remainAmmo, 50);
}

// Goes through the conditions one by one: an unknown weapon name fails, allowing universal
// attachments still fails with empty hands, and only with a held weapon does the silencer named
// for a pistol end up on the rifle.
TEST_F(WeaponAttachmentSystemTest, UniversalAttachmentsGoToTheHeldWeapon) {
    spawnRifle(R"([{Name: Barrel, attachmentPlaceInfoList: [{Name: Silencer, attachmentEnabled: false}]}])");
    settle();
    EXPECT_FALSE(weapons->pickupAttachment("Pistol", "Silencer")) << "no pistol, and no universal attachments";
    weapons->useUniversalAttachments = true;
    EXPECT_FALSE(weapons->pickupAttachment("Pistol", "Silencer")) << "no weapon is held";
    // The reference and the located flag are separate fields, so a held weapon is described by
    // setting both.
    weapons->currentIKWeapon = handling;
    weapons->currentIKWeaponLocated = true;
    EXPECT_TRUE(weapons->pickupAttachment("Pistol", "Silencer"));
    EXPECT_FALSE(weapons->pickupAttachment("Rifle", "Silencer")) << "already fitted to the rifle";

    // The pickup then says so, for the manager's message time.
    SceneObject& window = SceneObject::create("Messages");
    // The manager writes its message into a label found below the window, so the window needs a
    // child carrying one.
    SceneObject::create("Text", Ref(window.transform())).addComponent<Label>();
    weapons->weaponsMessageWindow = Ref(window);
    weapons->cantPickAttachmentMessage = "does not fit";
    weapons->weaponMessageDuration = 0.5f;
    // The text is the attachment's name, a space and the configured message. The window closes by
    // itself after 0.5 seconds, so 0.7 seconds later it is inactive.
    weapons->showCantPickAttacmentMessage("Silencer");
    EXPECT_EQ(window.getComponentInChildren<Label>()->text, "Silencer does not fit");
    run(0.7s);
    EXPECT_FALSE(window.active());
}

// The requested weapon name matches nothing on the soldier, so the held pair decides. The right
// weapon is tried first and, having no attachment part, refuses; the left one then accepts. Once
// the left one has the silencer, both refuse and the pickup fails as a whole.
TEST_F(WeaponAttachmentSystemTest, OfAPairTheLeftWeaponTakesTheUniversalAttachmentThatTheRightOneCannot) {
    spawnRifle(R"([{Name: Barrel, attachmentPlaceInfoList: [{Name: Silencer, attachmentEnabled: false}]}])");
    settle();
    spawnFromText(R"(
objects:
  Pistol: {IKWeaponSystem: {enabled: false}}
)");
    weapons->useUniversalAttachments = true;
    weapons->usingDualWeapon = true;
    weapons->currentRightIKWeapon = findObject("Pistol")->getComponent<IKWeaponSystem>();
    weapons->currentLeftIkWeapon = handling;
    EXPECT_TRUE(weapons->pickupAttachment("Launcher", "Silencer")) << "the pistol has no place for it";
    EXPECT_TRUE(handling->isAttachmentAlreadyActiveOnWeapon("Silencer"));
    EXPECT_FALSE(weapons->pickupAttachment("Launcher", "Silencer")) << "neither hand can take a second one";
}

// Increase and decrease calls work on the current value, while the initialize calls replace it.
// The multipliers for spread, damage and reload speed start at 1, the extra damage at 0.
TEST_F(WeaponAttachmentSystemTest, StatsChangeByTheirOwnRules) {
    spawnRifle("[]");
    weapons->weaponStatIncreaseMagazineExtraSizeStat(2.9f);
    EXPECT_EQ(weapons->getMagazineExtraSizeStat(), 2);
    // The extra size is reported in whole rounds. Adding -1.5 after 2.9 has to give 1; subtracting
    // 1.5 from a stored 2 and cutting the result would give 0.
    weapons->weaponStatIncreaseMagazineExtraSizeStat(-1.5f);
    EXPECT_EQ(weapons->getMagazineExtraSizeStat(), 1);
    weapons->initializeMagazineExtraSizeStatAmount(3.7f);
    EXPECT_EQ(weapons->getMagazineExtraSizeStat(), 3);

    weapons->weaponStatDecreaseSpreadMultiplierStat(0.25f);
    EXPECT_FLOAT_EQ(weapons->getSpreadMultiplierStat(), 0.75f);
    // The multiplier is applied when the rate is read: 0.2 seconds between shots times 0.5 gives
    // 0.1, so a smaller value means faster fire.
    weapons->initializeFireRateMultiplierStatAmount(0.5f);
    rifle->weaponSettings.fireRate = 0.2f;
    EXPECT_FLOAT_EQ(rifle->getFireRate(), 0.1f) << "half the time between shots";
    weapons->weaponStatIncreaseDamageMultiplierStat(1);
    weapons->weaponStatIncreaseExtraDamageStat(5);
    weapons->weaponStatIncreaseExtraReloadSpeedStat(0.5f);
    EXPECT_FLOAT_EQ(weapons->getDamageMultiplierStat(), 2);
    EXPECT_FLOAT_EQ(weapons->getExtraDamageStat(), 5);
    EXPECT_FLOAT_EQ(weapons->getExtraReloadSpeedStat(), 1.5f);

    weapons->enableOrDisableInfiniteAmmoOnAllWeapons(true);
    EXPECT_TRUE(rifle->weaponSettings.infiniteAmmo);
}

// A result of -1 stands for "no answer" in each of three cases: durability switched off as a
// whole, a weapon that does not wear, and a weapon that is not owned. Callers must check for it
// before using the number as an amount.
TEST_F(WeaponAttachmentSystemTest, DurabilityByNameAnswersOnlyForOwnedWeapons) {
    spawnRifle("[]");
    EXPECT_EQ(weapons->getDurabilityAmountStateOnObjectByName("Rifle"), -1) << "durability is off";
    weapons->checkDurabilityOnObjectEnabled = true;
    EXPECT_EQ(weapons->getDurabilityAmountStateOnObjectByName("Rifle"), -1) << "the rifle does not wear";
    EXPECT_EQ(weapons->getDurabilityAmountStateOnObjectByName("Pistol"), -1);

    weapons->useEventOnDurabilityEmptyOnMeleeWeapon = true;
    weapons->eventOnDurabilityEmptyOnMeleeWeapon.subscribe(log.get(), [&] { log->note("broken"); });
    // The event needs durability checking to be on as well as its own switch. The first call
    // raises it, the second comes after checking was turned off and adds nothing, so the count
    // stays at one.
    weapons->checkEventOnEmptyDurability();
    weapons->checkDurabilityOnObjectEnabled = false;
    weapons->checkEventOnEmptyDurability();
    EXPECT_EQ(log->count("broken"), 1);
}

// The attachment part takes its editor menu from the character: the assignment starts at the
// handling part and reaches the menus through the component hub on the soldier. The hub must
// already refer to them when the check is called.
TEST_F(WeaponAttachmentSystemTest, AssigningTakesTheCharactersEditorTemplates) {
    spawnRifle("[]");
    SceneObject& soldier = *findObject("Soldier");
    weaponsAttachmentUIManager& menus = soldier.addComponent<weaponsAttachmentUIManager>(
        [&](weaponsAttachmentUIManager& ui) { ui.weaponAttachmentsMenu = findObject("Soldier/Rifle/Scope"); });
    soldier.addComponent<playerComponentsManager>(
        [&](playerComponentsManager& hub) { hub.mainWeaponsAttachmentUIManager = Ref(menus); });
    handling->checkIfWeaponAttachmentAssigned();
    EXPECT_EQ(attachments->weaponAttachmentsMenu, findObject("Soldier/Rifle/Scope"));
    EXPECT_EQ(attachments->weaponSystem, rifle);
    EXPECT_TRUE(handling->weaponUsesAttachment);
}

// The layer is stored by name on the manager, so it has to be registered under that name before it
// is looked up.
TEST_F(WeaponAttachmentSystemTest, AnAttachmentModelTakesTheLayerOfTheView) {
    Layers::setName(9, "Weapons");
    spawnRifle(
        "[{Name: Sight, attachmentPlaceInfoList: [{Name: Scope, attachmentActive: true, "
        "attachmentGameObject: Soldier/Rifle/Scope}]}]");
    weapons->weaponsLayer = "Weapons";
    // The view and the layer name are set before settling, because the scope model gets its layer
    // while the authored choice is being applied.
    weapons->playerCameraManager->firstPersonActive = true;
    settle();
    EXPECT_EQ(findObject("Soldier/Rifle/Scope")->layer(), 9);
    // Passing false for first person puts the model back on the standard layer, so a change of
    // view can be undone part by part.
    weapons->setWeaponPartLayerFromCameraView(findObject("Soldier/Rifle/Scope"), false);
    EXPECT_EQ(findObject("Soldier/Rifle/Scope")->layer(), Layers::standard);
}

// The manager forwards the aiming state to an optional sight part. Aiming marks the sight as
// active and shows its panel, and lowering the weapon hides the panel again.
TEST_F(WeaponAttachmentSystemTest, TheManagerHandsAimsToTheSniperSight) {
    spawnRifle("[]");
    weapons->checkSniperSightUsedOnWeapon(true) /* without a sight nothing happens */;
    SceneObject& panel = SceneObject::create("Scope Panel");
    // Hidden at first, so that the panel being visible later can only come from the sight.
    panel.setActive(false);
    weapons->mainSimpleSniperSightSystem =
        findObject("Soldier")->addComponent<simpleSniperSightSystem>([&](simpleSniperSightSystem& sight) {
            sight.mainPlayerCamera = weapons->playerCameraManager;
            sight.sniperSightPanelGameObject = Ref(panel);
        });
    weapons->checkSniperSightUsedOnWeapon(true);
    EXPECT_TRUE(weapons->mainSimpleSniperSightSystem->sniperSightActive);
    EXPECT_TRUE(panel.active());
    weapons->checkSniperSightUsedOnWeapon(false);
    EXPECT_FALSE(panel.active());
}

}  // namespace
}  // namespace Velmora
