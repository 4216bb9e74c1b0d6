#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Named message panels of a HUD.
class showMessageOnHUDSystem : public engine::Component {
public:
    void showMessagePanel(const std::string& panelName);
    void hideMessagePanel(const std::string& panelName);
};

}  // namespace Velmora
