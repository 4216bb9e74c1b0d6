#pragma once

#include "engine/Rendering/Shading.h"
#include "framework/Camera/Effects/cameraEffect.h"

namespace engine {
class Texture;
}

namespace Velmora {

/// Makes the picture a mosaic of one small picture, one for each of its pixels, in the colour of that block.
class solidCameraEffect : public cameraEffect {
public:
    engine::Shading mainShader = engine::Shading::Unlit;
    Color regularColor = Color::white;
    bool useEffectColor = false;
    Color effectColor = Color::white;
    Shared<engine::Texture> mainTexture;  ///< The picture in every block.
    std::string blockCountName = "BlockCount";
    std::string blockSizeName = "BlockSize";
    std::string tintColorName = "_TintColor";
    std::string sprTexName = "_SprTex";
    std::string colorName = "_Color";
    Shared<engine::Material> mainMaterial;  ///< Made at the first pass; not kept with the scene.

    void renderEffect(Shared<engine::RenderTexture> source, Shared<engine::RenderTexture> destination,
                      Ref<engine::Camera> camera) override;
    engine::ScreenEffect screenEffect(Ref<engine::Camera> camera) override;
};

}  // namespace Velmora
