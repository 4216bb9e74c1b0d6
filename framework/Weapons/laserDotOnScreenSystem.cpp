/*
 * Projects a world point through the camera each time it is updated and moves an icon to the
 * result. Switching on must come first, since it records the canvas mode and size and, if none is
 * set, the camera; without a camera no projection is made. `laserDotActive` holds what the caller
 * wants, while leaving the screen hides only the icon, so it can come back unasked.
 */
#include "framework/Weapons/laserDotOnScreenSystem.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Widget.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

void laserDotOnScreenSystem::setLasetDotIconActiveState(bool state) {
    if (!laserDotEnabled) return;
    laserDotActive = state;
    if (state && mainPlayerCamera) {
        mainCanvasSizeDelta = mainPlayerCamera->getMainCanvasSizeDelta();
        halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
        usingScreenSpaceCamera = mainPlayerCamera->isUsingScreenSpaceCamera();
        if (!mainCamera) mainCamera = mainPlayerCamera->getMainCamera();
    }
    if (laserDotIcon) laserDotIcon->setActive(state);
}

void laserDotOnScreenSystem::updateLaserDotPosition(Vec3 point) {
    currentIconPosition = point;
    const Vec2 screen = VLM_Utils::getScreenResolution();
    screenWidth = screen.x;
    screenHeight = screen.y;
    if (!mainCamera) return;

    if (usingScreenSpaceCamera) {
        screenPoint = mainCamera->worldToViewport(point);
        // Viewport coordinates run from 0 to 1. The depth test rejects points behind the camera,
        // which can still project inside that range.
        targetOnScreen =
            screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < 1 && screenPoint.y > 0 && screenPoint.y < 1;
    } else {
        screenPoint = mainCamera->worldToScreen(point);
        targetOnScreen = screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < screenWidth && screenPoint.y > 0 &&
                         screenPoint.y < screenHeight;
    }

    if (targetOnScreen) {
        if (laserDotIconRectTransform) {
            if (usingScreenSpaceCamera) {
                // Offsets count from the canvas centre: on a 1920 by 1080 canvas, viewport (0.75,
                // 0.5) gives (1440, 540) minus (960, 540), so (480, 0).
                iconPosition2d = Vec2{screenPoint.x * mainCanvasSizeDelta.x, screenPoint.y * mainCanvasSizeDelta.y} -
                                 halfMainCanvasSizeDelta;
                laserDotIconRectTransform->setOffset(iconPosition2d);
            } else {
                laserDotIconRectTransform->transform().setPosition({screenPoint.x, screenPoint.y, 0});
            }
        }
        if (laserDotActive && laserDotIcon && !laserDotIcon->active()) laserDotIcon->setActive(true);
    } else if (laserDotActive && laserDotIcon && laserDotIcon->active()) {
        laserDotIcon->setActive(false);
    }
}

}  // namespace Velmora
