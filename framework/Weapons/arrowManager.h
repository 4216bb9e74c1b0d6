#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
class Label;
class RawPicture;
class Texture;
}  // namespace engine

namespace Velmora {

class inventoryManager;

/// Counts the character's arrows of the current type in the inventory and shows them on a HUD panel.
class arrowManager : public engine::Component {
public:
    bool useArrowsEnabled = true;  ///< Off, nothing here does anything.
    std::string currentArrowInventoryObjectName = "Regular Arrow";
    CallbackList<> eventOnArrowsFoundOnInventory;
    CallbackList<> eventOnArrowsNotFoundOnInventory;
    Ref<SceneObject> arrowInfoPanel;
    Ref<engine::Label> arrowAmountText;
    Ref<engine::RawPicture> arrowTypeIcon;
    Ref<SceneObject> infiniteArrowsIcon;
    Ref<inventoryManager> mainInventoryManager;
    int currentArrowAmount = 0;

    void updateArrowAmountText();
    void enableOrDisableArrowInfoPanel(bool state);
    void checkIfArrowsFoundOnInventory();
    void useArrowFromInventory(int amountToUse);
    void setCurrentArrowInventoryObjectName(const std::string& name);
    void setArrowTypeIcon(Shared<engine::Texture> newIcon, bool useInfiniteArrows);

protected:
    void onStart() override;

private:
    void readAmount();
};

}  // namespace Velmora
