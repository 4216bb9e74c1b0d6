/*
 * Looks orders up by name in the character's list and fires the callbacks of the one that matches.
 * Both methods treat a missing order and a disabled one alike.
 */
#include "framework/AI/characterToReceiveOrders.h"

#include "engine/Scene/Scene.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

bool characterToReceiveOrders::containsOrderName(const std::string& orderName) {
    const characterOrderInfo* order = findByName(characterOrderInfoList, orderName);
    return order && order->orderEnabled;
}

void characterToReceiveOrders::activateOrder(const std::string& orderName) {
    if (showDebugPrint) Log::info("order to Check {}", orderName);
    characterOrderInfo* order = findByName(characterOrderInfoList, orderName);
    if (!order || !order->orderEnabled) return;
    if (showDebugPrint) Log::info("order activated {}", orderName);
    // An order with this flag off is accepted, and logged when debugging, but runs no callbacks.
    if (order->useEventOnOrderReceived) order->eventOnOrderReceived();
}

}  // namespace Velmora
