/*
 * Exercises the in-game attachment editor from opening to closing on a rifle held by a biped. The
 * fixture spawns hidden menu templates, hangs a camera under a pivot and wires an attachment part
 * to the weapons manager, the rifle and the templates. Tests open the editor through the manager,
 * wait until the places have been checked, then press buttons or keys and read the state back from
 * the attachment lists, the built menu, the camera and the character controller. Opening and
 * closing go through the same manager call, so the order of calls decides which of the two
 * happens.
 */
#include "engine/Content/Content.h"
#include "engine/Input/InputFeed.h"
#include "engine/Rendering/Camera.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Widget.h"
#include "framework/Menu/customActionOpenMenuWeaponAttachment.h"
#include "framework/Menu/menuPause.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/weaponAttachmentSystem.h"
#include "tests/framework/Weapons/RifleOnBiped.h"

namespace Velmora {
namespace {

using namespace engine;

/// The editor's templates, hidden: a menu, a place's panel with its title, number, grid and no-attachment button, and
/// an attachment's button with its name and selected mark. The menu's copies go under "Editor Canvas".
constexpr const char* editorTemplates = R"(
objects:
  Editor Canvas:
    Canvas: {}
    children:
      Menu Template: {active: false, Widget: {}}
  Templates:
    active: false
    children:
      Panel Template:
        Widget: {}
        attachmentIconInfo: {attachmentIconElement: {iconRectTransform: Templates/Panel Template,
          attachmentNameText: Templates/Panel Template/Title, attachmentNumberText: Templates/Panel Template/Number,
          attachmentContent: Templates/Panel Template/Content,
          attachmentPointTransform: Templates/Panel Template/End, attachmentLineTransform: Templates/Panel Template/Line,
          notAttachmentButton: {slotButton: Templates/Panel Template/None,
                                attachmentNameText: Templates/Panel Template/None/Caption,
                                attachmentSelectedIcon: Templates/Panel Template/None/Mark}}}
        children:
          Title: {Widget: {}, Label: {}}
          Number: {Widget: {}, Label: {}}
          Content: {Widget: {}, GridLayout: {}}
          End: {Widget: {}}
          Line: {Widget: {}}
          None:
            Widget: {}
            Button: {}
            children:
              Caption: {Widget: {}, Label: {}}
              Mark: {}
      Slot Template:
        Widget: {}
        Button: {}
        attachmentSlotInfo: {slotInfo: {slotButton: Templates/Slot Template,
          attachmentNameText: Templates/Slot Template/Name, attachmentSelectedIcon: Templates/Slot Template/Mark}}
        children:
          Name: {Widget: {}, Label: {}}
          Mark: {}
)";

/// The rifle drawn on the biped with an attachment part: a sight place (scope chosen, red dot owned) and a stock place
/// of three whose second is not owned. The main camera hangs under "Pivot"; the editor brings it to a point beside
/// the rifle. The biped has a pause manager.
class WeaponAttachmentEditorTest : public RifleOnBipedTest {
protected:
    // The templates have to be spawned first, since the attachment part below looks them up by
    // path. The weapon is drawn last, once the part and the manager know each other.
    WeaponAttachmentEditorTest() {
        spawnFromText(editorTemplates);
        // The lens sits at its parent's origin, so a local position of zero under this transform
        // means the camera is home again.
        pivot = marker("Pivot", {0, 1.6f, -2}, true);
        SceneObject& lensObject = SceneObject::create("Lens", pivot);
        lens = lensObject.addComponent<Camera>();
        weapons.mainCamera = lens;
        weapons.mainCameraTransform = lensObject.transform();
        weapons.mainCameraAssigned = true;
        weapons.pauseManager =
            hero->addComponent<menuPause>([&](menuPause& pause) { pause.playerControllerManager = Ref(controller); });
        // The lens becomes a child of this transform while the editor is open, which is what the
        // opening test compares its parent with.
        rifle->thirdPersonWeaponInfo->attachmentCameraPosition = pose("Attachment Camera", {0.6f, 1.4f, 0.3f});
        rifle->thirdPersonWeaponInfo->editAttachmentPosition = pose("Edit", {0.1f, 1.3f, 0.6f});

        attachments = rifleTransform->object().addComponent<weaponAttachmentSystem>([&](weaponAttachmentSystem& parts) {
            parts.weaponsManager = weapons;
            parts.weaponSystem = gun;
            parts.IKWeaponManager = rifle;
            // The three templates are inactive or sit under an inactive parent, hence the lookups
            // that include inactive objects.
            parts.weaponAttachmentsMenu = findObject("Editor Canvas/Menu Template", Inactive::Include);
            parts.attachmentInfoGameObject = findObject("Templates/Panel Template", Inactive::Include);
            parts.attachmentSlotGameObject = findObject("Templates/Slot Template", Inactive::Include);
            // List order matters: Sight is place 0 and Stock is place 1 in the helpers and tests,
            // while the menu numbers them from 1, so Stock shows "2". Scope starts as the only
            // chosen attachment; Stock starts with none.
            parts.attachmentInfoList = {
                place("Sight", {{"Scope", true, true}, {"Red Dot", true, false}}),
                place("Stock", {{"Light", true, false}, {"Heavy", false, false}, {"Folding", true, false}})};
            // Only Stock gets a text of its own for the no-attachment button, so the opening test
            // can tell that it comes from the place.
            parts.attachmentInfoList[1].noAttachmentText = "Bare";
        });
        rifle->mainWeaponAttachmentSystem = attachments;
        weapons.weaponsList = {rifle};
        rifle->weaponEnabled = true;
        weapons.currentIKWeaponLocated = true;
        weapons.weaponsModeActive = true;
        weapons.canMove = true;
        drawAtOnce();
        // Lets half a second pass after drawing, so that each test starts from a weapon already in
        // hand.
        run(0.5s);
    }

    // `enabled` stands for owned and `active` for chosen; the two are independent, as with the
    // owned but unchosen "Red Dot".
    struct Owned {
        const char* name;
        bool enabled;
        bool active;
    };
    // Fills in names and flags only. Buttons and icons are left unset here, so they can be read
    // only once the editor has built its menu.
    static weaponAttachmentSystem::attachmentPlace place(const char* name, std::initializer_list<Owned> owned) {
        weaponAttachmentSystem::attachmentPlace made;
        made.Name = name;
        for (const Owned& entry : owned) {
            weaponAttachmentSystem::attachmentInfo attachment;
            attachment.Name = entry.name;
            attachment.attachmentEnabled = entry.enabled;
            attachment.attachmentActive = entry.active;
            made.attachmentPlaceInfoList.add(attachment);
        }
        return made;
    }
    // Returns the live entry, not a copy, so a test can change a flag or subscribe to an event
    // through it.
    weaponAttachmentSystem::attachmentInfo& attachment(int placeIndex, int index) {
        return attachments->attachmentInfoList[placeIndex].attachmentPlaceInfoList[index];
    }
    // Call after open(): the slot's button is not set by the fixture.
    Ref<Button> slot(int placeIndex, int index) {
        return attachment(placeIndex, index).attachmentSlotManager.slotButton;
    }
    bool marked(int placeIndex, int index) {
        return attachment(placeIndex, index).attachmentSlotManager.attachmentSelectedIcon->active();
    }
    // The manager call toggles, so this helper is for a closed editor; called on an open one it
    // would close it and fail the first check. A failing ASSERT returns from this helper only, and
    // the calling test carries on.
    void open() {
        weapons.editWeaponAttachmentsByCheckingBusyState();
        ASSERT_TRUE(weapons.editingWeaponAttachments);
        // The flag drops once the opening has run its course, and tests read panel positions and
        // the camera after that. The wait gives up after 5 s.
        ASSERT_TRUE(runUntil([&] { return !attachments->chechAttachmentPlaces; }, 5s));
    }

    Ref<Transform> pivot;
    Ref<Camera> lens;
    Ref<weaponAttachmentSystem> attachments;
};

TEST_F(WeaponAttachmentEditorTest, OpeningFreezesTheCharacterBuildsTheMenuAndBringsTheCameraToTheWeapon) {
    open();
    EXPECT_TRUE(attachments->editingAttachments);
    EXPECT_FALSE(controller.canPlayerMove());
    EXPECT_FALSE(controller.canHeadTrackBeUsed());
    EXPECT_TRUE(weapons.pauseManager->playerMenuActive);
    // The camera is moved by reparenting: its parent is the attachment point and its local offset
    // has shrunk to nearly zero, within 0.02.
    EXPECT_EQ(lens->transform().parent(), rifle->thirdPersonWeaponInfo->attachmentCameraPosition);
    EXPECT_TRUE(isNear(lens->transform().localPosition(), Vec3::zero, 0.02f));

    const Ref<SceneObject> menu = attachments->currentWeaponAttachmentsMenu;
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name(), "Weapon Attachments Menu (Rifle)");
    EXPECT_TRUE(menu->active());
    // One panel for each place, in the order of the places, so index 1 is Stock.
    ASSERT_EQ(attachments->attachmentIconGameObjectList.count(), 2);
    EXPECT_EQ(attachments->attachmentIconGameObjectList[1]->name(), "Attachment Info (Stock)");
    EXPECT_EQ(attachments->attachmentInfoList[1].attachmentIconManager.attachmentNumberText->text, "2");
    EXPECT_EQ(attachments->attachmentInfoList[1].attachmentIconManager.notAttachmentButton.attachmentNameText->text,
              "Bare");
    // The label shows the name in capitals, while the button's object keeps it as written.
    EXPECT_EQ(attachment(0, 1).attachmentSlotManager.attachmentNameText->text, "RED DOT");
    EXPECT_EQ(slot(0, 1)->object().name(), "Attachment Slot (Red Dot)");
    EXPECT_TRUE(marked(0, 0));
    EXPECT_FALSE(slot(1, 1)->object().active()) << "an attachment not owned has no button";
    EXPECT_EQ(attachments->currentAmountAttachments, 2);
}

TEST_F(WeaponAttachmentEditorTest, PressingAButtonChoosesItsAttachmentAndAChosenOneChangesNothing) {
    open();
    // The press goes to the manager with the button as the key, and the editor finds the
    // attachment that owns it. Choosing Red Dot has to release Scope, as a place holds one choice.
    weapons.checkPressedAttachmentButton(slot(0, 1));
    EXPECT_TRUE(attachment(0, 1).attachmentActive);
    EXPECT_FALSE(attachment(0, 0).attachmentActive);
    EXPECT_TRUE(marked(0, 1));
    EXPECT_FALSE(marked(0, 0));

    int deactivations = 0;
    // Subscribed after the first press, so Scope's release by that press is not counted. A second
    // press that applied the choice again would raise the count.
    attachment(0, 0).deactivateEvent.subscribe(&*attachments, [&] { ++deactivations; });
    weapons.checkPressedAttachmentButton(slot(0, 1));
    EXPECT_EQ(deactivations, 0) << "pressing the chosen one again changes nothing";

    // The no-attachment button belongs to the place's panel, not to an attachment, so it is
    // reached through the icon.
    const Ref<Button> none = attachments->attachmentInfoList[0].attachmentIconManager.notAttachmentButton.slotButton;
    weapons.checkPressedAttachmentButton(none);
    EXPECT_FALSE(attachment(0, 1).attachmentActive);
    EXPECT_TRUE(
        attachments->attachmentInfoList[0].attachmentIconManager.notAttachmentButton.attachmentSelectedIcon->active());
    // Scope was already inactive, yet its event ran once: clearing a place deactivates its
    // attachments whether or not they were chosen.
    EXPECT_EQ(deactivations, 1);
}

TEST_F(WeaponAttachmentEditorTest, ANumberKeyCyclesThroughTheOwnedAttachmentsOfItsPlace) {
    open();
    // Digit2 addresses the second place, Stock. The frames after the tap give the editor time to
    // read the key before the index is returned.
    const auto press = [&] {
        InputFeed::tap(Key::Digit2);
        runFrames(2);
        return attachments->attachmentInfoList[1].currentAttachmentSelectedIndex;
    };
    // The index counts from 1, with 0 for no attachment. From 0 the presses go to Light (1), past
    // Heavy (2) to Folding (3), then back to 0.
    EXPECT_EQ(press(), 1);
    EXPECT_EQ(press(), 3) << "the attachment not owned is skipped";
    EXPECT_EQ(press(), 0);
}

TEST_F(WeaponAttachmentEditorTest, CancellingHandsEverythingBackAsClosingDoes) {
    open();
    // Cancelling takes effect within the call: no frame runs before the checks below, and the
    // camera is already under its pivot. An ordinary close glides the camera back over time
    // instead.
    attachments->cancelWeaponAttachmentEditor();
    EXPECT_FALSE(weapons.editingWeaponAttachments);
    EXPECT_FALSE(attachments->editingAttachments);
    EXPECT_TRUE(controller.canPlayerMove()) << "the character is not left frozen";
    EXPECT_TRUE(controller.canHeadTrackBeUsed());
    EXPECT_FALSE(weapons.pauseManager->playerMenuActive) << "nor the player menu open";
    EXPECT_EQ(lens->transform().parent(), pivot) << "the camera is back under its own parent";
    EXPECT_TRUE(isNear(lens->transform().localPosition(), Vec3::zero));
    EXPECT_FALSE(attachments->currentWeaponAttachmentsMenu->active());

    // It opens again afterwards, and the menu is refreshed rather than built anew.
    const Ref<SceneObject> menu = attachments->currentWeaponAttachmentsMenu;
    runFrames(1);
    open();
    EXPECT_EQ(attachments->currentWeaponAttachmentsMenu, menu);
}

TEST_F(WeaponAttachmentEditorTest, ClosingPutsTheCameraBackAndLetsTheCharacterMove) {
    open();
    // The editor is open, so the same call that opened it now closes it. The editing flag drops at
    // once, but the camera is still travelling, so its parent and position are checked only after
    // `movingCamera` clears.
    weapons.editWeaponAttachmentsByCheckingBusyState();
    EXPECT_FALSE(weapons.editingWeaponAttachments);
    ASSERT_TRUE(runUntil([&] { return !attachments->movingCamera; }, 5s));
    EXPECT_EQ(lens->transform().parent(), pivot);
    EXPECT_TRUE(isNear(lens->transform().localPosition(), Vec3::zero, 0.02f));
    EXPECT_TRUE(controller.canPlayerMove());
    EXPECT_FALSE(weapons.pauseManager->playerMenuActive);
}

TEST_F(WeaponAttachmentEditorTest, ALevelMenuOpenerEditsTheCarriedWeaponAndHandsTheMenuInputBack) {
    // The bench is handed a character object and reaches the weapons manager through this
    // component, so without it the hero would be a stranger too.
    hero->addComponent<playerComponentsManager>(
        [&](playerComponentsManager& hub) { hub.mainPlayerWeaponsManager = Ref(weapons); });
    customActionOpenMenuWeaponAttachment& bench =
        marker("Bench", {})->object().addComponent<customActionOpenMenuWeaponAttachment>();

    // Someone without the character hub, or nobody, opens nothing.
    bench.openOrCloseMenu(true, marker("Stranger", {})->object());
    // An empty reference has to be tolerated as well as an object without the component.
    bench.openOrCloseMenu(true, {});
    EXPECT_FALSE(weapons.editingWeaponAttachments);

    bench.openOrCloseMenu(true, hero);
    EXPECT_TRUE(weapons.editingWeaponAttachments);
    EXPECT_TRUE(weapons.openWeaponAttachmentsMenuPaused) << "the player's own input may not close it meanwhile";
    EXPECT_TRUE(weapons.ignoreCheckUsingDevicesOnWeaponAttachmentsActive);
    ASSERT_TRUE(runUntil([&] { return !attachments->chechAttachmentPlaces; }, 5s));

    // The first argument picks the direction: true opens, false closes. Closing also has to clear
    // both manager flags that opening set, or the player's own menu input would stay paused.
    bench.openOrCloseMenu(false, hero);
    EXPECT_FALSE(weapons.editingWeaponAttachments);
    EXPECT_FALSE(weapons.openWeaponAttachmentsMenuPaused);
    EXPECT_FALSE(weapons.ignoreCheckUsingDevicesOnWeaponAttachmentsActive);
    ASSERT_TRUE(runUntil([&] { return !attachments->movingCamera; }, 5s));
    EXPECT_TRUE(controller.canPlayerMove());

    // Switched off, the bench does nothing.
    bench.customActionEnabled = false;
    bench.openOrCloseMenu(true, hero);
    EXPECT_FALSE(weapons.editingWeaponAttachments);
}

TEST_F(WeaponAttachmentEditorTest, PanelsGoOverTheirPlacesOrBesideTheWeaponWithALineToThePlace) {
    weaponAttachmentSystem::attachmentPlace& sight = attachments->attachmentInfoList[0];
    // With a place transform and no offset panels, the panel is expected right over the place
    // itself.
    sight.attachmentPlaceTransform = pose("Sight Place", {0.15f, 1.2f, 0.5f});
    open();
    const attachmentIcon& icon = sight.attachmentIconManager;
    // Taken after opening, because the projection depends on where the camera has ended up. Only x
    // and y count; the panel stays at z 0.
    const Vec3 screen = lens->worldToScreen(sight.attachmentPlaceTransform->position());
    EXPECT_TRUE(isNear(icon.iconRectTransform->transform().position(), {screen.x, screen.y, 0}));
    EXPECT_FALSE(icon.attachmentLineTransform->object().active()) << "no lines without offset panels";

    weapons.editWeaponAttachmentsByCheckingBusyState();
    // Reopening has to wait for both the camera and the weapon to finish their way back, or the
    // second opening would start from a half-closed state.
    ASSERT_TRUE(runUntil([&] { return !attachments->movingCamera && !rifle->isWeaponMoving(); }, 5s));
    attachments->useOffsetPanels = true;
    // Panel and point are now separate: the panel goes to the first transform, and the line runs
    // from it to the second, which lies on the sight itself.
    sight.offsetAttachmentPlaceTransform = pose("Sight Panel", {0.5f, 1.6f, 0.5f});
    sight.offsetAttachmentPointTransform = pose("Sight Point", {0.15f, 1.2f, 0.5f});
    open();
    const Vec3 panelAt = lens->worldToScreen(sight.offsetAttachmentPlaceTransform->position());
    const Vec3 pointAt = lens->worldToScreen(sight.offsetAttachmentPointTransform->position());
    // `icon` still refers to the place's own entry, so it shows the positions set by the second
    // opening.
    EXPECT_TRUE(isNear(icon.iconRectTransform->transform().position(), {panelAt.x, panelAt.y, 0}));
    EXPECT_TRUE(isNear(icon.attachmentPointTransform->transform().position(), {pointAt.x, pointAt.y, 0}));
    EXPECT_EQ(icon.attachmentPointTransform->transform().parent(), icon.iconRectTransform->transform())
        << "the end point hangs under its panel again";
    Transform& line = icon.attachmentLineTransform->transform();
    EXPECT_TRUE(line.object().active());
    // Measured from the line's own origin, in screen units, to the end point.
    const Vec3 toPoint = icon.attachmentPointTransform->transform().position() - line.position();
    // The line extends along its negative up axis, so that axis has to point at the place, within
    // half a degree.
    EXPECT_LT(angle(-line.up(), toPoint), 0.5f) << "the line hangs toward the place";
    // Its length is set by the y scale at a tenth of the distance: a gap of 200 needs a scale of
    // 20.
    EXPECT_NEAR(line.localScale().y, toPoint.length() * 0.1f, 1e-3f);
}

TEST_F(WeaponAttachmentEditorTest, StaysClosedWhileAimingOrWhenNothingMayBeEdited) {
    weapons.aimingInThirdPerson = true;
    weapons.editWeaponAttachmentsByCheckingBusyState();
    EXPECT_FALSE(weapons.editingWeaponAttachments);
    weapons.aimingInThirdPerson = false;

    // The refusal needs both steps: this switch off, and no chosen attachment in any place. Scope
    // is the only one chosen at the start, so clearing it is enough.
    attachments->canEditWeaponWithoutAttchments = false;
    attachment(0, 0).attachmentActive = false;
    weapons.editWeaponAttachmentsByCheckingBusyState();
    EXPECT_FALSE(weapons.editingWeaponAttachments) << "no attachment is chosen";
    // A refused opening must leave the character free to move.
    EXPECT_TRUE(controller.canPlayerMove());
}

}  // namespace
}  // namespace Velmora
