#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Shows how many grenades are left, and, while there are none, that an advertisement brings them back.
class GrenadeView : public engine::Component {
public:
    std::string outText = "Tap the grenade for an ad and 3 more";  ///< The caption, while there are none.

    void Construct(Shared<GrenadeModule> grenadeModule) { _grenadeModule = grenadeModule; }

protected:
    void onStart() override;

private:
    void refresh();

    Ref<SceneObject> _adIcon;  ///< Shown while there are none: an advertisement refills them.
    Ref<engine::Label> _countText;
    Ref<engine::Label> _supplyText;  ///< The caption; optional.
    Shared<GrenadeModule> _grenadeModule;
};

}  // namespace Brackwater
