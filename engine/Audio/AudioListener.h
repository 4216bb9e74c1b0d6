#pragma once

#include "engine/Scene/Component.h"

namespace engine {

/// The ears: usually on the camera. Of several, the one enabled last hears.
class AudioListener final : public Component {
protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
