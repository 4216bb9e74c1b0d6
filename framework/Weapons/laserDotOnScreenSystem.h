#pragma once

#include "framework/Framework.h"

namespace engine {
class Camera;
class Widget;
}  // namespace engine

namespace Velmora {

class playerCamera;

/// Keeps a dot icon over a point of the world, hidden while the point is off the screen. The laser sight and the
/// simple laser ability drive it.
class laserDotOnScreenSystem : public engine::Component {
public:
    bool laserDotEnabled = true;
    Ref<SceneObject> laserDotIcon;
    Ref<engine::Widget> laserDotIconRectTransform;
    Ref<engine::Camera> mainCamera;
    Ref<playerCamera> mainPlayerCamera;

    bool laserDotActive = false;
    bool targetOnScreen = false;
    Vec3 currentIconPosition;  ///< The world point the icon stands over.
    Vec3 screenPoint;
    float screenWidth = 0;
    float screenHeight = 0;
    Vec2 iconPosition2d;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;

    /// Switching on takes the canvas from the player camera; the icon shows exactly while active.
    void setLasetDotIconActiveState(bool state);
    void updateLaserDotPosition(Vec3 point);
};

}  // namespace Velmora
