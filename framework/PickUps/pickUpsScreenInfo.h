#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The pickup messages on a player's screen.
class pickUpsScreenInfo : public engine::Component {
public:
    /// Shows the text, unless the owner is an AI, the player's menu is open or pickup messages are off.
    void recieveInfo(const std::string& info);
};

}  // namespace Velmora
