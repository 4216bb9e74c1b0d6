/*
 * Works out how many copies of a small picture fill the camera's view and hands that, the picture
 * and the colours to a material made on first use.
 */
#include "framework/Camera/Effects/solidCameraEffect.h"

#include "engine/Rendering/Material.h"
#include "engine/Rendering/Texture.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void solidCameraEffect::renderEffect(Shared<RenderTexture> source, Shared<RenderTexture> destination,
                                     Ref<Camera> camera) {
    copyThroughScreenEffect(std::move(source), std::move(destination), camera);
}

ScreenEffect solidCameraEffect::screenEffect(Ref<Camera> camera) {
    if (!mainMaterial) {
        mainMaterial = makeShared<Material>();
        mainMaterial->shading = mainShader;
    }
    if (camera && mainTexture) {
        const Rect pixels = camera->pixelRect();
        // One block covers as many screen pixels as the texture has: a 1920 x 1080 view with a 16
        // x 16 texture gives 120 by 67.5 blocks. The floating-point division keeps the half block.
        const Vec2 count{pixels.width / static_cast<float>(mainTexture->width()),
                         pixels.height / static_cast<float>(mainTexture->height())};
        mainMaterial->setColor(blockCountName, {count.x, count.y, 0, 0});
        // Size is the reciprocal of count, so both must come from the same view and texture.
        mainMaterial->setColor(blockSizeName, {1 / count.x, 1 / count.y, 0, 0});
    }
    mainMaterial->setColor(colorName, regularColor);
    mainMaterial->setTexture(sprTexName, mainTexture);
    if (useEffectColor) mainMaterial->setColor(tintColorName, effectColor);
    return ScreenEffect::of(
        *mainMaterial,
        {.color = colorName, .tint = tintColorName, .blockCount = blockCountName, .blockPicture = sprTexName});
}

}  // namespace Velmora
