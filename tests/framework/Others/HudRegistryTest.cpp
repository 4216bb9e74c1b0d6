/*
 * Exercises two systems that find their entries by name. The HUD registry looks up elements and
 * group parents, and makes a parent from a template when one is first asked for. The message
 * system fills a label, shows its panel, fires the entry's event and hides the panel again after a
 * wait. Most message entries share one panel and label, so what a test reads there belongs to the
 * message shown last.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Ui/Label.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/showGameInfoHud.h"
#include "framework/Others/showMessageOnHUDSystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// A player whose HUD registry has two groups named "Ammo" (the first without the element asked for), a "Timer" group
/// and two groups made on demand from a template kept inactive, one of them below the HUD; beside it a message system
/// with a binding table that puts "Activate Device" on E.
class HudRegistryTest : public EngineTest {
protected:
    // The scene has to be spawned before the members below, which look their objects up in it as
    // they are initialised. Tests also address entries by position: hudElements[3] is Markers,
    // messageInfoList[0] is Hint and messageInfoList[3] is Sticky, so new entries belong at the
    // end of their list.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Input:
    inputManager:
      multiAxesList: [{axesName: Devices, axes: [{Name: Activate Device, key: E}]}]
  Player:
    playerInputManager: {}
    playerComponentsManager: {mainPlayerInputManager: ., gameInfoHudManager: Hud}
  Hud:
    showGameInfoHud:
      hudElements:
        - {name: Ammo, hudParent: Hud/Weapons, rectTransformList: [{name: Clip, rectTransform: Hud/Weapons/Clip}]}
        - name: Ammo
          hudParent: Hud/Spare
          rectTransformList:
            - {name: Count, rectTransform: Hud/Spare/Count, hudElementyType: Text}
            - {name: Bar, rectTransform: Hud/Spare/Bar, hudElementyType: Slider}
            - {name: Count, rectTransform: Hud/Spare/Other}
        - {name: Timer, rectTransformList: [{name: Timer Text, rectTransform: Hud/Timer}]}
        - {name: Markers, spawnPanelPrefab: true, panelPrefabToSpawn: MarkerPanel, setPanelMainParent: true,
           panelMainParent: Hud}
        - {name: Loose, spawnPanelPrefab: true, panelPrefabToSpawn: MarkerPanel}
    children:
      Weapons: {children: {Clip: {Widget: }}}
      Spare: {children: {Count: {Widget: }, Bar: {Widget: }, Other: {Widget: }}}
      Timer: {Widget: }
  MarkerPanel: {active: false, Widget: }
  Messages:
    showMessageOnHUDSystem:
      playerInput: Player
      messageInfoList:
        - {Name: Hint, messageContent: Press -ACTION NAME- to use -ACTION NAME-, messageDuration: 2,
           messagePanel: Panel, messageText: Panel/Text, checkForInputActionOnText: true,
           includedActionNameOnText: Activate Device, eventOnMessage: {Log.note: hint}}
        - {Name: Plain, messageContent: Stand -ACTION NAME-, messageDuration: 1, messagePanel: Panel,
           messageText: Panel/Text}
        - {Name: Unbound, messageContent: Use -ACTION NAME-, messageDuration: 1, messagePanel: Panel,
           messageText: Panel/Text, checkForInputActionOnText: true, includedActionNameOnText: Fly}
        - {Name: Sticky, messageContent: Stays, useMessageDuration: false, messagePanel: Panel,
           messageText: Panel/Text}
        - {Name: Flash, messageContent: Flash, messageDuration: 0, messagePanel: Panel, messageText: Panel/Text}
        - {Name: Custom Message, messageDuration: 1, messagePanel: Panel, messageText: Panel/Text,
           dontActivateMessageIfShowing: true}
        - {Name: Custom Message, messageDuration: 1, messagePanel: Second, messageText: Second/Text,
           dontActivateMessageIfShowing: true}
    children:
      Panel: {active: false, children: {Text: {Label: }}}
      Second: {active: false, children: {Text: {Label: }}}
)");
    showGameInfoHud& hud = *findComponent<showGameInfoHud>();
    showMessageOnHUDSystem& messages = *findComponent<showMessageOnHUDSystem>();
    // Both message panels start inactive, so these lookups ask for inactive objects too. The
    // labels beneath them are dereferenced at once and need the same.
    Ref<SceneObject> panel = findObject("Messages/Panel", Inactive::Include);
    Ref<SceneObject> second = findObject("Messages/Second", Inactive::Include);
    Label& text = *findObject("Messages/Panel/Text", Inactive::Include)->getComponent<Label>();
    Label& secondText = *findObject("Messages/Second/Text", Inactive::Include)->getComponent<Label>();

    HudRegistryTest() { runFrames(1); }

    Ref<SceneObject> element(const char* path) { return findObject(path); }
};

TEST_F(HudRegistryTest, AnElementIsFoundInEveryGroupOfItsNameAndTheFirstOfItsNameWins) {
    struct Case {
        const char* group;
        const char* element;
        const char* found;
    };
    // For Ammo and Count the search passes the first Ammo group, which holds only Clip, and goes
    // on to the second. There two entries are called Count, and the earlier one, Hud/Spare/Count,
    // wins over Hud/Spare/Other.
    for (const Case& lookup : {Case{"Ammo", "Clip", "Hud/Weapons/Clip"},
                               {"Ammo", "Count", "Hud/Spare/Count"},  // not in the first group of the name
                               {"Timer", "Timer Text", "Hud/Timer"},
                               {"ammo", "Clip", nullptr},  // names are compared exactly
                               {"Ammo", "Missing", nullptr},
                               {"Missing", "Clip", nullptr}}) {
        SCOPED_TRACE(std::string(lookup.group) + " / " + lookup.element);
        // An unknown group and an unknown element look the same to the caller: both give null.
        EXPECT_EQ(hud.getHudElement(lookup.group, lookup.element), lookup.found ? element(lookup.found) : nullptr);
    }
}

TEST_F(HudRegistryTest, SeveralElementsComeFromEveryGroupOfTheNameInElementOrder) {
    // The result follows the registry's order, not that of the request: Count is asked for first,
    // yet Clip leads because its group stands first. Unlike the single lookup, this one returns
    // both entries called Count.
    EXPECT_EQ(
        hud.getHudElements("Ammo", {"Count", "Clip"}),
        (List<Ref<SceneObject>>{element("Hud/Weapons/Clip"), element("Hud/Spare/Count"), element("Hud/Spare/Other")}));
    EXPECT_TRUE(hud.getHudElements("Ammo", {"Missing"}).empty());
    EXPECT_TRUE(hud.getHudElements("Missing", {"Clip"}).empty());
}

TEST_F(HudRegistryTest, AGroupParentMadeOnDemandIsMadeOnceActiveAndNamedForTheGroup) {
    // Markers starts with a template and no parent object, so this first request makes a copy,
    // switches it on, names it after the group and puts it under the HUD.
    const Ref<SceneObject> markers = hud.getHudElementParent("Markers");
    ASSERT_TRUE(markers);
    EXPECT_NE(markers, findObject("MarkerPanel", Inactive::Include));
    EXPECT_EQ(markers->name(), "Markers");
    EXPECT_TRUE(markers->active());
    EXPECT_EQ(markers->transform().parent(), Ref(findObject("Hud")->transform()));
    EXPECT_EQ(hud.getHudElementParent("Markers"), markers);
    // The copy is kept in the group's own hudParent, which is how a later request can return the
    // same object instead of making another.
    EXPECT_EQ(hud.hudElements[3].hudParent, markers);

    // Loose uses the same template but asks for no main parent, so its copy stands at the root of
    // the scene.
    const Ref<SceneObject> loose = hud.getHudElementParent("Loose");
    ASSERT_TRUE(loose);
    EXPECT_FALSE(loose->transform().parent());
    EXPECT_FALSE(findObject("MarkerPanel", Inactive::Include)->active()) << "the template itself stays as it was";

    // Two groups are called Ammo, and the parent of the first one is given.
    EXPECT_EQ(hud.getHudElementParent("Ammo"), element("Hud/Weapons"));
    EXPECT_EQ(hud.getHudElementParent("Timer"), nullptr) << "no parent and nothing to make it from";
    EXPECT_EQ(hud.getHudElementParent("Missing"), nullptr);
    // Through the character, as other areas ask.
    EXPECT_EQ(VLM_Utils::getHudElementParent(findObject("Player"), "Markers"), markers);
}

TEST_F(HudRegistryTest, AMessageShowsWithThePlayersKeyAndHidesAfterItsRealSeconds) {
    messages.showMessagePanel("Hint");
    EXPECT_TRUE(panel->active());
    // The action Activate Device is bound to E in the Input object's axes, and both places marked
    // -ACTION NAME- receive it.
    EXPECT_EQ(text.text, "Press E to use E");
    EXPECT_TRUE(messages.messageInfoList[0].showingMessage);
    EXPECT_EQ(findComponent<Recorder>()->heard, (List<std::string>{"hint"}));

    // The wait is of real time: it also runs out while the game stands.
    Time::setScale(0);
    // The checks lie on either side of the message's 2 seconds, at 1.9 and at 2.1.
    run(1.9s);
    EXPECT_TRUE(panel->active());
    run(0.2s);
    EXPECT_FALSE(panel->active());
    EXPECT_FALSE(messages.messageInfoList[0].showingMessage);
}

TEST_F(HudRegistryTest, TheKeyStandsInOnlyWhereTheEntryAsksAndAnUnboundActionGivesNothing) {
    // Plain contains the marker but does not set checkForInputActionOnText, so its text is shown
    // word for word.
    messages.showMessagePanel("Plain");
    EXPECT_EQ(text.text, "Stand -ACTION NAME-");

    // Fly has no key in the binding table. The marker is replaced by nothing, which leaves the
    // space after "Use", and the missing key is logged.
    messages.showMessagePanel("Unbound");
    EXPECT_EQ(text.text, "Use ");
    EXPECT_EQ(timesLogged("no input key found for the action called Fly"), 1);

    // A missing input is not treated like a missing key: here the marker stays in the text, where
    // the unbound action removed it.
    messages.playerInput = nullptr;
    messages.showMessagePanel("Hint");
    EXPECT_EQ(text.text, "Press -ACTION NAME- to use -ACTION NAME-") << "without an input nothing is replaced";
}

TEST_F(HudRegistryTest, ShowingAgainRestartsTheDurationAndHidingEndsItAtOnce) {
    messages.showMessagePanel("Hint");
    // Together the two waits reach 3 seconds, past the first show's end at 2 but before the
    // second's at 3.5. A timer left over from the first show would have hidden the panel by now.
    run(1.5s);
    messages.showMessagePanel("Hint");
    run(1.5s);
    EXPECT_TRUE(panel->active()) << "the second show has its whole duration";
    messages.hideMessagePanel("Hint");
    EXPECT_FALSE(panel->active());
    EXPECT_FALSE(messages.messageInfoList[0].showingMessage);
    // A name without an entry is ignored and leaves the hidden panel hidden.
    messages.showMessagePanel("Missing");
    EXPECT_FALSE(panel->active());

    // Without its duration a message stays until it is hidden.
    messages.showMessagePanel("Sticky");
    // Three seconds outlast the longest duration in the table, which is 2.
    run(3s);
    EXPECT_TRUE(panel->active());
    EXPECT_TRUE(messages.messageInfoList[3].showingMessage);
    messages.hideMessagePanel("Sticky");
    EXPECT_FALSE(panel->active());
}

TEST_F(HudRegistryTest, AMessageOfNoDurationShowsForOneFrame) {
    // A duration of 0 does not suppress the message: the panel is up as soon as the call returns
    // and goes when the next frame runs.
    messages.showMessagePanel("Flash");
    EXPECT_TRUE(panel->active());
    runFrames(1);
    EXPECT_FALSE(panel->active());
}

TEST_F(HudRegistryTest, ACustomTextGoesToTheNextEntryOfItsNameWhileTheFirstRefusesAndIsNotKeptWhenAllRefuse) {
    // An empty custom text is turned away before it shows a panel or marks a custom message as in
    // use.
    messages.showCustomMessagePanel("");
    EXPECT_FALSE(panel->active());
    EXPECT_FALSE(messages.usingCustomMessage);

    // Both entries called Custom Message refuse while they are showing. First takes the earlier
    // one, so Second finds it busy and moves on to the later one, which has its own panel and
    // label.
    messages.showCustomMessagePanel("First");
    messages.showCustomMessagePanel("Second");
    EXPECT_EQ(text.text, "First");
    EXPECT_EQ(secondText.text, "Second");
    EXPECT_TRUE(second->active());

    messages.showCustomMessagePanel("Third");  // both show and refuse
    EXPECT_EQ(text.text, "First");
    EXPECT_EQ(secondText.text, "Second");
    // A refused text must leave nothing behind: the flag is down, so Third cannot turn up in a
    // later message, and the stored content is still Second, the last one shown.
    EXPECT_FALSE(messages.usingCustomMessage);
    EXPECT_EQ(messages.currentCustomMessageContent, "Second");

    // Hiding by name takes the first entry only.
    messages.hideMessagePanel("Custom Message");
    EXPECT_FALSE(panel->active());
    EXPECT_TRUE(second->active());

    // Showing by hand takes two steps in this order, because the second call receives only the
    // text and uses the panel name stored by the first. The name stays stored afterwards.
    messages.setMessagePanelNameManually("Plain");
    messages.showMessagePanelManually("By hand");
    EXPECT_EQ(text.text, "By hand");
    EXPECT_EQ(messages.currentPanelNameManually, "Plain");
    messages.showMessagePanel("Plain");
    EXPECT_EQ(text.text, "Stand -ACTION NAME-") << "a custom text is used once";
}

}  // namespace
}  // namespace Velmora
