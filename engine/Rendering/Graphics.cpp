/*
 * Draws whole pictures through one shared painter: into an off-screen buffer, into the window or
 * into a camera's texture. `drawScreen` is the common path of the first two; it paints the cameras
 * with textures first, then the screen, and keeps the counts. The choices of quality and samples
 * are merely stored when set, and `settings()` works them into each drawing.
 */
#include "engine/Rendering/Graphics.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/Assets/Image.h"
#include "engine/Core/Options.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Private/Device/GpuContext.h"
#include "engine/Rendering/Private/Pipeline/ScenePainter.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Scene/Scene.h"

namespace engine::Graphics {
namespace {

// The painter outlasts resets of the engine, like the context: it knows nothing of the scene, and shaders are dear.
std::unique_ptr<ScenePainter> sharedPainter;
std::unique_ptr<Framebuffer> offScreen;
std::optional<Quality> chosenQuality;
std::optional<int> chosenSamples;
FrameStatistics lastStatistics;
/// A picture in the window's framebuffer that a software rasteriser may still be filling, and that is not shown yet.
bool windowPictureWaiting = false;

const StateReset reset([] {
    chosenQuality.reset();
    chosenSamples.reset();
    lastStatistics = {};
});

// A painter that is no longer usable is replaced here, so fetch it anew for each use and do not
// keep the reference.
ScenePainter& painter() {
    if (!sharedPainter || !sharedPainter->isUsable()) sharedPainter = std::make_unique<ScenePainter>();
    return *sharedPainter;
}

QualitySettings settings() {
    GpuContext::require();
    QualitySettings chosen = QualitySettings::of(quality());
    // This changes a copy, not the quality's own settings. A choice of 4 turns multisampling on
    // with 4 samples; 0 or 1 turns it off, even where the quality would have it.
    if (chosenSamples) {
        chosen.multisampling = *chosenSamples > 1;
        chosen.multisamples = *chosenSamples;
    }
    return chosen;
}

void drawInto(const RenderTexture& target, const List<Ref<Camera>>& cameras) {
    painter().drawCameras(cameras, {target.framebuffer().name(), target.width(), target.height()}, Color::clear,
                          settings());
}

/// Takes the cameras with that target out of `cameras`.
List<Ref<Camera>> takeCamerasOf(const Shared<RenderTexture>& target, List<Ref<Camera>>& cameras) {
    List<Ref<Camera>> taken;
    const auto matches = [&](Ref<Camera> camera) { return camera->target == target; };
    // Both steps use the same test, so a camera ends up in exactly one of the two lists.
    std::ranges::copy_if(cameras, std::back_inserter(taken), matches);
    cameras.removeWhere(matches);
    return taken;
}

/// `beforeDrawingOnScreen` is called before anything is drawn into `screen`.
void drawScreen(const Destination& screen, const std::function<void()>& beforeDrawingOnScreen = {}) {
    // Cleared once for the whole picture, so that the counts copied at the end take in the texture
    // targets as well as the screen.
    painter().statistics = {};
    GpuObject::deleteDiscarded();

    List<Ref<Camera>> cameras = Camera::all();
    const List<Ref<Camera>> screenCameras = takeCamerasOf(nullptr, cameras);
    // Textures come before the screen, so that the screen's cameras find them already painted.
    // Targets A, B, A take two rounds: both cameras of A, then that of B. Each round removes at
    // least the front camera, which ends the loop.
    while (!cameras.empty()) {
        const Shared<RenderTexture> target = cameras.front()->target;
        drawInto(*target, takeCamerasOf(target, cameras));
    }
    painter().drawScreen(screenCameras, screen, Color::black, settings(), beforeDrawingOnScreen);
    lastStatistics = painter().statistics;
}

}  // namespace

void drawFrame() {
    const Framebuffer& buffer =
        Framebuffer::ensure(offScreen, options().width, options().height, Framebuffer::Layout::Color);
    drawScreen({buffer.name(), buffer.width(), buffer.height()});
    // The next frame's drawing waits for this one where it has to, and not before.
    if (settings().handsOverEarly)
        glFlush();
    else
        glFinish();
}

void waitUntilDrawn() {
    // Asking must not open a device; without one there is nothing to wait for.
    if (GpuContext::isOpen()) glFinish();
}

Shared<Image> screenshot() {
    drawFrame();
    return offScreen->read();
}

void saveScreenshot(const std::filesystem::path& file) {
    screenshot()->writePng(file);
}

// Its counts do not reach `statistics()`, since `drawScreen` alone copies them, after clearing
// what was there.
void drawToTarget(Camera& camera) {
    if (!camera.target) throw Error(fmt::format("The camera {} has no target to draw into", camera.describe()));
    GpuObject::deleteDiscarded();
    drawInto(*camera.target, {camera});
}

void blit(const RenderTexture& source, RenderTexture& destination, const ScreenEffect& effect) {
    if (&source == &destination) throw Error("A picture cannot be copied onto itself");
    GpuContext::require();
    painter().blit(source.framebuffer(), {destination.framebuffer().name(), destination.width(), destination.height()},
                   effect);
}

const FrameStatistics& statistics() {
    return lastStatistics;
}

// Without a choice the answer can change from `Low` to `High` when a device that is not a software
// one opens.
Quality quality() {
    return chosenQuality.value_or(!GpuContext::isOpen() || GpuContext::isSoftware() ? Quality::Low : Quality::High);
}

void setQuality(std::optional<Quality> quality) {
    chosenQuality = quality;
}

int qualityLevel() {
    return quality() == Quality::Low ? 0 : 1;
}

void setQualityLevel(int level) {
    setQuality(level <= 0 ? Quality::Low : Quality::High);
}

int antiAliasingSamples() {
    if (chosenSamples) return *chosenSamples;
    const QualitySettings& own = QualitySettings::of(quality());
    return own.multisampling ? own.multisamples : 0;
}

// Negative counts become 0, which is still a choice; only an empty value hands the decision back.
void setAntiAliasingSamples(std::optional<int> samples) {
    chosenSamples = samples ? std::optional(std::max(0, *samples)) : std::nullopt;
}

bool hasDevice() {
    return GpuContext::isOpen();
}

std::string deviceName() {
    GpuContext::require();
    return GpuContext::name();
}

void attachToCurrentContext() {
    GpuContext::adoptCurrent();
}

void detachFromContext() {
    // The waiting picture goes with its context. Were the mark left standing, the first drawing in
    // the next context would show a picture that was never drawn there.
    windowPictureWaiting = false;
    GpuContext::abandon();
}

void drawToWindow(const std::function<void()>& show) {
    const Destination window{0, options().width, options().height};
    if (!settings().handsOverEarly) {
        drawScreen(window);
        return show();
    }
    // The first call finds nothing waiting, so it draws without showing. The second passes `show`
    // on, which puts up picture 1 just before picture 2 is drawn over it.
    const bool earlierPictureWaiting = std::exchange(windowPictureWaiting, true);
    drawScreen(window, earlierPictureWaiting ? show : std::function<void()>());
}

}  // namespace engine::Graphics
