#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Keeps a copy of the vehicle camera below it for as long as it is enabled.
class VehicleSystemActive : public engine::Component {
public:
    Ref<SceneObject> vehicleCameraTemplate;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Ref<SceneObject> vccObj;
};

}  // namespace Brackwater
