/*
 * Checks how a character finds the devices around it, chooses one, uses it and shows a prompt for
 * it. Walking into a trigger lists a tagged device, the choice is made anew as the character
 * moves, and an input call then sends messages to the chosen one, which a TestDevice notes in
 * order. The prompt, outlines, markers and touch button follow that choice. Some tests move
 * objects without running a frame and fill the list by hand, so that the triggers cannot change it
 * while a rule of the choice is tested.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/Collider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Widget.h"
#include "framework/Devices/deviceStringAction.h"
#include "framework/Devices/outlineObjectSystem.h"
#include "framework/LocalizationSystem/gameLanguageSelector.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Player/TestDevice.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;
using testing::TestDevice;

/// A character facing +z, a camera behind it, and three devices with triggers: a lamp 2 m ahead, a switch 3 m ahead and
/// a crate that is not tagged as a device. The character starts far away and walks in.
class UsingDevicesTest : public EngineTest {
protected:
    // Must stay the first member, as the lookups below need the scene. The triggers are 8 m deep:
    // the lamp's covers z from -2 to 6 and the switch's from -1 to 7, so a character of radius 0.5
    // at the origin touches both.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Hero:
    position: [0, 0, -50]
    SphereCollider: {radius: 0.5}
    Rigidbody: {kinematic: true}
    playerController: {mainCollider: Hero}
    usingDevicesSystem:
      canUseDevices: true
      tagsForDevices: [Device]
      playerControllerManager: Hero
      mainCollider: Hero
      iconButton: Prompt
      mainCamera: View
      objectNameText: Prompt/Name
      actionText: Prompt/Action
      objectDescriptionText: Prompt/Description
      currentDeviceAmountTextPanel: Prompt/Amount
      currentDeviceAmountText: Prompt/Amount
  View: {position: [0, 2, -8], Camera: }
  Prompt:
    active: false
    position: [100, 100, 0]
    children:
      Name: {Label: }
      Action: {Label: }
      Description: {Label: }
      Amount: {Label: }
  Lamp:
    tag: Device
    position: [0, 0, 2]
    BoxCollider: {trigger: true, size: [8, 4, 8]}
    deviceStringAction: {currentDeviceAction: Switch on, deviceName: Lamp, showIcon: true}
    TestDevice:
    children: {Shade: {position: [0, 1, 0]}}
  Switch:
    tag: Device
    position: [0, 0, 3]
    BoxCollider: {trigger: true, size: [8, 4, 8]}
    deviceStringAction: {currentDeviceAction: Flip, deviceName: Switch, showIcon: true}
    TestDevice:
  Crate:
    position: [0, 0, 1]
    BoxCollider: {trigger: true, size: [8, 4, 8]}
    TestDevice:
)");
    usingDevicesSystem& devices = *findComponent<usingDevicesSystem>();
    playerController& controller = *findComponent<playerController>();
    Transform& hero = findObject("Hero")->transform();
    Ref<SceneObject> lamp = findObject("Lamp");
    Ref<SceneObject> switchObject = findObject("Switch");
    // The prompt starts inactive and has to be searched for among inactive objects too.
    Ref<SceneObject> prompt = findObject("Prompt", Inactive::Include);
    TestDevice& lampDevice = *lamp->getComponent<TestDevice>();
    TestDevice& switchDevice = *switchObject->getComponent<TestDevice>();

    void walk(Vec3 to) {
        hero.setPosition(to);
        // Frames are needed for the physics to report the triggers entered or left and for the
        // choice to be made from the new list.
        runFrames(3);
    }
};

TEST_F(UsingDevicesTest, ListsTaggedDevicesInReachChoosesTheNearestAndUsesItByMessage) {
    walk(Vec3::zero);
    EXPECT_EQ(devices.deviceObjectList, (List<Ref<SceneObject>>{lamp, switchObject}));
    // The lamp is 2 m away and the switch 3 m.
    EXPECT_EQ(devices.objectToUse, lamp);
    EXPECT_TRUE(prompt->active());

    devices.inputActivateDevice();
    // The device learns who uses it before it is activated; one that asks for its user on
    // activation relies on this order.
    EXPECT_EQ(lampDevice.heard, (List<std::string>{"user Hero", "activate"}));
    EXPECT_TRUE(switchDevice.heard.empty());
    // Its trigger was entered like the others', but without a listed tag it is never considered.
    EXPECT_TRUE(findObject("Crate")->getComponent<TestDevice>()->heard.empty());

    walk({0, 0, 5});  // nearer the switch now
    EXPECT_EQ(devices.objectToUse, switchObject);

    // Leaving the triggers has to undo everything that entering them set up: the list, the choice,
    // the flag and the prompt.
    walk({0, 0, -50});
    EXPECT_TRUE(devices.deviceList.empty());
    EXPECT_FALSE(devices.hasDeviceToUse());
    EXPECT_FALSE(devices.deviceListContainsElements);
    EXPECT_FALSE(prompt->active());
}

TEST_F(UsingDevicesTest, UsesNothingWhenTheCharacterCannotOrTheButtonIsOff) {
    walk(Vec3::zero);
    // Each obstacle is set alone and lifted before the next, so that the count of zero below
    // speaks for all three.
    controller.canRagdollMove = false;
    devices.useDevice();
    controller.canRagdollMove = true;
    devices.setUseDeviceButtonEnabledState(false);
    devices.inputActivateDevice();
    devices.setUseDeviceButtonEnabledState(true);
    devices.canUseDevices = false;
    devices.useDevice();
    EXPECT_EQ(lampDevice.uses(), 0);

    devices.canUseDevices = true;
    // Blocks the button for 1 s: a press at once is lost, and not kept for later, as the single
    // use after 1.1 s shows.
    devices.setPauseUseDeviceButtonForDurationState(1);
    devices.inputActivateDevice();
    EXPECT_EQ(lampDevice.uses(), 0);
    run(1.1s);
    devices.inputActivateDevice();
    EXPECT_EQ(lampDevice.uses(), 1);
}

TEST_F(UsingDevicesTest, ListsNothingByTriggerForAnAIOrWithoutTheSwitch) {
    devices.usedByAI = true;
    walk(Vec3::zero);
    // The character stands in both triggers; for an AI they list nothing.
    EXPECT_TRUE(devices.deviceList.empty());

    // Others list devices for an AI and use them directly.
    devices.addDeviceToList(lamp);
    devices.useCurrentDevice(lamp);
    EXPECT_EQ(lampDevice.uses(), 1);
}

TEST_F(UsingDevicesTest, ChoosesTheFirstOfEqualsAndRejectsByDistanceAndAngle) {
    walk(Vec3::zero);
    // No frame runs after the moves in this test, so the list holds just what is added by hand.
    const Vec3 heroAt{0, 0, 20};
    struct Case {
        const char* what;
        Vec3 lampAt;
        bool minimumDistance;
        float angleLimit;  // 0: no angle test
        bool relative;
        bool chosen;
    };
    // The least distance is left at its default, which lets 4 m pass and rejects 4.01. In the last
    // case the offset from the character is (2, 0, 2), exactly 45 degrees from its +z, and the
    // limit itself is still accepted.
    const Case cases[] = {
        {"at any distance by default", {0, 0, 30}, false, 0, false, true},
        {"within the minimum distance", {0, 0, 24}, true, 0, false, true},
        {"just beyond the minimum distance", {0, 0, 24.01f}, true, 0, false, false},
        {"facing the same way", {0, 0, 22}, false, 45, false, true},
        {"the character's back to the device", {0, 0, 18}, false, 45, true, false},
        {"exactly at the limit of the angle", {2, 0, 22}, false, 45, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clearDeviceList();
        hero.setPosition(heroAt);
        lamp->transform().setPosition(c.lampAt);
        devices.useMinDistanceToUseDevices = c.minimumDistance;
        auto& settings = *lamp->getComponent<deviceStringAction>();
        // An angle limit of 0 in the table means that the device has no limit of its own.
        settings.useCustomMinAngleToUse = c.angleLimit > 0;
        settings.customMinAngleToUseDevice = c.angleLimit;
        settings.useRelativeDirectionBetweenPlayerAndObject = c.relative;
        devices.addDeviceToList(lamp);
        // The result is an index into the list: 0 for the single entry, -1 when it was rejected.
        EXPECT_EQ(devices.getclosestDevice(false, true), c.chosen ? 0 : -1);
        EXPECT_EQ(devices.hasDeviceToUse(), c.chosen);
    }

    devices.clearDeviceList();
    devices.useMinDistanceToUseDevices = false;
    lamp->getComponent<deviceStringAction>()->useCustomMinAngleToUse = false;
    // Both now stand 3 m from the character, one ahead and one behind. The switch is listed first
    // and wins, so a tie must not replace the earlier find.
    lamp->transform().setPosition({0, 0, 23});
    switchObject->transform().setPosition({0, 0, 17});
    devices.addDeviceToList(switchObject);
    devices.addDeviceToList(lamp);
    EXPECT_EQ(devices.getclosestDevice(false, false), 0);
    EXPECT_EQ(devices.objectToUse, switchObject);
}

TEST_F(UsingDevicesTest, TheChosenDeviceIsOutlinedUntilAnotherIsChosenOrItIsOutOfReach) {
    const Shared<Material> brass = makeShared<Material>();
    brass->color = Color(0.7f, 0.5f, 0.2f);
    MeshRenderer& lampMesh = findObject("Lamp")->transform().find("Shade")->object().addComponent<MeshRenderer>();
    // A material that others could share as well, to show that outlining one device does not
    // change it.
    lampMesh.setMaterial(brass);
    lamp->addComponent<outlineObjectSystem>();
    devices.useDeviceFoundShader = true;
    devices.shaderOutlineWidth = 0.05f;
    devices.shaderOutlineColor = Color(1, 0.8f, 0);

    walk(Vec3::zero);
    ASSERT_EQ(devices.objectToUse, lamp);
    EXPECT_TRUE(devices.isCurrentDeviceToUseFound(lamp));
    // The mesh now has a material of its own, which takes over the brass colour; the shared one
    // stays lit, as checked below.
    const Material& outlined = *lampMesh.material();
    EXPECT_EQ(outlined.shading, Shading::Outline);
    EXPECT_EQ(outlined.outlineWidth, 0.05f);
    EXPECT_EQ(outlined.outlineColor, Color(1, 0.8f, 0));
    EXPECT_EQ(outlined.color, brass->color) << "the mesh keeps its own look inside the outline";
    EXPECT_EQ(brass->shading, Shading::Lit) << "the shared material itself is left alone";

    walk({0, 0, 5});  // the switch, which has no outline, is nearer now
    // The very same material comes back, not a copy of it.
    EXPECT_EQ(lampMesh.material(), brass);
    EXPECT_FALSE(devices.isCurrentDeviceToUseFound(lamp));

    walk(Vec3::zero);
    EXPECT_EQ(lampMesh.material()->shading, Shading::Outline);
    devices.useMinDistanceToUseDevices = true;
    devices.minDistanceToUseDevices = 1;  // the lamp, 2 m away, is now out of reach
    // The character has not moved and the device is still listed. The distance alone makes the
    // choice drop it, and the outline goes with it.
    runFrames(1);
    EXPECT_FALSE(devices.hasDeviceToUse());
    EXPECT_EQ(lampMesh.material(), brass);

    // Dropped from the list by another part, it loses its outline too.
    devices.useMinDistanceToUseDevices = false;
    runFrames(1);
    ASSERT_EQ(lampMesh.material()->shading, Shading::Outline);
    // No frame follows before the checks, so clearing the list has to remove the outline itself.
    devices.clearDeviceList();
    EXPECT_EQ(lampMesh.material(), brass);
    EXPECT_FALSE(devices.isCurrentDeviceToUseFound(lamp));
}

// The last argument names who asks. The outline remembers each asker and goes when the last one
// withdraws, so two characters near one device do not switch it off for each other.
TEST_F(UsingDevicesTest, AnOutlineStaysWhileAnyCharacterAsksForIt) {
    MeshRenderer& mesh = findObject("Lamp")->transform().find("Shade")->object().addComponent<MeshRenderer>();
    outlineObjectSystem& outline = lamp->addComponent<outlineObjectSystem>();
    // With no mesh parent set, the component's own object serves as one.
    EXPECT_EQ(outline.getMeshParent(), lamp);
    const Ref<SceneObject> other = findObject("Log");

    outline.setOutlineState(true, nullptr, 0.02f, Color::white, Ref(findObject("Hero")));
    outline.setOutlineState(true, nullptr, 0.04f, Color::white, other);
    EXPECT_EQ(mesh.material()->outlineWidth, 0.04f) << "a second request changes the width";
    outline.setOutlineState(false, nullptr, 0, Color(), Ref(findObject("Hero")));
    EXPECT_EQ(mesh.material()->shading, Shading::Outline);
    outline.setOutlineState(false, nullptr, 0, Color(), other);
    // The mesh started without materials, so putting it back means an empty list, not a default
    // material.
    EXPECT_TRUE(mesh.materials.empty()) << "back to no material of its own";
    EXPECT_FALSE(outline.outlineActive);

    // A shader given with the request decides the shading.
    const Shared<Material> hologram = makeShared<Material>();
    hologram->shading = Shading::Hologram;
    outline.setOutlineState(true, hologram, 0.02f, Color::white, other);
    EXPECT_EQ(mesh.material()->shading, Shading::Hologram);
}

TEST_F(UsingDevicesTest, InScreenCentreModeTheDeviceNearestTheCentreWins) {
    spawnFromText(R"(
objects:
  Eye: {tag: MainCamera, position: [0, 1, -10], Camera: }
)");
    devices.mainCamera = findObject("Eye")->getComponent<Camera>();
    devices.getClosestDeviceToCameraCenter = true;
    // The devices are listed by hand, and no frame runs, so the triggers play no part in the
    // indices checked below.
    hero.setPosition({3, 0, -8});
    lamp->transform().setPosition({2.9f, 1, -7});  // nearest the character, far from the centre of the view
    switchObject->transform().setPosition({0, 1, 10});  // straight ahead of the camera
    devices.addDeviceToList(lamp);
    devices.addDeviceToList(switchObject);
    // The switch, listed second, lies on the centre line and beats the lamp beside the character.
    EXPECT_EQ(devices.getclosestDevice(false, false), 1);
    controller.lockedCameraActive = true;  // a locked view chooses by distance to the character
    EXPECT_EQ(devices.getclosestDevice(false, false), 0);
    controller.lockedCameraActive = false;

    // The depth in front of the camera counts too: of two devices on the centre line, the nearer one wins.
    lamp->transform().setPosition({0, 1, 0});
    // With the camera at z = -10 the lamp is 10 m ahead and the switch 20 m, both on the centre
    // line.
    EXPECT_EQ(devices.getclosestDevice(false, false), 0);

    devices.useMaxDistanceToCameraCenter = true;
    devices.maxDistanceToCameraCenter = 5;  // both lie 10 or more from the centre, counting the depth
    // The depths of 10 and 20 are both beyond the limit of 5, so none is chosen, even with both in
    // the middle of the view.
    EXPECT_EQ(devices.getclosestDevice(false, false), -1);
    EXPECT_FALSE(devices.hasDeviceToUse());
}

TEST_F(UsingDevicesTest, DropsDestroyedAndRemovedEntries) {
    walk(Vec3::zero);
    devices.addDeviceToList(lamp);  // listed twice on purpose: the list does not check
    // Two entries from the triggers and one added by hand.
    ASSERT_EQ(devices.deviceList.count(), 3);
    // Keeps both entries of the lamp: they are matched by object, not by position in the list.
    devices.clearDeviceListButOne(lamp);
    EXPECT_EQ(devices.deviceObjectList, (List<Ref<SceneObject>>{lamp, lamp}));
    EXPECT_TRUE(devices.existInDeviceList(lamp));
    EXPECT_FALSE(devices.existInDeviceList(nullptr));

    // Removes both of them in one call; a duplicate left behind would keep the lamp usable.
    devices.removeDeviceFromList(lamp);
    EXPECT_TRUE(devices.deviceList.empty());
    EXPECT_FALSE(devices.hasDeviceToUse());

    devices.addDeviceToList(switchObject);
    devices.addDeviceToList(lamp);
    // The object dies without telling the list. The next update has to drop the dead entry before
    // it measures distances.
    destroyNow(switchObject);
    devices.updateClosestDeviceList();
    EXPECT_EQ(devices.deviceObjectList, (List<Ref<SceneObject>>{lamp}));
    EXPECT_EQ(devices.objectToUse, lamp);

    // This way of removing is put off: the entry is still there straight after the call and gone
    // once frames have run. The character still stands in the trigger, but a device is listed on
    // entering, so it does not come back.
    devices.removeDeviceFromListExternalCall(lamp);
    EXPECT_EQ(devices.deviceList.count(), 1);
    runFrames(2);
    EXPECT_TRUE(devices.deviceList.empty());
}

TEST_F(UsingDevicesTest, WarnsOfADeviceWithoutSettingsAndListsItAnyway) {
    // The crate has a trigger and a TestDevice but no deviceStringAction; the tag alone gets it
    // listed.
    findObject("Crate")->setTag("Device");
    walk(Vec3::zero);
    // Once, although the character stays in the trigger for several frames.
    EXPECT_EQ(timesLogged("WARNING: Device String Action component hasn't been configured on Crate"), 1);
    EXPECT_TRUE(devices.existInDeviceList(findObject("Crate")));
}

TEST_F(UsingDevicesTest, AHoldToUseDeviceIsUsedOnlyAfterTheWholeDuration) {
    spawnFromText("objects:\n  Slider: {Picture: {fill: 1}}\n  Timer: {active: false, Label: }\n");
    Picture& slider = *findObject("Slider")->getComponent<Picture>();
    const Ref<SceneObject> timer = findObject("Timer", Inactive::Include);
    devices.holdInteractionButtonEnabled = true;
    devices.useIconButtonInfoList = true;
    // The slider and the timer belong to the prompt's layout, so the hold shows its progress just
    // where a layout provides them.
    devices.iconButtonInfoList.add({.Name = "Default",
                                    .holdInteractionSlider = Ref(slider),
                                    .showHoldInteractionTimer = true,
                                    .holdInteractionTimerText = timer->getComponent<Label>()});
    auto& settings = *lamp->getComponent<deviceStringAction>();
    settings.useHoldInteractionButton = true;
    settings.holdInteractionButtonDuration = 2;
    walk(Vec3::zero);

    devices.inputActivateDevice();
    run(1s);
    // Half of the 2 s have passed, so the slider stands at a half and the timer shows 1.0 s left.
    // The tolerance covers a frame or two.
    EXPECT_NEAR(slider.fill, 0.5f, 0.02f);
    EXPECT_TRUE(timer->active());
    EXPECT_EQ(timer->getComponent<Label>()->text, "1.0");
    // Letting go early ends the hold and puts slider and timer back.
    devices.inputReleaseToPickObjectsAround();
    EXPECT_EQ(slider.fill, 0);
    EXPECT_FALSE(timer->active());
    // Longer than what was left of the hold: had it gone on unseen, the lamp would have been used
    // by now.
    run(2s);
    EXPECT_EQ(lampDevice.uses(), 0);

    devices.inputActivateDevice();
    EXPECT_EQ(lampDevice.uses(), 0);  // the press itself uses nothing
    // The second hold counts from zero; the 1 s of the first one is not credited.
    run(2.1s);
    EXPECT_EQ(lampDevice.uses(), 1);
    EXPECT_FALSE(devices.holdingInteractionButtonActive);
    EXPECT_EQ(slider.fill, 0);
}

TEST_F(UsingDevicesTest, ACameraRayOnAPartOfADeviceUsesThatPart) {
    spawnFromText(R"(
objects:
  Eye: {position: [5, 1, -2], Camera: }
  Panel:
    position: [5, 1, 2]
    BoxCollider: {size: [1, 1, 0.2]}
    deviceStringAction: {currentDeviceAction: Press, deviceName: Panel}
    TestDevice:
)");
    // The eye is at (5, 1, -2) and looks along +z, so the panel lies 4 m ahead, within the ray's
    // 10 m.
    devices.mainCamera = findObject("Eye")->getComponent<Camera>();
    devices.mainCameraTransform = Ref(findObject("Eye")->transform());
    devices.raycastDistance = 10;
    devices.layer = LayerMask::all;
    // The search by ray depends on the chosen device: it starts once a listed one asks for it.
    lamp->getComponent<deviceStringAction>()->useRaycastToDetectDeviceParts = true;
    walk(Vec3::zero);
    ASSERT_TRUE(devices.searchingDevicesWithRaycast);
    // The panel has neither tag nor trigger and is reached by the ray alone.
    EXPECT_TRUE(devices.secondaryDeviceFound);

    devices.inputActivateDevice();
    EXPECT_EQ(findObject("Panel")->getComponent<TestDevice>()->uses(), 1);
    // The part takes the place of the device for this use; the lamp stays the chosen one but hears
    // nothing.
    EXPECT_EQ(lampDevice.uses(), 0);
}

TEST_F(UsingDevicesTest, InteractionActionsThatMayBeUsedPausedAreHeldBackByAPause) {
    Recorder& log = *findComponent<Recorder>();
    devices.useInteractionActions = true;
    devices.interactionActionInfoList.add({.Name = "always"});
    devices.interactionActionInfoList.add({.Name = "paused", .canBeUsedOnGamePaused = true});
    devices.interactionActionInfoList[0].eventOnInteraction.subscribe(&log, [&] { log.note("always"); });
    devices.interactionActionInfoList[1].eventOnInteraction.subscribe(&log, [&] { log.note("paused"); });

    // The hero still stands at z = -50 with nothing listed, so interaction actions need no device
    // in reach.
    devices.inputActivateDevice();
    controller.gamePaused = true;
    devices.inputActivateDevice();
    EXPECT_EQ(log.heard, (List<std::string>{"always", "paused", "always"}));
}

TEST_F(UsingDevicesTest, ThePromptNamesTheChosenDeviceAndFollowsItOnScreen) {
    // Changed before the walk, because the texts are filled in when the device is chosen.
    lamp->getComponent<deviceStringAction>()->objectDescription = "Old brass";
    walk(Vec3::zero);
    const Label& name = *prompt->transform().find("Name")->object().getComponent<Label>();
    EXPECT_EQ(name.text, "Lamp");
    EXPECT_EQ(name.fontSize, 17);
    EXPECT_EQ(prompt->transform().find("Action")->object().getComponent<Label>()->text, "Switch on");
    EXPECT_EQ(prompt->transform().find("Description")->object().getComponent<Label>()->text, "Old brass");
    // The lamp is not a pickup, so there is no amount to show.
    EXPECT_FALSE(prompt->transform().find("Amount")->object().active());
    // The prompt aims at a point 1 m above the lamp's origin, and the depth that the projection
    // returns is dropped.
    const Vec3 onScreen = findObject("View")->getComponent<Camera>()->worldToScreen({0, 1, 2});
    EXPECT_EQ(prompt->transform().position(), Vec3(onScreen.x, onScreen.y, 0));

    // Behind the camera the prompt hides, or waits where it started.
    findObject("View")->transform().setPosition({0, 2, 10});
    runFrames(2);
    EXPECT_FALSE(prompt->active());
    devices.showInteractionPanelIfObjectNotOnScreen = true;
    runFrames(2);
    EXPECT_TRUE(prompt->active());
    // The position that the scene gave the prompt, which the component must have kept before it
    // began to move it.
    EXPECT_EQ(prompt->transform().position(), Vec3(100, 100, 0));
}

TEST_F(UsingDevicesTest, TheTouchButtonStaysWithThePromptWhenTheChoiceChangesOrAnotherDeviceGoesOutOfReach) {
    const Ref<SceneObject> useButton = spawnFromText("objects: {Use Button: {active: false}}");
    devices.touchButton = useButton;
    devices.disableInteractionTouchButtonIfNotDevicesDetected = true;
    walk(Vec3::zero);
    ASSERT_EQ(devices.objectToUse, lamp);
    EXPECT_TRUE(useButton->active());

    // A change of choice goes through the loss of the old device, which must not switch the button
    // off on the way.
    walk({0, 0, 5});  // nearer the switch, the prompt shown all the while
    ASSERT_EQ(devices.objectToUse, switchObject);
    EXPECT_TRUE(prompt->active());
    EXPECT_TRUE(useButton->active());

    // The character's sphere reaches z = -1.3: short of the switch's trigger, which starts at -1,
    // but inside the lamp's, which starts at -2.
    walk({0, 0, -1.8f});  // out of the switch's trigger, still in the lamp's
    EXPECT_EQ(devices.deviceObjectList, (List<Ref<SceneObject>>{lamp}));
    EXPECT_EQ(devices.objectToUse, lamp);
    EXPECT_TRUE(prompt->active());
    EXPECT_TRUE(useButton->active());

    walk({0, 0, -50});
    // With the last device gone the button goes too, as the setting asks.
    EXPECT_FALSE(useButton->active());
}

TEST_F(UsingDevicesTest, ThePromptSpeaksTheGameLanguageAndFollowsAChange) {
    spawnFromText("objects:\n  Localization: {from: framework/Localization/localization.yaml}\n");
    deviceStringAction& settings = *lamp->getComponent<deviceStringAction>();
    // Words that the game's table has a row for; the texts written on the device serve as the
    // keys.
    settings.deviceName = "Lever";
    settings.currentDeviceAction = "Pull";
    const Label& name = *prompt->transform().find("Name")->object().getComponent<Label>();
    const Label& action = *prompt->transform().find("Action")->object().getComponent<Label>();
    walk(Vec3::zero);
    EXPECT_EQ(name.text, "Lever");

    // The shown prompt changes at once; a text without a row stays as written.
    gameLanguageSelector& selector = *findComponent<gameLanguageSelector>();
    selector.setGameLanguage("Spanish");
    // No frame runs after the change, so a prompt that is already shown has to be rewritten by the
    // change itself.
    EXPECT_EQ(name.text, "Palanca");
    EXPECT_EQ(action.text, "Tirar");
    devices.interactionMessagePanel = prompt;
    devices.interactionMessageText = prompt->transform().find("Description")->object().getComponent<Label>();
    // A text without a row must come through unchanged, not empty.
    devices.checkShowObjectMessage("Locked", 0);
    EXPECT_EQ(devices.interactionMessageText->text, "Locked");

    // With the switch off nothing is translated.
    gameLanguageSelector::checkLanguageActiveValue = false;
    // The switch itself rewrites nothing, so the texts are refreshed by hand.
    devices.updateUIInfo();
    EXPECT_EQ(name.text, "Lever");
    EXPECT_EQ(action.text, "Pull");
}

TEST_F(UsingDevicesTest, OnACameraCanvasThePromptAndTheMarkersTakeTheAnchoredPositionOfTheirDevices) {
    const Ref<SceneObject> hud = spawnFromText(R"(
Canvas: {mode: Camera, referenceSize: [0, 0]}
children: {Markers: {}, Marker: {active: false, Widget: }}
)");
    hud->getComponent<Canvas>()->camera = findObject("View")->getComponent<Camera>();
    prompt->transform().setParent(hud->transform());
    // On such a canvas the prompt is placed by its widget's offset and not by its world position.
    prompt->addComponent<Widget>();
    devices.showDetectedDevicesIconOnScreen = true;
    devices.detectedDevicesIconTemplate = hud->transform().find("Marker")->object();
    devices.detectedDevicesIconParent = hud->transform().find("Markers");
    // As the camera hands them over at the start for a canvas drawn by a camera, as in split screen.
    runFrames();
    devices.usingScreenSpaceCamera = true;
    devices.mainCanvasSizeDelta = {800, 600};
    devices.halfMainCanvasSizeDelta = {400, 300};
    walk(Vec3::zero);

    const Camera& view = *findObject("View")->getComponent<Camera>();
    const auto anchoredAt = [&](Vec3 point) {
        const Vec3 viewport = view.worldToViewport(point);
        // Viewport coordinates run from 0 to 1, while the offset counts from the centre of the
        // canvas: 0.5 * 800 - 400 = 0 in the middle, 400 at the right edge.
        return Vec3(viewport.x * 800 - 400, viewport.y * 600 - 300, 0);
    };
    ASSERT_TRUE(prompt->active());
    EXPECT_TRUE(isNear(Vec3(prompt->getComponent<Widget>()->offset(), 0), anchoredAt({0, 1, 2})));
    ASSERT_EQ(devices.deviceList.count(), 2);
    // The second entry is the switch, which is not chosen and therefore shows its marker.
    const Ref<SceneObject> marker = devices.deviceList[1].deviceIcon;
    ASSERT_TRUE(marker && marker->active());
    EXPECT_TRUE(isNear(Vec3(marker->getComponent<Widget>()->offset(), 0), anchoredAt({0, 1, 3})));
}

TEST_F(UsingDevicesTest, APromptWithoutAWidgetForTheActionIsLeftAsItIs) {
    // With one of its texts missing, the whole prompt is left unwritten: the name stays empty too,
    // although its label is there. The choice of the device does not depend on it.
    devices.actionText = nullptr;
    walk(Vec3::zero);
    EXPECT_EQ(devices.objectToUse, lamp);
    EXPECT_EQ(prompt->transform().find("Name")->object().getComponent<Label>()->text, "");
}

TEST_F(UsingDevicesTest, APickupShowsItsAmountAboveOne) {
    Ref<pickUpObject> pickup = lamp->addComponent<pickUpObject>();
    const Ref<SceneObject> amountPanel = prompt->transform().find("Amount")->object();
    struct Case {
        int amount;
        bool evenOne;
        const char* shown;  // nullptr: hidden
    };
    // An amount of 1 is shown only when usePickUpAmountIfEqualToOne asks for it; larger amounts do
    // not need the setting.
    for (const Case& c : {Case{3, false, "x 3"}, Case{1, false, nullptr}, Case{1, true, "x 1"}}) {
        SCOPED_TRACE(c.amount);
        pickup->amount = c.amount;
        devices.usePickUpAmountIfEqualToOne = c.evenOne;
        // Chosen by hand and refreshed directly, so no walk or frame comes into it.
        devices.objectToUse = lamp;
        devices.setInteractionButtonName();
        EXPECT_TRUE(devices.currentDeviceIsPickup);
        EXPECT_EQ(amountPanel->active(), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(amountPanel->getComponent<Label>()->text, c.shown);
        }
    }
}

TEST_F(UsingDevicesTest, TheLastLayoutOfTheNameIsUsed) {
    spawnFromText(R"(
objects:
  First: {children: {FirstName: {Label: }}}
  Second: {children: {SecondName: {Label: }}}
)");
    devices.useIconButtonInfoList = true;
    iconButtonInfo first{.Name = "Default", .iconButtonPanel = findObject("First")};
    first.objectNameText = findObject("First/FirstName")->getComponent<Label>();
    iconButtonInfo second{.Name = "Default", .iconButtonPanel = findObject("Second")};
    second.objectNameText = findObject("Second/SecondName")->getComponent<Label>();
    // Both layouts carry the same name; the search does not stop at the first match, so the later
    // entry wins.
    devices.iconButtonInfoList = {first, second};
    walk(Vec3::zero);
    EXPECT_EQ(devices.currentIconButtonInfo, 1);
    EXPECT_EQ(findObject("Second/SecondName")->getComponent<Label>()->text, "Lamp");
    // The layout that lost must be hidden, or two prompts would show at once.
    EXPECT_FALSE(findObject("First", Inactive::Include)->active());
    EXPECT_TRUE(findObject("Second")->active());
}

TEST_F(UsingDevicesTest, ATimedMessageHidesAfterItsTimeAndOneOfNoTimeStays) {
    spawnFromText("objects:\n  Message: {active: false, Label: }\n");
    devices.interactionMessagePanel = findObject("Message", Inactive::Include);
    devices.interactionMessageText = devices.interactionMessagePanel->getComponent<Label>();
    // Shown for 1 s: still there at 0.9 s, gone at 1.1 s.
    devices.checkShowObjectMessage("Locked", 1);
    EXPECT_EQ(devices.interactionMessageText->text, "Locked");
    run(0.9s);
    EXPECT_TRUE(devices.interactionMessagePanel->active());
    run(0.2s);
    EXPECT_FALSE(devices.interactionMessagePanel->active());

    // A time of 0 means no time limit, not an instant end: the message stays until
    // stopShowObjectMessage takes it away.
    devices.checkShowObjectMessage("Stuck", 0);
    run(5s);
    EXPECT_TRUE(devices.interactionMessagePanel->active());
    devices.stopShowObjectMessage();
    EXPECT_FALSE(devices.interactionMessagePanel->active());
}

TEST_F(UsingDevicesTest, ExaminingOrDrivingHidesThePrompt) {
    walk(Vec3::zero);
    ASSERT_TRUE(prompt->active());
    // The prompt returns once examining is over, as the device was kept in the list meanwhile.
    devices.setExamineteDevicesCameraState(true, false);
    runFrames(2);
    EXPECT_FALSE(prompt->active());
    devices.setExamineteDevicesCameraState(false, false);
    runFrames(2);
    EXPECT_TRUE(prompt->active());

    devices.setDrivingState(true);
    runFrames(2);
    EXPECT_FALSE(prompt->active());
    // This walk leaves the lamp's trigger, which on foot would unlist it.
    walk({0, 0, -50});  // a driver keeps the devices it passes
    EXPECT_TRUE(devices.existInDeviceList(lamp));
}

TEST_F(UsingDevicesTest, HoldingTheUseButtonTakesEveryPickupAround) {
    // Taken with the use button: a pickup taken on contact shows no prompt.
    for (const Ref<SceneObject>& device : {lamp, switchObject})
        device->addComponent<pickUpObject>(
            [](pickUpObject& pickup) { pickup.pickUpOption = pickUpObject::pickUpMode::button; });
    devices.holdButtonToTakePickupsAround = true;
    walk(Vec3::zero);
    // The hold gathers pickups just when the chosen device is one, so this has to be true before
    // the button is pressed.
    ASSERT_TRUE(devices.currentDeviceIsPickup);

    devices.inputActivateDevice();  // a pickup waits for the release
    devices.inputHoldToPickObjectsAround();
    // Has to outlast the time after which a press counts as a hold.
    run(0.6s);
    devices.inputReleaseToPickObjectsAround();
    // One release reaches both pickups, chosen or not, and each once. Unlike in a normal use, no
    // user message comes first.
    EXPECT_EQ(lampDevice.heard, (List<std::string>{"activate"}));
    EXPECT_EQ(switchDevice.heard, (List<std::string>{"activate"}));
    // Set while the pickups are being taken and put back afterwards, so that a later single pickup
    // behaves as usual.
    EXPECT_FALSE(lamp->getComponent<pickUpObject>()->ignoreExamineObjectBeforeStoreEnabled);
}

TEST_F(UsingDevicesTest, AWallBetweenTheCharacterAndADeviceThatAsksRejectsIt) {
    // The wall spans z from 0.9 to 1.1, between the character at -0.5 and the lamp at 2.
    spawnFromText("objects:\n  Wall: {position: [0, 1, 1], BoxCollider: {size: [4, 4, 0.2]}}\n");
    devices.raycastDistance = 10;
    devices.layer = LayerMask::all;
    walk({0, 0, -0.5f});
    // The switch is dropped, so that -1 below cannot be hidden by another device taking over.
    devices.clearDeviceList();
    devices.addDeviceToList(lamp);
    lamp->getComponent<deviceStringAction>()->checkIfObstacleBetweenDeviceAndPlayer = true;
    EXPECT_EQ(devices.getclosestDevice(false, false), 0) << "the test is skipped by default";
    // Two settings must agree: the device asks for the test, and the character must not ignore it.
    devices.ignoreCheckIfObstacleBetweenDeviceAndPlayer = false;
    EXPECT_EQ(devices.getclosestDevice(false, false), -1);
    findObject("Wall")->setActive(false);
    // The same positions and settings give the lamp again, so it was the wall that rejected it.
    EXPECT_EQ(devices.getclosestDevice(false, false), 0);
}

TEST_F(UsingDevicesTest, EveryListedDeviceButTheChosenOneHasAMarkerOnScreen) {
    spawnFromText("objects:\n  Markers: {}\n  Marker: {active: false}\n");
    devices.showDetectedDevicesIconOnScreen = true;
    // The template is inactive, so the markers made from it have to be switched on one by one.
    devices.detectedDevicesIconTemplate = findObject("Marker", Inactive::Include);
    devices.detectedDevicesIconParent = Ref(findObject("Markers")->transform());
    walk(Vec3::zero);
    ASSERT_EQ(devices.deviceList.count(), 2);
    const deviceInfo& chosen = devices.deviceList[0];
    const deviceInfo& other = devices.deviceList[1];
    ASSERT_TRUE(chosen.deviceIcon && other.deviceIcon);
    EXPECT_EQ(other.deviceIcon->transform().parent(), devices.detectedDevicesIconParent);
    // The chosen device has a marker as well, but hidden, because the prompt stands in its place.
    EXPECT_FALSE(chosen.deviceIcon->active());
    EXPECT_TRUE(other.deviceIcon->active());
    // Like the prompt, a marker aims 1 m above its device, here the switch at z = 3.
    const Vec3 onScreen = findObject("View")->getComponent<Camera>()->worldToScreen({0, 1, 3});
    EXPECT_EQ(other.deviceIcon->transform().position(), Vec3(onScreen.x, onScreen.y, 0));

    // Copied out first: the removal below takes the entry out of the list, and a reference into it
    // must not be used after that.
    const Ref<SceneObject> marker = other.deviceIcon;
    devices.removeDeviceFromList(switchObject);
    runFrames(1);
    // A marker must go with its entry, or it would stay on the screen without a device.
    EXPECT_FALSE(marker);
}

TEST_F(UsingDevicesTest, WhileAHoldRunsOnADeviceOutOfViewThePromptStaysAtTheEdgeOrWhereItIsKept) {
    devices.holdInteractionButtonEnabled = true;
    auto& settings = *lamp->getComponent<deviceStringAction>();
    settings.useHoldInteractionButton = true;
    settings.holdInteractionButtonDuration = 2;
    walk(Vec3::zero);
    // Moves the camera past the lamp before the button is pressed, so the device is out of view
    // for the whole hold.
    findObject("View")->transform().setPosition({0, 2, 10});
    devices.inputActivateDevice();
    runFrames(2);
    // Being out of view must not stop the hold; the rest of the test depends on it still running.
    ASSERT_TRUE(devices.holdingInteractionButtonActive);

    // Hidden otherwise, the prompt is pinned inside the edge of the screen so that the hold still shows: behind the
    // camera too, where the lamp's mirrored point falls near the middle.
    EXPECT_TRUE(prompt->active());
    const Vec3 pinned = prompt->transform().position();
    const Vec2 screen = VLM_Utils::getScreenResolution();
    // The distance to the nearest of the four edges: above 0 means on the screen, below 100 means
    // at its rim and not at the mirrored point near the middle.
    const float fromEdge = std::min({pinned.x, pinned.y, screen.x - pinned.x, screen.y - pinned.y});
    EXPECT_GT(fromEdge, 0);
    EXPECT_LT(fromEdge, 100);

    // Where it is kept at its start while its device is out of view, it stays there through the hold too.
    devices.showInteractionPanelIfObjectNotOnScreen = true;
    runFrames(2);
    EXPECT_TRUE(prompt->active());
    // The setting for a panel that stays in place takes precedence over the pinning, and the
    // prompt goes back to where the scene put it.
    EXPECT_EQ(prompt->transform().position(), Vec3(100, 100, 0));
}

}  // namespace
}  // namespace Velmora
