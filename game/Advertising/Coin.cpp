#include "game/Advertising/Coin.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleBody.h"
#include "game/Analytics/IAnalyticsProvider.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/Modules/CashCoinsModule.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Quillmark {

namespace {

constexpr float effectLife = 2.5f;

}  // namespace

void Coin::Construct(Shared<IAnalyticsProvider> analyticsProvider, Shared<CashCoinsModule> cashCoinsModule) {
    _analyticsProvider = analyticsProvider;
    _cashCoinsModule = cashCoinsModule;
}

void Coin::onCreate() {
    vfxObj->setActive(false);
}

void Coin::onTriggerEnter(Collider& visitor) {
    if (isOnBonus || !WorldSystem::currentPlayerSystem()) return;
    if (!visitor.getComponent<PlayerBehaviour>() && !visitor.getComponentInParent<VehicleBody>()) return;

    _cashCoinsModule->AddCoins(toInt(bonusCash));
    _analyticsProvider->TrackEvent("Take_coin", {{"TakeCoin", bonusCash}});

    vfxObj->transform().setParent(transform().parent());
    vfxObj->setActive(true);
    destroy(vfxObj, effectLife);

    isOnBonus = true;
    WorldSystem::Instance()->DestroyGameObject(object());
}

}  // namespace Quillmark
