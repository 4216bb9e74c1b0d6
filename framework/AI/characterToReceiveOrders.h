#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The orders that an AI friend understands, each with what it does on receiving it. The player's friend list shows
/// an order's button on the friend's row only where this lists that order enabled.
class characterToReceiveOrders : public engine::Component {
public:
    struct characterOrderInfo {
        std::string Name;  ///< Matched exactly.
        bool orderEnabled = true;
        bool useEventOnOrderReceived = false;
        CallbackList<> eventOnOrderReceived;
    };

    bool receiveOrdersEnabled = true;
    bool showDebugPrint = false;
    List<characterOrderInfo> characterOrderInfoList;

    /// Whether the first order of that name is there and enabled.
    bool containsOrderName(const std::string& orderName);
    void activateOrder(const std::string& orderName);
};

}  // namespace Velmora
