/*
 * Performs a sale as its test: each complete result takes the price and, unless stock is infinite,
 * one unit. Testing twice can therefore sell twice.
 */
#include "framework/ConditionSystem/VLMVendorConditionSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/VendorSystem/currencySystem.h"

namespace Velmora {

void VLMVendorConditionSystem::checkIfConditionComplete() {
    if (!checkIfPlayerAssigned()) return;
    const Ref<playerComponentsManager> hub = currentHub();
    const Ref<currencySystem> money = hub ? hub->mainCurrencySystem : nullptr;
    const bool inStock = useInfiniteVendorAmount || vendorObjectAmount > 0;
    if (!money || money->getCurrentMoneyAmount() < vendorObjectPrice || !inStock) return setConditionResult(false);

    // Stock is reduced before the complete list fires, so its callbacks see the new amount.
    money->increaseTotalMoneyAmount(-vendorObjectPrice, customMoneyChangeSpeed);
    if (!useInfiniteVendorAmount) --vendorObjectAmount;
    setConditionResult(true);
}

}  // namespace Velmora
