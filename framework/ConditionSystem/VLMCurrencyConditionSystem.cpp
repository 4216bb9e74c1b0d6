/*
 * Tests the current player's money against a fixed amount.
 */
#include "framework/ConditionSystem/VLMCurrencyConditionSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/VendorSystem/currencySystem.h"

namespace Velmora {

void VLMCurrencyConditionSystem::checkIfConditionComplete() {
    if (!checkIfPlayerAssigned()) return;
    const Ref<playerComponentsManager> hub = currentHub();
    const Ref<currencySystem> money = hub ? hub->mainCurrencySystem : nullptr;
    // Holding exactly the amount is enough, so 50 passes for 50. A character without a hub or
    // currency system gets not complete.
    setConditionResult(money && money->getCurrentMoneyAmount() >= static_cast<float>(amountToCheck));
}

}  // namespace Velmora
