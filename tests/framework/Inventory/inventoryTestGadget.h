#pragma once

#include "engine/Scene/Scene.h"
#include "framework/Inventory/objectOnInventory.h"

namespace Velmora::testing {

/// The behaviour of an inventory object that a test can refuse and watch: it notes each call the inventory makes.
class inventoryTestGadget : public objectOnInventory {
public:
    bool acceptsEquip = true;  ///< What equipping and unequipping answer.
    List<std::string> calls;

    bool setObjectEquippedStateOnInventory(Ref<SceneObject>, bool state) override {
        calls.add(state ? "equip" : "unequip");
        return acceptsEquip;
    }
    void eventOnDropObject(Ref<SceneObject>) override { calls.add("dropped"); }
    void activateUseObjectActionOnInventory(Ref<SceneObject>, int amountToUse) override {
        calls.add("use " + std::to_string(amountToUse));
    }
    void activateCombineObjectActionOnInventory(Ref<SceneObject>, const inventoryInfo& inventoryInfoToUse) override {
        calls.add("combine " + inventoryInfoToUse.Name);
    }
};

}  // namespace Velmora::testing
