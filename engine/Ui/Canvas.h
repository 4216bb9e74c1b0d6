#pragma once

#include <optional>

#include "engine/Scene/Component.h"

namespace engine {

class Camera;

enum class CanvasMode {
    Overlay,  ///< Over everything. A world position is a screen pixel.
    Camera,  ///< Fills a camera's view, at a distance from it.
    World,  ///< A flat thing in the scene, as large as its `Widget` and its scale make it.
};

/// The root of a tree of widgets, which are drawn parents first and in the order of siblings. Disabling it hides them.
/// A canvas below another one only does that: it is drawn as a part of the outer one.
class Canvas : public Component {
public:
    CanvasMode mode = CanvasMode::Overlay;
    int sortOrder = 0;  ///< Higher lies on top and gets the pointer first.
    /// A screen canvas is scaled so that this much always fits; other shapes of screen add room. Zero for pixels.
    Vec2 referenceSize{1280, 720};
    Ref<Camera> camera;  ///< The main one when unset.
    float planeDistance = 1;  ///< Metres from the camera, in camera mode.
    bool facesCamera = false;  ///< A world canvas is drawn parallel to the screen, whatever its rotation.
    float drawDistance = infinity;  ///< Metres beyond which a world canvas is not drawn.
    bool pointableInWorld = false;  ///< Without this, pointers pass through a world canvas.
    /// A world canvas that floats over the scene, such as a name over a head: it keeps out of the screen's widgets and
    /// of nearer such labels, and fades out towards its draw distance. See `LabelPlacement`.
    bool keepsClear = false;
    /// The least part of the screen's height that such a label takes, however far it is: farther, it is grown to this,
    /// so that a name far off still reads. Zero leaves it at its size.
    float smallestPart = 0;
    /// The most of the screen's height that such a label takes, however near it is: nearer, it is shrunk to this, so
    /// that a name does not grow over the view as its owner comes to the camera. Zero leaves it to the standard most.
    /// One that faces the camera and does not keep clear, such as a grenade's fuse dial, is shrunk about its position
    /// only where this is set.
    float largestPart = 0;
    /// Such a label shows though it stands nearer the camera than a keep-out that hides nearer ones, as the name and
    /// the bar over a foe who fights the player at his side, a step nearer the camera than he stands.
    bool showsNearer = false;
    /// A world canvas is drawn over what stands in front of it, nearer ones over farther ones, as names over the heads
    /// of a crowd are, which the heads in front would otherwise cut into.
    bool onTop = false;

    /// The outermost canvas at or above `node`.
    static Ref<Canvas> of(const SceneNode& node);

    /// The enabled ones, oldest first. For walks that call nobody.
    static const List<Ref<Canvas>>& active();

    /// How opaque the main camera shows one that keeps clear, in this frame: 0 while it gives way to a nearer one.
    /// While a screen covers the play, 0 for every world canvas that floats over the scene (see `LabelPlacement`).
    /// Otherwise 1 for those that are left alone.
    float shownAlpha() const;
    /// The screen pixel at which the main camera shows its origin in this frame, after it was moved clear.
    Vec2 shownScreenPoint() const;
    /// How many pixels high the main camera shows a world canvas in this frame, after it was shrunk or grown.
    float shownHeight() const;
    /// Screen pixels for each unit of a screen canvas.
    float scaleFactor() const;
    /// Unset for an overlay, and when there is no camera; a camera canvas is then an overlay.
    Ref<Camera> viewingCamera() const;
    /// The ray into the canvas's world through a screen pixel.
    std::optional<Ray> rayThrough(Vec2 pixel) const;
    Vec2 worldToScreen(Vec3 point) const;
    bool isOutermost() const;
    bool isOverlay() const { return mode != CanvasMode::World && !viewingCamera(); }
    /// From the canvas's space to the world, as `viewer` sees it.
    Affine placementFor(const Camera* viewer) const;

    /// Follows the screen and the camera. Runs by itself before the pointer is read and before drawing.
    void fitScreen();
    int executionOrder() const override { return -1000; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Vec2 viewSize() const;
};

}  // namespace engine
