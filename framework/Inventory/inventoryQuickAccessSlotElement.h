#pragma once

#include "framework/Framework.h"
#include "framework/Inventory/inventoryInfo.h"

namespace engine {
class Label;
class Picture;
class RawPicture;
}  // namespace engine

namespace Velmora {

/// One slot of the quick-access bar, on the slot's own object: the bar and the menu's pointer find the slot by it.
class inventoryQuickAccessSlotElement : public engine::Component {
public:
    /// A slot's content and views. The bar's lists, its drag state and the inventory hold the same records.
    struct quickAccessSlotInfo {
        std::string Name;  ///< The inventory object in the slot; empty when the slot is empty.
        bool slotActive = false;
        Ref<SceneObject> slot;  ///< The slot's object: its identity for the pointer and the buttons.
        std::string slotCategoryName;  ///< Body category a piece needs to go here; empty for any.
        Ref<engine::Label> amountText;
        Ref<engine::RawPicture> slotIcon;
        Ref<engine::RawPicture> rightSecondarySlotIcon;  ///< Right weapon of a pair.
        Ref<engine::RawPicture> leftSecondarySlotIcon;
        bool secondarySlotActive = false;  ///< The slot shows a pair.
        std::string firstElementName;  ///< Right, main weapon of the pair.
        std::string secondElementName;  ///< Left weapon of the pair.
        Ref<engine::Label> iconNumberKeyText;  ///< "[1]" to "[9]", "[0]".
        Ref<Transform> slotSelectedIconPosition;  ///< Where the selection marker goes over this slot.
        Ref<SceneObject> currentlySelectedIcon;
        Ref<engine::Picture> backgroundImage;  ///< Its alpha changes outside the menu.
        Ref<SceneObject> slotMainSingleContent;
        Ref<SceneObject> slotMainDualContent;
        Ref<SceneObject> amountTextContent;
        Shared<inventoryInfo> inventoryInfoAssigned;  ///< A slot of the inventory, not owned; none when empty.
    };

    Shared<quickAccessSlotInfo> mainQuickAccessSlotInfo = engine::makeShared<quickAccessSlotInfo>();
};

}  // namespace Velmora
