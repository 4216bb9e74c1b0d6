#pragma once

#include "engine/Rendering/Private/Pipeline/QualitySettings.h"
#include "engine/Rendering/Private/Pipeline/ViewVolume.h"

namespace engine {

class Environment;
class Light;

/// All that the shaders know about a view: their block "Scene", member for member.
struct SceneUniforms {
    static constexpr int lampSlots = 4;

    ViewVolume::Matrix worldToClip;
    ViewVolume::Matrix worldToShadow;
    Vec4 eye;  ///< w: game time.
    Vec4 viewRight;  ///< These three span the picture at a depth of 1.
    Vec4 viewUp;
    Vec4 viewForward;
    Vec4 fogPlane;  ///< Gives the fog's density at a point, before clamping.
    Vec4 toSun;  ///< w: metres that a pixel of the shadow map spans.
    Vec4 sunColor;  ///< w: shadow strength.
    Vec4 ambientSky;
    Vec4 ambientGround;
    Vec4 skyColor;  ///< w: how far the clouds have drifted.
    Vec4 horizonColor;
    Vec4 cloudColor;  ///< w: cloudiness.
    std::array<Vec4, lampSlots> lampPosition;  ///< w: 1 / range squared.
    std::array<Vec4, lampSlots> lampColor;
    std::array<Vec4, lampSlots> lampCone;  ///< Gives the part of the light that goes in a direction, before clamping.
};

/// One camera's look at the scene, with the light that matters to it.
class SceneView {
public:
    SceneView(const Camera& camera, const QualitySettings& quality);

    const QualitySettings& quality() const { return settings; }
    const ViewVolume& volume() const { return cameraVolume; }
    /// Nothing when the sun casts no shadows.
    const std::optional<ViewVolume>& shadowVolume() const { return sunVolume; }

    bool isLamplit(const Bounds& bounds) const;
    /// Whether the shadow of something there may fall into view.
    bool seesShadowOf(const Bounds& bounds) const;
    SceneUniforms uniforms() const;

private:
    void chooseLights(LayerMask layers);
    ViewVolume fitShadowVolume() const;
    float shadowPixelSize() const;
    void describeLights(SceneUniforms& uniforms) const;

    const QualitySettings& settings;
    const Environment* environment;
    ViewVolume cameraVolume;
    std::optional<ViewVolume> sunVolume;
    const Light* sun = nullptr;
    std::vector<const Light*> lamps;
};

}  // namespace engine
