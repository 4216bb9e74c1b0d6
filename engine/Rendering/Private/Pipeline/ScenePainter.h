#pragma once

#include "engine/Rendering/Private/Device/Framebuffer.h"
#include "engine/Rendering/Private/Pipeline/Batcher.h"
#include "engine/Rendering/Private/Pipeline/Shaders.h"

namespace engine {

struct ScreenEffect;

/// A framebuffer by its name, which is 0 for that of the window.
struct Destination {
    unsigned framebuffer = 0;
    int width = 1;
    int height = 1;
};

/// Issues all draw calls. It holds what lives as long as the context: programs, buffers and the shadow map.
class ScenePainter {
public:
    FrameStatistics statistics;

    ScenePainter();

    bool isUsable() const { return uniformBuffer.isUsable(); }
    /// Draws the cameras in this order, over `backdrop`.
    void drawCameras(const List<Ref<Camera>>& cameras, const Destination& destination, Color backdrop,
                     const QualitySettings& quality);
    /// The same, and then the overlays on top. `beforeDrawingOnScreen` is called before anything is drawn into
    /// `screen`.
    void drawScreen(const List<Ref<Camera>>& cameras, const Destination& screen, Color backdrop,
                    const QualitySettings& quality, std::function<void()> beforeDrawingOnScreen = {});
    /// Copies a picture over the whole destination through an effect.
    void blit(const Framebuffer& source, const Destination& destination, const ScreenEffect& effect);

private:
    /// What the scene is drawn into on its way to a destination of one size.
    struct SceneBuffers {
        std::unique_ptr<Framebuffer> drawn;
        std::unique_ptr<Framebuffer> resolved;
    };

    /// With a `backdrop` the camera clears all the picture first.
    void drawCamera(const Camera& camera, const Framebuffer& target, const QualitySettings& quality,
                    const Color* backdrop);
    /// Sorts what the overlay canvases show into `overlays`.
    void prepareOverlays();
    void drawOverlays(const Destination& destination, const QualitySettings& quality);
    void collect(const Camera& camera, const SceneView& view);
    void drawShadowMap(const QualitySettings& quality);
    void drawSky();
    void drawBatches(const std::vector<Batch>& batches, const QualitySettings& quality);
    /// `over` lies over the scene, as the underlay of the overlays.
    void finish(const Framebuffer& scene, const Destination& destination, Rect region, const ScreenEffect& effect,
                bool smoothEdges, const SoftBox* over = nullptr);
    void drawUnderlay(const SoftBox& box, const Program& program) const;
    void upload(const SceneUniforms& uniforms) const;
    void bindDestination(const Destination& destination);
    static void prepareTextures(const RenderQueue& queued);
    void draw(const Batch& batch);
    void coverViewport();

    Shaders shaders;
    RenderQueue queue;
    Batcher batcher;
    /// The overlays have their own, so that they can be sorted while the scene is still being drawn.
    RenderQueue overlayQueue;
    Batcher overlays;
    bool overlaysDue = false;
    /// The scene is on its way to the screen, where the overlays go over it.
    bool drawingScreen = false;
    std::optional<SoftBox> underlay;
    /// It went over the scene as that was copied to the screen.
    bool underlayDrawn = false;
    std::function<void()> beforeDestination;
    GpuObject uniformBuffer{GpuObject::Kind::Buffer};
    GpuObject noVertices{GpuObject::Kind::VertexArray};
    GpuTexture noise;
    std::unique_ptr<Framebuffer> shadowMap;
    SceneBuffers screenBuffers;
    SceneBuffers textureBuffers;
};

}  // namespace engine
