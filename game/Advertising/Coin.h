#pragma once

#include "game/Game.h"

namespace Quillmark {

/// A trigger that pays coins once, to the player on foot or to a vehicle, unless a wall or a floor stands between them.
/// It disappears only if the world or a spawner has a record of it.
class Coin : public engine::Component {
public:
    float bonusCash = 1;
    Ref<SceneObject> vfxObj;  ///< Left behind and shown when the coin is taken.

    void Construct(Shared<IAnalyticsProvider> analyticsProvider, Shared<CashCoinsModule> cashCoinsModule);

protected:
    void onCreate() override;
    void onTriggerEnter(engine::Collider& visitor) override;
    void onTriggerStay(engine::Collider& visitor) override;

private:
    void take(engine::Collider& visitor);

    bool isOnBonus = false;
    Shared<IAnalyticsProvider> _analyticsProvider;
    Shared<CashCoinsModule> _cashCoinsModule;
};

}  // namespace Quillmark
