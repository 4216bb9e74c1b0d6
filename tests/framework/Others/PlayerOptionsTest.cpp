/*
 * Runs an options screen from end to end: a pointer tap or a direct change moves a control, the
 * control's binding calls the options component, and the component stores the value and fires the
 * option's event towards the player input and a recorder. Changes made before the component's
 * first pass are ignored, so tests let 0.1 seconds go by before they use the controls. Most then
 * empty the recorder, which already holds the events of that first pass.
 */
#include "framework/Others/playerOptionsEditorSystem.h"

#include "engine/Content/Content.h"
#include "engine/Core/Options.h"
#include "engine/Input/InputFeed.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Toggle.h"
#include "engine/Ui/Widget.h"
#include "framework/Input/playerInputManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// An options screen as a scene builds it: a sensitivity slider with its number, an inversion switch, a toggle and a
/// language drop-down, each bound to the options component, which hands the values on to the player and a recorder.
std::string optionsScene(const std::string& fields = "", const std::string& sensitivity = "currentSliderValue: 1") {
    // Literal braces are doubled because the formatter reads single ones as placeholders: {0}
    // takes extra fields for the options component and {1} the slider's current value.
    return fmt::format(R"(
objects:
  Log: {{Recorder: }}
  Input: {{inputManager: }}
  Ann: {{playerInputManager: {{mouseSensitivity: 1, useOnlyKeyboard: true}}}}
  Options:
    playerOptionsEditorSystem:
      {0}
      optionInfoList:
        - {{Name: Sensitivity, useScrollBar: false, useSlider: true, slider: Sensitivity, {1}, defaultSliderValue: 2,
           showSliderText: true, sliderText: Sensitivity Text,
           floatOptionEvent: [Ann:playerInputManager.setMouseSensitivityValue, Log.noteAmount]}}
        - {{Name: Invert, scrollBar: Invert, currentScrollBarValue: false, defaultScrollerbarValue: true,
           optionEvent: Log.noteBool}}
        - {{Name: Subtitles, useScrollBar: false, useToggle: true, toggle: Subtitles, currentToggleValue: true,
           useOppositeBoolValue: true, initializeAlwaysValueOnStart: true, optionEvent: Log.noteBool}}
        - {{Name: Language, useScrollBar: false, useDropDown: true, dropDown: Language, currentDropDownValue: 7,
           defaultDropDownValue: 1, stringOptionEvent: Log.note}}
  Screen:
    Canvas:
    children:
      Sensitivity:
        Widget: {{anchor: BottomLeft, size: [400, 40]}}
        Picture:
        Slider: {{maxValue: 10, onChanged: {{Options.setOptionBySlider: .:Slider}}}}
      Sensitivity Text: {{Widget: {{anchor: BottomLeft, offset: [420, 0], size: [80, 40]}}, Label: }}
      Invert:
        Widget: {{anchor: BottomLeft, offset: [0, 60], size: [100, 40]}}
        Picture:
        Slider: {{value: 0.8, onChanged: {{Options.setOptionByScrollBar: .:Slider}}}}
      Subtitles:
        Widget: {{anchor: BottomLeft, offset: [0, 120], size: [40, 40]}}
        Picture:
        Toggle: {{onChanged: {{Options.setOptionByToggle: .:Toggle}}}}
      Language:
        Widget: {{anchor: TopLeft, size: [300, 50]}}
        Picture:
        Dropdown:
          options: [English, Spanish]
          caption: Language Caption
          list: Language List
          itemTemplate: Language Row
          onChanged: {{Options.setOptionByDropDown: .:Dropdown}}
        children:
          Language Caption: {{Label: }}
          Language List:
            Widget: {{anchor: TopLeft, offset: [0, -50], size: [300, 0]}}
            ColumnLayout: {{fitHeight: true}}
            children:
              Language Row:
                Widget: {{size: [300, 50]}}
                Picture:
                Button:
                children: {{Row Text: {{Label: }}}}
)",
                       fields, sensitivity);
}

class PlayerOptionsTest : public EngineTest {
protected:
    // The widgets are laid out from the corners of the screen and one test touches a fixed point,
    // so the screen size is pinned before the scene is built.
    PlayerOptionsTest() {
        options().width = 1280;
        options().height = 720;
    }

    // Returns before the component has made its first pass. Tests rely on this to check what is
    // ignored until then, and run a short time themselves to get beyond it.
    playerOptionsEditorSystem& openScene(const std::string& fields = "",
                                         const std::string& sensitivity = "currentSliderValue: 1") {
        spawnFromText(optionsScene(fields, sensitivity));
        return *findComponent<playerOptionsEditorSystem>();
    }

    template <class T>
    static T& control(const std::string& name) {
        return *findObject(name)->getComponent<T>();
    }
    static List<std::string> heard() { return std::exchange(findComponent<Recorder>()->heard, {}); }
    static float sensitivity() { return findComponent<playerInputManager>()->mouseSensitivity; }
    /// How far the camera is asked to turn for a small move of the mouse.
    static float lookForMouseMove() {
        InputFeed::moveMouseBy({12, 0});
        runFrames();
        // The turn is read before the thirty further frames, which only keep this move apart from
        // the next measurement.
        const float turn = findComponent<playerInputManager>()->getPlayerMouseAxis().x;
        runFrames(30);
        return turn;
    }

    /// Presses and lets go at the middle of the widget, as a finger would.
    static void tapOn(const std::string& name) {
        const auto corners = findObject(name)->getComponent<Widget>()->worldCorners();
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle of the widget
        // wherever the layout has put it.
        const Vec3 middle = (corners[0] + corners[2]) * 0.5f;
        InputFeed::touchDown(0, {middle.x, middle.y});
        InputFeed::touchUp(0);
        runFrames(2);
    }
};

TEST_F(PlayerOptionsTest, TheSensitivitySliderChangesHowFastTheMouseTurnsTheCamera) {
    playerOptionsEditorSystem& menu = openScene();
    run(0.1s);
    ASSERT_TRUE(menu.valuesInitialized);
    EXPECT_EQ(sensitivity(), 1) << "the start hands the current value on";
    // This turn is measured at sensitivity 1, which makes it the unit for the later one: at a
    // sensitivity of 7, the same move has to turn the camera seven times as far.
    const float slowTurn = lookForMouseMove();
    ASSERT_GT(slowTurn, 0);
    heard();

    // Three quarters along the slider, with the pointer.
    InputFeed::touchDown(0, {300, 20});
    InputFeed::touchUp(0);
    runFrames(2);
    const float chosen = control<Slider>("Sensitivity").value();
    // Three quarters of the slider's maximum of 10 would be about 7.5. The test asks only for more
    // than 5 and then compares everything else with the value the slider really took.
    EXPECT_GT(chosen, 5);
    EXPECT_FLOAT_EQ(sensitivity(), chosen);
    EXPECT_NEAR(lookForMouseMove(), slowTurn * chosen, slowTurn * 0.01f);
    EXPECT_FLOAT_EQ(menu.optionInfoList[0].currentSliderValue, chosen);
    EXPECT_EQ(control<Label>("Sensitivity Text").text, playerOptionsEditorSystem::formatSliderValue(chosen));
    // One tap must give exactly one event. The recorder was emptied after the start, so nothing
    // else can be in the list.
    EXPECT_EQ(heard(), (List<std::string>{fmt::format("amount {}", chosen)}));
    EXPECT_EQ(menu.currentOptionInfo()->Name, "Sensitivity");
}

TEST_F(PlayerOptionsTest, TheStartShowsTheValuesAndFiresWhatTheLoadSituationAllows) {
    // With this field set, a new game fires only options marked initializeAlwaysValueOnStart.
    // Subtitles is the one that has it; its current value is true and it sends the opposite, hence
    // the single False.
    playerOptionsEditorSystem& menu = openScene("initializeOptionsOnlyWhenLoadingGame: true");
    control<Slider>("Sensitivity").setValue(4);
    EXPECT_EQ(sensitivity(), 1) << "the controls are ignored before the first pass";
    run(0.1s);
    EXPECT_EQ(heard(), (List<std::string>{"False"})) << "a new game fires only the subtitles, sent negated";
    EXPECT_EQ(sensitivity(), 1);
    // The 4 set above is gone, because the first pass writes the stored values to the controls
    // even where it fires no event. In the same way Invert goes from the scene's 0.8 to 0, as its
    // stored value is false.
    EXPECT_EQ(control<Slider>("Sensitivity").value(), 1) << "the controls show the current values all the same";
    EXPECT_EQ(control<Slider>("Invert").value(), 0);
    EXPECT_TRUE(control<Toggle>("Subtitles").isOn());

    // Clearing the flag returns the component to its state before the first pass, so that the pass
    // can be made again, this time as a loaded game.
    menu.valuesInitialized = false;
    menu.setIsLoadingGameState(true);
    menu.initializeOptionValues();
    // The events follow the order of optionInfoList: the slider's 1, Invert's false, the negated
    // true of Subtitles, and the text of drop-down option 1, which counts from zero and is
    // therefore Spanish.
    EXPECT_EQ(heard(), (List<std::string>{"amount 1", "False", "False", "Spanish"}))
        << "a loaded game fires every option; the saved index 7 is not offered and falls back to the default";
    EXPECT_EQ(menu.optionInfoList[3].currentDropDownValue, 1);
    EXPECT_EQ(control<Dropdown>("Language").value(), 1);
    EXPECT_EQ(control<Label>("Language Caption").text, "Spanish");
}

TEST_F(PlayerOptionsTest, AScrollBarSnapsToTheNearerEndAndAToggleCanSendTheOpposite) {
    playerOptionsEditorSystem& menu = openScene();
    run(0.1s);
    heard();
    Slider& invert = control<Slider>("Invert");
    // The middle belongs to the upper end: 0.5 snaps to 1, while 0.49 snaps to 0.
    for (const auto& [dragged, snapped, sent] :
         {std::tuple{0.5f, 1.0f, "True"}, {0.49f, 0.0f, "False"}, {1.0f, 1.0f, "True"}, {0.0f, 0.0f, "False"}}) {
        invert.setValue(dragged);  // Its change reaches the options through the binding.
        EXPECT_EQ(invert.value(), snapped) << dragged;
        EXPECT_EQ(menu.optionInfoList[1].currentScrollBarValue, snapped == 1) << dragged;
        // Only the last event is compared, which leaves open how many a drag fires. The list is
        // emptied at each step, so the event belongs to this drag.
        EXPECT_EQ(heard().back(), sent) << dragged;
    }

    tapOn("Subtitles");
    EXPECT_FALSE(control<Toggle>("Subtitles").isOn());
    tapOn("Subtitles");
    EXPECT_EQ(heard(), (List<std::string>{"True", "False"})) << "off sends true, on sends false";
    // Only the value sent out is negated. The stored one follows the toggle itself, which is on
    // again after the second tap.
    EXPECT_TRUE(menu.optionInfoList[2].currentToggleValue);
}

TEST_F(PlayerOptionsTest, ASliderShowsAtMostOneDecimal) {
    // Halves round away from zero: 0.25 gives 0.3 and -1.25 gives -1.3. A result that comes out
    // whole loses its decimal, so 2.96 rounds to 3.0 and shows as 3, and 0.04 shows as 0.
    for (const auto& [value, shown] : {std::pair{0.27f, "0.3"},
                                       {3.0f, "3"},
                                       {0.25f, "0.3"},
                                       {2.96f, "3"},
                                       {0.04f, "0"},
                                       {-1.25f, "-1.3"},
                                       {12.5f, "12.5"}})
        EXPECT_EQ(playerOptionsEditorSystem::formatSliderValue(value), shown) << value;
}

TEST_F(PlayerOptionsTest, ADropDownChosenWithThePointerHandsOnItsText) {
    playerOptionsEditorSystem& menu = openScene();
    run(0.1s);
    heard();
    tapOn("Language");
    ASSERT_TRUE(control<Dropdown>("Language").isOpen());
    // Opening the list makes the rows from the template and names each after it with the option's
    // index, so this lookup has to come after the first tap.
    EXPECT_EQ(findObject("Language Row 0")->getComponentInChildren<Label>()->text, "English");
    tapOn("Language Row 0");
    EXPECT_FALSE(control<Dropdown>("Language").isOpen());
    EXPECT_EQ(heard(), (List<std::string>{"English"}));
    EXPECT_EQ(menu.optionInfoList[3].currentDropDownValue, 0);
    EXPECT_EQ(control<Label>("Language Caption").text, "English");
    // A closed list does not yet mean that its row objects are gone, so more frames run before the
    // row is looked for.
    runFrames();
    EXPECT_FALSE(findObject("Language Row 0")) << "the rows go with the list";
}

TEST_F(PlayerOptionsTest, DefaultsComeBackAndFireOnceEach) {
    playerOptionsEditorSystem& menu = openScene();
    menu.setDefaultValues();
    EXPECT_TRUE(heard().empty()) << "nothing before the first pass";
    run(0.1s);
    heard();
    menu.setDefaultValues();
    // Subtitles gives no default in the scene and ends up off, which it sends negated as True. The
    // controls are bound back to the component, so writing a default to one could fire its event
    // again; four events for four options show that this does not happen.
    EXPECT_EQ(heard(), (List<std::string>{"amount 2", "True", "True", "Spanish"}));
    EXPECT_EQ(sensitivity(), 2);
    EXPECT_EQ(control<Slider>("Sensitivity").value(), 2);
    EXPECT_EQ(control<Label>("Sensitivity Text").text, "2");
    EXPECT_EQ(control<Slider>("Invert").value(), 1);
    EXPECT_FALSE(control<Toggle>("Subtitles").isOn());
    EXPECT_EQ(control<Dropdown>("Language").value(), 1);
}

}  // namespace
}  // namespace Velmora
