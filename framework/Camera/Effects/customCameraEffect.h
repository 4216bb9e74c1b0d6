#pragma once

#include "framework/Camera/Effects/cameraEffect.h"

namespace Velmora {

/// Copies the picture through a material of its own.
class customCameraEffect : public cameraEffect {
public:
    Shared<engine::Material> mainMaterial;

    void renderEffect(Shared<engine::RenderTexture> source, Shared<engine::RenderTexture> destination,
                      Ref<engine::Camera> camera) override;
    engine::ScreenEffect screenEffect(Ref<engine::Camera> camera) override;
};

}  // namespace Velmora
