#pragma once

#include <functional>

#include <filesystem>
#include <optional>

#include "engine/Scene/Vocabulary.h"

namespace engine {

class Camera;
class Image;
class RenderTexture;
struct ScreenEffect;

/// What the last picture took: all cameras, shadows and overlays.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;  ///< Handed to the device.
    int shadowTriangles = 0;  ///< Those of them that went into shadow maps.
    int renderers = 0;  ///< That passed the culling.
};

enum class Quality {
    Low,  ///< For a software rasteriser: short shadows, smoothed edges, small things dropped early.
    High,  ///< Long, soft shadows and multisampling.
};

/// The picture as a whole. With a window one is drawn every frame. Without one nothing is drawn, and no graphics device
/// is opened, until somebody asks; those who do get an `Error` if there is no OpenGL ES 3.0.
namespace Graphics {

/// Draws the scene as it is now, at the size in `options()`. A software rasteriser may still be filling the picture
/// when this returns, while the next frame is played; reading the picture waits for it, as does `waitUntilDrawn`.
void drawFrame();
/// Waits until everything drawn so far is done.
void waitUntilDrawn();
/// Draws the scene as it is now and answers the picture.
Shared<Image> screenshot();
/// The same, to a PNG file.
void saveScreenshot(const std::filesystem::path& file);
/// Draws one camera into its target. Throws when it has none.
void drawToTarget(Camera& camera);
/// A full-screen pass: copies `source` over the whole of `destination` through `effect`.
void blit(const RenderTexture& source, RenderTexture& destination, const ScreenEffect& effect);
const FrameStatistics& statistics();

Quality quality();
/// Nothing lets the device decide, as at the start.
void setQuality(std::optional<Quality> quality);
/// The quality as an options menu counts its levels: 0 is `Low`, 1 `High`.
int qualityLevel();
/// A level past either end takes the nearest one.
void setQualityLevel(int level);
constexpr int qualityLevelCount = 2;

/// Samples of each pixel of the scene: 0 or 1 draws without multisampling, and smooths the edges afterwards. The
/// quality decides until one is chosen; the device may allow fewer than asked for.
int antiAliasingSamples();
/// Nothing gives the choice back to the quality.
void setAntiAliasingSamples(std::optional<int> samples);

bool hasDevice();
/// What the driver calls itself.
std::string deviceName();

/// For the window: adopts the context that is current, or lets go of it before it is destroyed.
void attachToCurrentContext();
void detachFromContext();
/// For the window: draws the scene into the context's own framebuffer, and calls `show` to put a picture on the
/// screen. A software rasteriser fills a picture only once it is handed over, and showing it waits until it is
/// filled: so there `show` puts up the picture of the frame before, just before this one is drawn over it, and the
/// rasteriser fills each picture while the next frame is played. The screen then lags a frame behind.
void drawToWindow(const std::function<void()>& show);

}  // namespace Graphics

}  // namespace engine
