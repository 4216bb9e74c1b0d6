#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Shows one set of objects while it is enabled, and another once it has been disabled.
class ActivatorObj : public engine::Component {
public:
    List<Ref<SceneObject>> enableObjs;
    List<Ref<SceneObject>> disableObj;

    /// Switches `enableObjs` as `enable` says, and `disableObj` as `disable` says.
    void Activate(bool enable, bool disable);

protected:
    void onCreate() override { Activate(false, false); }
    void onEnable() override { Activate(true, false); }
    void onDisable() override { Activate(false, true); }
};

}  // namespace Brackwater
