/*
 * Switches the navigation agent off when the puppet loses its balance and on again when it regains
 * it, through callbacks held only between enable and disable.
 */
#include "game/shooter/AI/RagdollBalanceNavMeshAgent.h"

#include "engine/Navigation/NavigationAgent.h"
#include "engine/Puppet/PuppetBalance.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void RagdollBalanceNavMeshAgent::onEnable() {
    if (!balance) return;

    balance->onLoseBalance.subscribe(this, [this] { navMeshAgent->setEnabled(false); });
    balance->onRegainBalance.subscribe(this, [this] { navMeshAgent->setEnabled(true); });
}

void RagdollBalanceNavMeshAgent::onDisable() {
    if (!balance) return;

    // `this` is the key under which both callbacks were subscribed.
    balance->onLoseBalance.unsubscribe(this);
    balance->onRegainBalance.unsubscribe(this);
}

}  // namespace Brackwater
