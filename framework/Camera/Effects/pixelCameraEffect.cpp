/*
 * Builds the block pass from a material made on first use, rewriting the block properties on each
 * call so that edited settings reach the next picture.
 */
#include "framework/Camera/Effects/pixelCameraEffect.h"

#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void pixelCameraEffect::renderEffect(Shared<RenderTexture> source, Shared<RenderTexture> destination,
                                     Ref<Camera> camera) {
    copyThroughScreenEffect(std::move(source), std::move(destination), camera);
}

ScreenEffect pixelCameraEffect::screenEffect(Ref<Camera> camera) {
    if (!mainMaterial) {
        mainMaterial = makeShared<Material>();
        mainMaterial->shading = mainShader;
    }
    const float aspect = camera ? camera->aspect() : 1;
    // Dividing the rows by the aspect keeps blocks square: 128 across at 16:9 gives 128 / 1.778 =
    // 72 down, and a block size of 1/128 by 1/72 of the picture. Without a camera the aspect
    // counts as 1.
    mainMaterial->setColor(blockCountName, {BlockCount, BlockCount / aspect, 0, 0});
    mainMaterial->setColor(blockSizeName, {1 / BlockCount, aspect / BlockCount, 0, 0});
    if (useEffectColor) mainMaterial->setColor(colorName, effectColor);
    // Its one colour multiplies the blocks, whatever the property is called.
    return ScreenEffect::of(*mainMaterial, {.color = colorName, .tint = {}, .blockCount = blockCountName});
}

}  // namespace Velmora
