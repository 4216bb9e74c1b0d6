#pragma once

#include "game/Game.h"

namespace engine {
class NavigationAgent;
class PuppetBalance;
}  // namespace engine

namespace Brackwater {

/// Keeps an NPC's agent switched off while its puppet is off its feet.
class RagdollBalanceNavMeshAgent : public engine::Component {
public:
    Ref<engine::PuppetBalance> balance;
    Ref<engine::NavigationAgent> navMeshAgent;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Brackwater
