#pragma once

#include "framework/Framework.h"

namespace engine {
class Label;
}

namespace Velmora {

class inventoryManager;

/// On a character: lets a grenade throw start only while the inventory holds a grenade, and shows the count. The
/// throw itself is whatever the scene binds to its two events.
class throwGrenadeSystem : public engine::Component {
public:
    bool throwGrenadeEnabled = true;
    std::string grenadeInventoryObjectName = "Grenade";  ///< The inventory object counted as grenades.
    bool checkInventoryInfo = true;  ///< A throw needs a grenade in the inventory.
    CallbackList<> eventOnStartThrowGrenade;  ///< Starts the throw: aiming, the motion.
    CallbackList<> eventOnConfirmThrowGrenade;  ///< Lets the grenade go.
    bool showDebugPrint = false;  ///< Logs each decision.
    Ref<SceneObject> grenadeInfoPanel;  ///< The HUD panel of the count.
    Ref<engine::Label> grenadeAmountText;
    Ref<inventoryManager> mainInventoryManager;
    bool canConfirmThrowGrenade = false;  ///< A started throw may be confirmed.
    int currentGrenadeAmount = 0;  ///< The last count read.

    /// Shows the count, or hides a shown panel when the throw is switched off.
    void checkGrenadesInfo();
    void updateGrenadeAmountText();
    void inputStartThrowGrenade();
    /// Does not end the throw: the next start does.
    void inputConfirmThrowGrenade();

protected:
    void onStart() override;

private:
    /// The inventory's count, 0 for none.
    int readGrenadeAmount();
};

}  // namespace Velmora
