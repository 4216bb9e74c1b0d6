#pragma once

#include "framework/Framework.h"

namespace engine {
class Widget;
}

namespace Velmora {

/// The panel of options that pops up beside the selected slot of the inventory menu: it shows the buttons of what can
/// be done with the object and grows to hold them, a button's height for each.
class inventorySlotOptionsButtons : public engine::Component {
public:
    int buttonHeight = 0;  ///< Of each shown button, in canvas units.
    int extraHeight = 0;  ///< Added to the panel's height, in canvas units.
    int panelBackgroundOffset = 0;  ///< Added to the background's height, in canvas units.
    Ref<SceneObject> useButton;
    Ref<SceneObject> equipButton;
    Ref<SceneObject> unEquipButton;
    Ref<SceneObject> dropButton;
    Ref<SceneObject> combineButton;
    Ref<SceneObject> examineButton;
    Ref<SceneObject> holdButton;
    Ref<SceneObject> discardButton;
    Ref<SceneObject> setOnQuickSlotsButton;
    Ref<SceneObject> repairButton;
    Ref<engine::Widget> optionsPanel;
    Ref<engine::Widget> panelBackground;
    int numberOfOptionsEnabled = 0;

    /// Shows exactly the buttons whose flag is set and sizes the panel for them; every flag counts, button or not.
    void setButtonsState(bool useButtonState, bool equipButtonState, bool unEquipButtonState, bool dropButtonState,
                         bool combineButtonState, bool examineButtonState, bool holdButtonState,
                         bool discardButtonState, bool setOnQuickSlotsButtonState, bool repairButtonState);
};

}  // namespace Velmora
