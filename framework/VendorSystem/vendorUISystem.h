#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The vendor's menu: what it sells and what the player may sell to it.
class vendorUISystem : public engine::Component {
public:
    /// Applies the texts of every object shown in the menu again.
    void updateAllInventoryVendorUI();
    /// Hands the menu the vendor that the character opened.
    void setCurrentVendorSystem(Ref<SceneObject> vendorGameObject);

    Ref<SceneObject> currentInventoryBankObject;  ///< The vendor's object.
};

}  // namespace Velmora
