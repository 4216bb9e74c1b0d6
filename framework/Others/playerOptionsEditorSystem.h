#pragma once

#include <string>

#include "framework/EventSystem/eventParameters.h"
#include "framework/Framework.h"

namespace engine {
class Dropdown;
class Label;
class Slider;
class Toggle;
}  // namespace engine

namespace Velmora {

/// A player's options menu: named options, each shown on one or more controls (a scroll bar used as a switch, a slider
/// with its number, a toggle, a drop-down), each handing its value to the game through its event lists, such as a
/// camera's sensitivity. Bind each control's change to the matching `setOptionBy...` with the control itself; shortly
/// after the start the controls show the current values and, unless a loaded game is required, the events fire.
class playerOptionsEditorSystem : public engine::Component {
public:
    /// One option and the controls that show it.
    struct optionInfo {
        std::string Name;  ///< The key under which the saver stores it.
        bool optionEnabled = true;

        // A scroll bar used as an on and off switch.
        bool useScrollBar = true;
        Ref<engine::Slider> scrollBar;
        bool currentScrollBarValue = true;
        bool defaultScrollerbarValue = false;

        // A slider with its number.
        bool useSlider = false;
        Ref<engine::Slider> slider;
        float currentSliderValue = 0;
        float defaultSliderValue = 0;
        bool showSliderText = false;
        Ref<engine::Label> sliderText;  ///< Shows the value with at most one decimal.

        // A toggle.
        bool useToggle = false;
        Ref<engine::Toggle> toggle;
        bool currentToggleValue = false;
        bool defaultToggleValue = false;

        bool useOppositeBoolValue = false;  ///< The switch and the toggle send their values negated.

        // A drop-down, by option index.
        bool useDropDown = false;
        Ref<engine::Dropdown> dropDown;
        int currentDropDownValue = 0;
        int defaultDropDownValue = 0;

        eventParameters::eventToCallWithBool optionEvent;
        eventParameters::eventToCallWithAmount floatOptionEvent;
        eventParameters::eventToCallWithString stringOptionEvent;  ///< With the text of the chosen option.
        bool initializeAlwaysValueOnStart = false;  ///< Fire at the start even when only a loaded game may.
    };

    bool playerOptionsEditorEnabled = true;
    bool saveCurrentPlayerOptionsToSaveFile = true;  ///< Read by the saver of the player's options.
    bool initializeOptionsOnlyWhenLoadingGame = false;  ///< A new game fires only the options marked to always fire.
    List<optionInfo> optionInfoList;

    bool isLoadingGame = false;  ///< The saver loaded values into the options.
    bool valuesInitialized = false;  ///< The controls are ignored until the first pass has run.

    void setOptionByScrollBar(Ref<engine::Slider> scrollBar);
    void setOptionBySlider(Ref<engine::Slider> slider);
    void setOptionByToggle(Ref<engine::Toggle> toggle);
    void setOptionByDropDown(Ref<engine::Dropdown> dropDown);
    /// Every enabled option back to its defaults, its events firing.
    void setDefaultValues();
    /// Shows the current values on the controls and fires the events that the load situation allows.
    void initializeOptionValues();
    void setIsLoadingGameState(bool state) { isLoadingGame = state; }
    bool isLoadingGameState() const { return isLoadingGame; }

    /// The option handled last, or null.
    const optionInfo* currentOptionInfo() const;
    /// A value as its slider text shows it: at most one decimal, none when it is whole ("0.3", "3").
    static std::string formatSliderValue(float value);

protected:
    void onStart() override;

private:
    static constexpr float initializeDelay = 0.01f;  ///< Game seconds after the start.

    Routine initializeLater();
    void initializeOption(optionInfo& option);
    void showSliderValue(optionInfo& option, float value);
    /// The first enabled option that shows this control, or -1.
    template <class Match>
    int findOption(Match matches);

    int currentOptionIndex = -1;
};

}  // namespace Velmora
