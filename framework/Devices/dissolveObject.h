#pragma once

#include "framework/Framework.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace Velmora {

/// Dissolves an object, or a whole character, away and then removes it.
class dissolveObject : public engine::Component {
public:
    Shared<engine::Material> shaderToApply;  ///< The look that the dissolving surfaces take.
    Shared<engine::Texture> dissolveTexture;
    Color dissolveColor;
    float dissolveColorAlpha = 0;
    float timeToDestroyObject = 0;  ///< Seconds until the object is removed.
    float dissolveSpeed = 0;
    float currentFadeValue = 0;  ///< Rises to 1 as the object dissolves.

    /// When dissolving is enabled, dissolves the object and removes it after `timeToDestroyObject`.
    void activateDissolve(Ref<SceneObject> objectToDissolve);
};

}  // namespace Velmora
