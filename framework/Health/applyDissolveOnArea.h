#pragma once

#include "engine/Core/Color.h"
#include "framework/Health/applyEffectOnArea.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace Velmora {

/// An area that dissolves what enters it.
class applyDissolveOnArea : public applyEffectOnArea {
public:
    Shared<engine::Material> shaderToApply;
    Shared<engine::Texture> dissolveTexture;
    Color dissolveColor;
    float dissolveColorAlpha = 0;
    float timeToDestroyObject = 0;  ///< Seconds.
    float dissolveSpeed = 0.2f;

    void applyEffect(Ref<SceneObject> objectToAffect) override;
};

}  // namespace Velmora
