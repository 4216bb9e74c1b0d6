#pragma once

#include "engine/Rendering/Shading.h"
#include "framework/Camera/Effects/cameraEffect.h"

namespace Velmora {

/// Makes the picture of square blocks, `BlockCount` across, optionally tinted.
class pixelCameraEffect : public cameraEffect {
public:
    engine::Shading mainShader = engine::Shading::Unlit;  ///< The shader of the material it makes.
    bool useEffectColor = false;
    Color effectColor = Color::white;
    std::string blockCountName = "BlockCount";
    std::string blockSizeName = "BlockSize";
    std::string colorName = "_TintColor";
    float BlockCount = 128;  ///< Blocks across the picture.
    Shared<engine::Material> mainMaterial;  ///< Made at the first pass; not kept with the scene.

    void renderEffect(Shared<engine::RenderTexture> source, Shared<engine::RenderTexture> destination,
                      Ref<engine::Camera> camera) override;
    engine::ScreenEffect screenEffect(Ref<engine::Camera> camera) override;
};

}  // namespace Velmora
