#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Shows how many grenades are left.
class GrenadeView : public engine::Component {
public:
    void Construct(Shared<GrenadeModule> grenadeModule) { _grenadeModule = grenadeModule; }

protected:
    void onStart() override;

private:
    void refresh();

    Ref<SceneObject> _adIcon;  ///< Shown while there are none: an advertisement refills them.
    Ref<engine::Label> _countText;
    Shared<GrenadeModule> _grenadeModule;
};

}  // namespace Brackwater
