#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The player's information panels on the HUD.
class showGameInfoHud : public engine::Component {
public:
    /// The parent object of the panel of that name, or null.
    Ref<SceneObject> getHudElementParent(const std::string& mainPanelName);
};

}  // namespace Velmora
