#include "engine/Rendering/Private/Pipeline/ScenePainter.h"

#include <epoxy/gl.h>

#include "engine/Core/Guard.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Private/Pipeline/NoiseImage.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

constexpr Rect wholePicture{0, 0, 1, 1};
/// Pushes steep casters away from the sun, by this many times the depth that one of their pixels spans.
constexpr float shadowSlopeBias = 1.2f;

void enable(GLenum capability, bool on) {
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

/// `region` is in parts of the picture.
void restrictTo(Rect region, int width, int height) {
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    const int left = roundToInt(region.x * size.x);
    const int bottom = roundToInt(region.y * size.y);
    const int columns = std::max(0, roundToInt(region.max().x * size.x) - left);
    const int rows = std::max(0, roundToInt(region.max().y * size.y) - bottom);
    glViewport(left, bottom, columns, rows);
    glScissor(left, bottom, columns, rows);
}

void clear(GLbitfield buffers, Color color = Color::clear) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

/// With a `backdrop` it clears all the picture, which the camera covers, to that where it shows no colour of its own.
void clearBackground(const Camera& camera, const Color* backdrop) {
    if (camera.background == Camera::Background::KeepPictureAndDepth) return;
    const bool ownColor = camera.background == Camera::Background::Color;
    const GLbitfield color = ownColor || backdrop ? GL_COLOR_BUFFER_BIT : 0;
    // The screen has nothing behind it to show through.
    const Color background = camera.target ? camera.backgroundColor : camera.backgroundColor.withAlpha(1);
    enable(GL_SCISSOR_TEST, camera.viewport != wholePicture);
    clear(color | GL_DEPTH_BUFFER_BIT, ownColor || !backdrop ? background : *backdrop);
    glDisable(GL_SCISSOR_TEST);
}

/// Faded only up to a depth, and drawn whole beyond it.
bool isFadedNear(const Surface& surface) {
    return surface.opacity < 1 && surface.wholeBeyond > 0;
}

void applyState(const Surface& surface) {
    enable(GL_CULL_FACE, !surface.doubleSided);
    enable(GL_DEPTH_TEST, !surface.onTop);
    enable(GL_BLEND, surface.isSeeThrough());
    glDepthMask(!surface.isSeeThrough());
    if (surface.texture) surface.texture->onDevice().bind(GpuTexture::Unit::Main);
}

}  // namespace

ScenePainter::ScenePainter() {
    noise.upload(*makeNoiseImage());
    noise.bind(GpuTexture::Unit::Noise);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPolygonOffset(shadowSlopeBias, 0);
    upload({});
}

void ScenePainter::drawCameras(const List<Ref<Camera>>& cameras, const Destination& destination, Color backdrop,
                               const QualitySettings& quality) {
    if (cameras.empty()) {
        bindDestination(destination);
        return clear(GL_COLOR_BUFFER_BIT, backdrop);
    }

    const Vec2 size{static_cast<float>(destination.width), static_cast<float>(destination.height)};
    const Vec2 drawnSize = size * std::min(1.0f, std::sqrt(quality.mostPixels / (size.x * size.y)));
    SceneBuffers& buffers = cameras.front()->target ? textureBuffers : screenBuffers;
    const Framebuffer* scene = &Framebuffer::ensure(
        buffers.drawn, ceilToInt(drawnSize.x), ceilToInt(drawnSize.y),
        quality.multisampling ? Framebuffer::Layout::Multisampled : Framebuffer::Layout::ColorAndDepth,
        quality.multisamples);
    // A first camera over the whole picture clears it once, after its shadow map, instead of twice.
    const Camera& first = *cameras.front();
    const bool firstClearsAll =
        first.viewport == wholePicture && first.background != Camera::Background::KeepPictureAndDepth;
    if (!firstClearsAll) {
        scene->bind();
        clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, backdrop);
    }
    for (const Ref<Camera>& camera : cameras)
        drawCamera(*camera, *scene, quality, firstClearsAll && camera.get() == &first ? &backdrop : nullptr);

    if (quality.multisampling) {
        scene = &Framebuffer::ensure(buffers.resolved, scene->width(), scene->height(), Framebuffer::Layout::Color);
        buffers.drawn->resolveInto(*scene);
    }
    // Each copy to the screen takes the overlays' underlay along, and one of them covers the whole screen.
    if (drawingScreen && overlaysDue) prepareOverlays();
    const SoftBox* over = drawingScreen && underlay ? &*underlay : nullptr;
    underlayDrawn = over != nullptr;
    const auto hasEffect = [](const Ref<Camera>& camera) { return camera->effect != ScreenEffect(); };
    if (!cameras.find([&](const Ref<Camera>& camera) { return hasEffect(camera) && camera->viewport == wholePicture; }))
        finish(*scene, destination, wholePicture, {}, !quality.multisampling, over);
    for (const Ref<Camera>& camera : cameras)
        if (hasEffect(camera))
            finish(*scene, destination, camera->viewport, camera->effect, !quality.multisampling, over);
    if (quality.handsOverEarly) glFlush();
}

void ScenePainter::drawScreen(const List<Ref<Camera>>& cameras, const Destination& screen, Color backdrop,
                              const QualitySettings& quality, std::function<void()> beforeDrawingOnScreen) {
    overlaysDue = true;
    underlayDrawn = false;
    beforeDestination = std::move(beforeDrawingOnScreen);
    drawingScreen = true;
    drawCameras(cameras, screen, backdrop, quality);
    drawingScreen = false;
    drawOverlays(screen, quality);
}

void ScenePainter::drawCamera(const Camera& camera, const Framebuffer& target, const QualitySettings& quality,
                              const Color* backdrop) {
    const SceneView view(camera, quality);
    collect(camera, view);
    prepareTextures(queue);
    batcher.prepare(queue.items(), &view);
    upload(view.uniforms());
    if (view.shadowVolume()) {
        drawShadowMap(quality);
        // What is drawn next samples the shadow map, and may have to wait until it is filled.
        if (quality.handsOverEarly) glFlush();
        if (overlaysDue) prepareOverlays();
    }

    target.bind();
    restrictTo(camera.viewport, target.width(), target.height());
    clearBackground(camera, backdrop);
    drawBatches(batcher.solids, quality);
    if (camera.background == Camera::Background::Sky) drawSky();
    drawBatches(batcher.seeThrough, quality);
}

void ScenePainter::collect(const Camera& camera, const SceneView& view) {
    queue.begin(&view);
    for (Renderer* renderer : Renderer::active()) {
        if (!camera.cullingMask.contains(renderer->object().layer())) continue;
        const std::size_t itemsBefore = queue.items().size();
        guarded(renderer, "drawing", [&] { renderer->submit(queue); });
        statistics.renderers += queue.items().size() > itemsBefore;
    }
    DrawListSource::collectInWorld(
        camera, [&](const DrawList& list, const DrawListPlacement& placement) { queue.add(list, placement); });
}

/// Making a texture on the device can change the bound framebuffer, so that is done before any drawing.
void ScenePainter::prepareTextures(const RenderQueue& queued) {
    for (const RenderItem& item : queued.items())
        if (item.surface.texture) item.surface.texture->onDevice();
}

void ScenePainter::drawShadowMap(const QualitySettings& quality) {
    const auto layout = quality.shortShadowDepths ? Framebuffer::Layout::ShortDepth : Framebuffer::Layout::Depth;
    Framebuffer::ensure(shadowMap, quality.shadowMapSize, quality.shadowMapSize, layout).bind();
    clear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    for (const Batch& batch : batcher.shadows) {
        shaders.shadowCaster(static_cast<bool>(batch.surface.texture)).use();
        applyState(batch.surface);
        draw(batch);
        statistics.shadowTriangles += static_cast<int>(batch.indexCount / 3);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowMap->texture().bind(GpuTexture::Unit::Shadow);
}

void ScenePainter::drawSky() {
    shaders.sky().use();
    applyState({});
    glDepthMask(GL_FALSE);
    coverViewport();
}

void ScenePainter::drawBatches(const std::vector<Batch>& batches, const QualitySettings& quality) {
    // What lies beyond the depth within which a surface is faded goes down first, whole and with its depth, as a
    // solid's would, that of every such surface before the near part of any: the depth that the near faces of one lay
    // down would hide the far faces of the next, as the front wall of a room would its back wall's lining.
    for (const Batch& batch : batches) {
        const Surface& surface = batch.surface;
        if (!isFadedNear(surface)) continue;
        const Program& program = shaders.surface(surface, quality);
        program.use();
        program.set("emission", {surface.emission.r, surface.emission.g, surface.emission.b});
        if (surface.stippled) program.set("stipple", {surface.shownShare, surface.stippleSize, 0, 0});
        program.set("fade", {surface.opacity, surface.wholeBeyond, 1, 0});
        applyState(surface);
        glDepthMask(GL_TRUE);
        draw(batch);
    }
    for (const Batch& batch : batches) {
        const Surface& surface = batch.surface;
        const Program& program = shaders.surface(surface, quality);
        program.use();
        program.set("emission", {surface.emission.r, surface.emission.g, surface.emission.b});
        if (surface.stippled) program.set("stipple", {surface.shownShare, surface.stippleSize, 0, 0});
        if (surface.opacity < 1) program.set("fade", {surface.opacity, surface.wholeBeyond, 0, 0});
        applyState(surface);
        if (isFadedNear(surface)) program.set("fade", {surface.opacity, surface.wholeBeyond, 2, 0});
        if (surface.hidesItsInnerFaces()) {
            // Its depth goes first, so that its inner faces do not show: what shows through is only what lies behind.
            glDepthMask(GL_TRUE);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            draw(batch);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
        draw(batch);
        // A software rasteriser fills what is handed over while this thread goes on with the next draw call. The first
        // that samples the shadow map waits until it is filled, and the rest would otherwise be sorted into tiles
        // while the rasteriser stands idle.
        if (quality.handsOverEarly) glFlush();
    }
}

void ScenePainter::finish(const Framebuffer& scene, const Destination& destination, Rect region,
                          const ScreenEffect& effect, bool smoothEdges, const SoftBox* over) {
    // Making a texture on the device can change the bound framebuffer, so that goes first.
    const bool showsBlockPicture = effect.blocks > 0 && effect.blockPicture;
    if (showsBlockPicture) effect.blockPicture->onDevice().bind(GpuTexture::Unit::Pattern);
    bindDestination(destination);
    restrictTo(region, destination.width, destination.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    scene.texture().bind(GpuTexture::Unit::Main);

    const Program& program = shaders.finish(smoothEdges, effect != ScreenEffect(), over != nullptr);
    program.use();
    if (over) drawUnderlay(*over, program);
    program.set("region", {region.center().x, region.center().y, region.width / 2, region.height / 2});
    const Vec2 size{static_cast<float>(scene.width()), static_cast<float>(scene.height())};
    program.set("pictureSize", {size.x, size.y, 1 / size.x, 1 / size.y});
    program.set("tint", {effect.tint.r, effect.tint.g, effect.tint.b, effect.tint.a});
    program.set("multiply", {effect.color.r, effect.color.g, effect.color.b, effect.color.a});
    program.set("grading", {effect.saturation, effect.brightness, effect.vignette});
    const float aspect = (region.width * static_cast<float>(destination.width)) /
                         std::max(region.height * static_cast<float>(destination.height), 1.0f);
    const float across = std::max(effect.blocks, 0.0f);
    program.set("blocks", {across, across / aspect, 0, showsBlockPicture ? 1.0f : 0.0f});
    coverViewport();
}

/// Only sets the program's underlay: the caller draws.
void ScenePainter::drawUnderlay(const SoftBox& box, const Program& program) const {
    const Color color = box.color;
    program.set("underlayBox", {box.rect.x, box.rect.y, box.rect.max().x, box.rect.max().y});
    program.set("underlayShape", {box.radius, box.band, box.blur, 0});
    program.set("underlayColor", {color.r * color.a, color.g * color.a, color.b * color.a, color.a});
}

void ScenePainter::blit(const Framebuffer& source, const Destination& destination, const ScreenEffect& effect) {
    finish(source, destination, wholePicture, effect, false);
}

void ScenePainter::prepareOverlays() {
    overlaysDue = false;
    overlayQueue.begin(nullptr);
    underlay.reset();
    DrawListSource::collectOnScreen([&](const DrawList& list) {
        if (list.underlay()) underlay = list.underlay();
        overlayQueue.addOverlay(list);
    });
    prepareTextures(overlayQueue);
    overlays.prepare(overlayQueue.items(), nullptr);
}

void ScenePainter::drawOverlays(const Destination& destination, const QualitySettings& quality) {
    if (overlaysDue) prepareOverlays();
    const bool underlayDue = underlay && !underlayDrawn;
    if (overlayQueue.items().empty() && !underlayDue) return;

    const Vec2 size{static_cast<float>(destination.width), static_cast<float>(destination.height)};
    upload({.worldToClip = {Vec4{2 / size.x, 0, 0, -1}, Vec4{0, 2 / size.y, 0, -1}, Vec4{}, Vec4{0, 0, 0, 1}}});
    bindDestination(destination);
    restrictTo(wholePicture, destination.width, destination.height);
    if (underlayDue) {
        // No scene was copied to the screen to take it along.
        const Program& program = shaders.underlay();
        program.use();
        drawUnderlay(*underlay, program);
        applyState(Surface::sprite(nullptr, true));
        coverViewport();
    }
    drawBatches(overlays.seeThrough, quality);
}

void ScenePainter::upload(const SceneUniforms& uniforms) const {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniformBuffer.name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

void ScenePainter::bindDestination(const Destination& destination) {
    if (const std::function<void()> before = std::exchange(beforeDestination, {})) before();
    glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
}

void ScenePainter::draw(const Batch& batch) {
    batch.store->bind();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
    ++statistics.drawCalls;
    statistics.triangles += static_cast<int>(batch.indexCount / 3);
}

void ScenePainter::coverViewport() {
    glBindVertexArray(noVertices.name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++statistics.drawCalls;
    ++statistics.triangles;
}

}  // namespace engine
