/*
 * Keeps a list of options in step with their menu controls and passes each choice on through the
 * option's event. After a delay, the first pass writes the stored values into the controls and
 * fires events where wanted; only then does `valuesInitialized` let the control operations act.
 * Each of those finds the option that owns the control, fires its event and stores the new value.
 * Restoring defaults sets the controls and goes through the same operations, so both ways have the
 * same effects. Events may change the list, which is why indexes are checked again after they run.
 */
#include "framework/Others/playerOptionsEditorSystem.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Scene/Scene.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Toggle.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float switchThreshold = 0.5f;  ///< A scroll bar at or past half way is on.
}  // namespace

void playerOptionsEditorSystem::onStart() {
    start(initializeLater());
}

Routine playerOptionsEditorSystem::initializeLater() {
    co_await seconds(initializeDelay);
    initializeOptionValues();
}

// The first pass

void playerOptionsEditorSystem::initializeOptionValues() {
    // When the system is disabled `valuesInitialized` is not set here, so the control operations
    // stay without effect too.
    if (!playerOptionsEditorEnabled) return;
    for (int index = 0; index < optionInfoList.count(); ++index) {
        if (!optionInfoList[index].optionEnabled) continue;
        // Set before the events fire, so that a callback asking `currentOptionInfo()` gets the
        // option it was called for.
        currentOptionIndex = index;
        initializeOption(optionInfoList[index]);
        // An event may have changed the list.
        if (!optionInfoList.hasIndex(index)) break;
    }
    // Set last: a control operation called from an event during the first pass returns without
    // doing anything.
    valuesInitialized = true;
}

// Controls and texts are brought up to date in every case; `fire` decides only about the events.
// With `initializeOptionsOnlyWhenLoadingGame` on and no game loading, just the options marked
// `initializeAlwaysValueOnStart` send theirs. The control kinds are tested one after another, so
// an option that uses two of them fires for both.
void playerOptionsEditorSystem::initializeOption(optionInfo& option) {
    const bool fire = !initializeOptionsOnlyWhenLoadingGame || isLoadingGame || option.initializeAlwaysValueOnStart;

    if (option.useScrollBar) {
        if (option.scrollBar) option.scrollBar->setValueSilently(option.currentScrollBarValue ? 1 : 0);
        // The inequality flips the value when `useOppositeBoolValue` is set: a stored true is sent
        // as false, while without the flag it is sent as it is.
        if (fire) option.optionEvent(option.currentScrollBarValue != option.useOppositeBoolValue);
    }
    if (option.useSlider) {
        if (option.slider) option.slider->setValueSilently(option.currentSliderValue);
        showSliderValue(option, option.currentSliderValue);
        if (fire) option.floatOptionEvent(option.currentSliderValue);
    }
    if (option.useToggle) {
        if (option.toggle) option.toggle->setOnSilently(option.currentToggleValue);
        if (fire) option.optionEvent(option.currentToggleValue != option.useOppositeBoolValue);
    }
    if (option.useDropDown && option.dropDown) {
        Dropdown& dropDown = *option.dropDown;
        // The index may come from a save file: one that the drop-down does not offer falls back to the default.
        if (!dropDown.options.hasIndex(option.currentDropDownValue))
            option.currentDropDownValue = option.defaultDropDownValue;
        // The default can be out of range as well, for instance when the drop-down has no options;
        // then nothing is shown or fired.
        if (!dropDown.options.hasIndex(option.currentDropDownValue)) return;
        dropDown.setValueSilently(option.currentDropDownValue);
        if (fire) option.stringOptionEvent(dropDown.optionText(option.currentDropDownValue));
    }
}

// The controls. Each finds the first enabled option that shows the control.

template <class Match>
int playerOptionsEditorSystem::findOption(Match matches) {
    const int index =
        optionInfoList.indexWhere([&](const optionInfo& option) { return option.optionEnabled && matches(option); });
    // A miss leaves `currentOptionIndex` at the option used before.
    if (index >= 0) currentOptionIndex = index;
    return index;
}

void playerOptionsEditorSystem::setOptionByScrollBar(Ref<Slider> scrollBar) {
    if (!valuesInitialized || !scrollBar) return;
    const int index = findOption([&](const optionInfo& option) { return option.scrollBar == scrollBar; });
    if (index < 0) return;
    optionInfo& option = optionInfoList[index];
    // A scroll bar serves as a switch: it snaps to whichever end is nearer.
    const bool on = scrollBar->value() >= switchThreshold;
    // Snapping is done silently so that it does not set off the control's own change event. A
    // value of 0.5 goes to 1 and 0.49 goes to 0.
    if (on && scrollBar->value() < 1) scrollBar->setValueSilently(1);
    if (!on && scrollBar->value() > 0) scrollBar->setValueSilently(0);
    // Stored before the event, because `option` refers into the list and may no longer be valid
    // once a callback has changed it.
    option.currentScrollBarValue = on;
    option.optionEvent(on != option.useOppositeBoolValue);
}

void playerOptionsEditorSystem::setOptionBySlider(Ref<Slider> slider) {
    if (!valuesInitialized || !slider) return;
    const int index = findOption([&](const optionInfo& option) { return option.slider == slider; });
    if (index < 0) return;
    const float value = slider->value();
    // The event comes before the value is stored, so a callback that reads `currentSliderValue`
    // still finds the previous one.
    optionInfoList[index].floatOptionEvent(value);
    // Looked up again by index: the event may have shortened the list or moved its entries in
    // memory.
    if (!optionInfoList.hasIndex(index)) return;
    optionInfo& option = optionInfoList[index];
    option.currentSliderValue = value;
    showSliderValue(option, value);
}

void playerOptionsEditorSystem::setOptionByToggle(Ref<Toggle> toggle) {
    if (!valuesInitialized || !toggle) return;
    const int index = findOption([&](const optionInfo& option) { return option.toggle == toggle; });
    if (index < 0) return;
    const bool on = toggle->isOn();
    optionInfoList[index].optionEvent(on != optionInfoList[index].useOppositeBoolValue);
    // The state was read into `on` before the event, so what is stored is the value that was sent
    // even if a callback changed the toggle.
    if (optionInfoList.hasIndex(index)) optionInfoList[index].currentToggleValue = on;
}

void playerOptionsEditorSystem::setOptionByDropDown(Ref<Dropdown> dropDown) {
    if (!valuesInitialized || !dropDown) return;
    const int index = findOption([&](const optionInfo& option) { return option.dropDown == dropDown; });
    // A drop-down without options has nothing chosen to hand on.
    if (index < 0 || dropDown->options.empty()) return;
    const int chosen = dropDown->value();
    // The event receives the text of the choice, while the option stores its index; reordering the
    // drop-down therefore changes what a stored value means.
    optionInfoList[index].stringOptionEvent(dropDown->optionText(chosen));
    if (optionInfoList.hasIndex(index)) optionInfoList[index].currentDropDownValue = chosen;
}

// Defaults

void playerOptionsEditorSystem::setDefaultValues() {
    // Before the first pass the operations called below would return at once, and the controls
    // would show defaults that were never applied.
    if (!valuesInitialized) return;
    // The count is read anew on each turn, so a list that an event has shortened ends the loop in
    // time.
    for (int index = 0; index < optionInfoList.count(); ++index) {
        // Copied, since the events that follow each control may change the list.
        const optionInfo option = optionInfoList[index];
        if (!option.optionEnabled) continue;
        // The controls are set quietly and their operation called once, so that each event fires once.
        if (option.useScrollBar && option.scrollBar) {
            // The default is given as exactly 1 or 0, so the snapping in `setOptionByScrollBar()`
            // leaves it alone.
            option.scrollBar->setValueSilently(option.defaultScrollerbarValue ? 1 : 0);
            setOptionByScrollBar(option.scrollBar);
        }
        if (option.useSlider && option.slider) {
            option.slider->setValueSilently(option.defaultSliderValue);
            setOptionBySlider(option.slider);
        }
        if (option.useToggle && option.toggle) {
            option.toggle->setOnSilently(option.defaultToggleValue);
            setOptionByToggle(option.toggle);
        }
        if (option.useDropDown && option.dropDown) {
            option.dropDown->setValueSilently(option.defaultDropDownValue);
            setOptionByDropDown(option.dropDown);
        }
    }
}

// Shown values

void playerOptionsEditorSystem::showSliderValue(optionInfo& option, float value) {
    if (option.showSliderText && option.sliderText) option.sliderText->text = formatSliderValue(value);
}

std::string playerOptionsEditorSystem::formatSliderValue(float value) {
    // Halves round away from zero, as the menus have always shown them.
    const double tenths = std::round(static_cast<double>(value) * 10);
    // Small values of either sign end here: -0.04 rounds to a negative zero, which equals 0, and
    // is shown without a minus sign.
    if (tenths == 0) return "0";
    if (std::fmod(tenths, 10) == 0) return fmt::format("{}", static_cast<long long>(tenths / 10));
    return fmt::format("{:.1f}", tenths / 10);
}

// Null when the index is outside the list. The pointer leads into the list itself, so it should
// not be kept across anything that may change the list, events included.
const playerOptionsEditorSystem::optionInfo* playerOptionsEditorSystem::currentOptionInfo() const {
    return optionInfoList.hasIndex(currentOptionIndex) ? &optionInfoList[currentOptionIndex] : nullptr;
}

}  // namespace Velmora
