/*
 * Takes one flag per option, switches the matching buttons on or off, and counts the set flags in
 * the same pass. That count then drives the heights of the panel and its background, so each call
 * recomputes the whole layout from its arguments alone.
 */
#include "framework/Inventory/inventorySlotOptionsButtons.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Widget.h"

namespace Velmora {

using namespace engine;

namespace {

/// Widths stay as they are.
void setHeight(const Ref<Widget>& widget, int height) {
    if (widget) widget->resize({widget->rect().width, static_cast<float>(height)});
}

}  // namespace

void inventorySlotOptionsButtons::setButtonsState(bool useButtonState, bool equipButtonState, bool unEquipButtonState,
                                                  bool dropButtonState, bool combineButtonState,
                                                  bool examineButtonState, bool holdButtonState,
                                                  bool discardButtonState, bool setOnQuickSlotsButtonState,
                                                  bool repairButtonState) {
    // The pairs refer to the member handles instead of copying them, so the table is only good
    // within this call.
    const std::pair<const Ref<SceneObject>&, bool> buttons[] = {
        {useButton, useButtonState},
        {equipButton, equipButtonState},
        {unEquipButton, unEquipButtonState},
        {dropButton, dropButtonState},
        {combineButton, combineButtonState},
        {examineButton, examineButtonState},
        {holdButton, holdButtonState},
        {discardButton, discardButtonState},
        {setOnQuickSlotsButton, setOnQuickSlotsButtonState},
        {repairButton, repairButtonState},
    };
    numberOfOptionsEnabled = 0;
    for (const auto& [button, state] : buttons) {
        if (button) button->setActive(state);
        if (state) ++numberOfOptionsEnabled;
    }
    // With buttonHeight 40, extraHeight 10 and three flags set, the panel becomes 3 * 40 + 10 =
    // 130 high.
    setHeight(optionsPanel, extraHeight + numberOfOptionsEnabled * buttonHeight);
    setHeight(panelBackground, panelBackgroundOffset + numberOfOptionsEnabled * buttonHeight);
}

}  // namespace Velmora
