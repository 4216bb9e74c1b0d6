#include "framework/VendorSystem/currencySystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

float currencySystem::getCurrentMoneyAmount() const {
    return static_cast<float>(currentMoneyAmount);
}

void currencySystem::increaseTotalMoneyAmount(float extraValue, float) {
    currentMoneyAmount += static_cast<int>(extraValue);
    // The animated display and the money-changed events.
    notBuilt();
}

}  // namespace Velmora
