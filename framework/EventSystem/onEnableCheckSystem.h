#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Fires a list each time it is enabled.
class onEnableCheckSystem : public engine::Component {
public:
    bool checkEnabled = false;
    CallbackList<> eventOnEnabled;

protected:
    void onEnable() override;
};

}  // namespace Velmora
