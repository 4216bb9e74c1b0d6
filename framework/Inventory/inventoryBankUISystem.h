#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The menu in which a character moves objects between its inventory and a storage bank.
class inventoryBankUISystem : public engine::Component {
public:
    Ref<SceneObject> currentInventoryBankObject;  ///< The bank's object.

    /// Hands the menu the bank that the character opened.
    void setCurrentInventoryBankSystem(Ref<SceneObject> inventoryBankGameObject);
    void openOrCloseInventoryBankMenu(bool state);
};

}  // namespace Velmora
