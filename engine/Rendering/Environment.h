#pragma once

#include "engine/Scene/Component.h"

namespace engine {

/// The sky, the ambient light and the fog of a scene. The one enabled last counts; the defaults are a fine day.
class Environment : public Component {
public:
    Color skyColor{0.24f, 0.53f, 0.93f};  ///< Straight up.
    Color horizonColor{0.76f, 0.88f, 0.97f};  ///< Also that of the fog, so that far things melt into the sky.
    Color cloudColor = Color::white;
    float cloudiness = 0.5f;  ///< From 0, a clear sky, to 1.
    float windSpeed = 0.4f;  ///< How fast the clouds drift; 1 is a fresh breeze.

    Color ambientSky{0.64f, 0.7f, 0.83f};  ///< The light on a face that looks up, in the shade.
    Color ambientGround{0.69f, 0.64f, 0.62f};  ///< The same for one that looks down.

    bool fog = true;
    float fogStart = 35;  ///< Metres.
    float fogEnd = 190;  ///< Nothing farther away is drawn.

    /// Unset when the scene has none.
    static Ref<Environment> current();

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
