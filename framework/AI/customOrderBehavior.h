#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The base of an order's behaviour: what an order of the friend list does in code, and the target that it sends
/// the friend to. An order record of the friend list names at most one.
class customOrderBehavior : public engine::Component {
public:
    bool orderEnabled = true;
    bool showDebugPrint = false;

    virtual void activateOrder(Ref<Transform> character);
    virtual void activateOrder(Ref<Transform> character, Ref<Transform> orderOwner);
    /// Where the order sends the friend, or none.
    virtual Ref<Transform> getCustomTarget(Ref<Transform> character, Ref<Transform> orderOwner);
    virtual bool checkConditionToShowOrderButton(Ref<Transform> character);
};

}  // namespace Velmora
