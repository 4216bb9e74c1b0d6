/*
 * Eases a blur panel's size and alpha towards their targets over several frames, and moves a fade
 * image's alpha between 0 and 1. The blur is a coroutine started afresh on each change of state,
 * with its progress held in the material and the image. The fade has no coroutine: the activate
 * methods set its start, direction and target, and it advances only when runFade is called.
 */
#include <cmath>

#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"
#include "framework/Menu/menuPause.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr const char* blurSizeProperty = "_Size";
constexpr float alphaUnits = 255;  ///< The blur's alpha settings count in bytes.

float moveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}
}  // namespace

// The blur behind menus

void menuPause::changeBlurUIPanelValue(bool state, Ref<Transform> blurUIParent, bool useBlurUIPanel) {
    if (!blurPanelEnabled || ignoreBlurPanelActive || !useBlurUIPanel || !blurUIPanel || !blurUIPanelParent) return;

    if (!state) {
        // On closing, the panel goes back to its own parent before the fade-out starts, so the
        // rest of the blur plays there and not under the menu.
        blurUIPanel->transform().setParent(blurUIPanelParent);
    } else if (blurUIParent) {
        // First among the menu's children, so that it is drawn behind the menu's content.
        blurUIPanel->transform().setParent(blurUIParent);
        blurUIPanel->transform().setSiblingIndex(0);
    }
    Component::restart(blurCoroutine, blurRoutine(state));
}

void menuPause::resetPauseMenuBlurPanel() {
    changeBlurUIPanelValue(true, pauseMenuParent, true);
}

Routine menuPause::blurRoutine(bool state) {
    blurUIPanelActive = state;
    if (state) blurUIPanel->setActive(true);
    const float sizeTarget = state ? blurUIPanelValue : 0;
    const float alphaTarget = state ? blurUIPanelAlphaValue : 0;

    // Starting from the values now on screen lets a blur reversed halfway turn back without a
    // jump.
    float size = blurUIPanelMaterial ? blurUIPanelMaterial->getNumber(blurSizeProperty) : 0;
    float alphaValue = blurUIPanelImage ? blurUIPanelImage->alpha() * alphaUnits : 0;
    const auto apply = [&] {
        if (blurUIPanelMaterial) blurUIPanelMaterial->setNumber(blurSizeProperty, size);
        if (blurUIPanelImage) blurUIPanelImage->setAlpha(alphaValue / alphaUnits);
    };

    if (Time::scale() <= 0) {
        // Paused by the time scale: nothing would move, so the values jump.
        size = sizeTarget;
        alphaValue = alphaTarget;
        apply();
    }
    while (size != sizeTarget || alphaValue != alphaTarget) {
        const float frameTime = getDeltaTime();
        size = moveTowards(size, sizeTarget, frameTime * blurUIPanelSpeed);
        alphaValue = moveTowards(alphaValue, alphaTarget, frameTime * blurUIPanelAlphaSpeed);
        apply();
        if (size == sizeTarget && alphaValue == alphaTarget) break;
        co_await nextFrame();
    }

    if (!state) {
        if (blurUIPanelMaterial) blurUIPanelMaterial->setNumber(blurSizeProperty, 0);
        if (blurUIPanel) blurUIPanel->setActive(false);
    }
}

void menuPause::onDisable() {
    // The size is stored in the material, so it would keep its last value if the component went
    // away in mid-blur.
    if (blurUIPanelActive && blurUIPanelMaterial) blurUIPanelMaterial->setNumber(blurSizeProperty, 0);
}

// The fade image

void menuPause::setFadeImage(float value, bool enabled) {
    alpha.a = value;
    if (!blackBottomImage) return;
    blackBottomImage->setEnabled(enabled);
    applyFadeColour();
}

void menuPause::applyFadeColour() {
    if (blackBottomImage) blackBottomImage->setColor(alpha);
}

void menuPause::runFade() {
    if (!fadeScreenActive) return;
    // The speed acts as a duration: with a value of 2, a frame of 0.02 moves the alpha by 0.01, so
    // a full fade adds up to 2 units of frame time.
    alpha.a += getDeltaTime() / fadeScreenSpeed * fadeScreenDirection;
    applyFadeColour();
    if ((fadeScreenTarget == 0 && alpha.a <= 0) || (fadeScreenTarget == 1 && alpha.a >= 1)) {
        if (blackBottomImage) blackBottomImage->setEnabled(false);
        fadeScreenActive = false;
    }
}

void menuPause::activateFadePanelBackgroundIn() {
    setFadeImage(1, true);
    fadeScreenDirection = -1;
    fadeScreenTarget = 0;
    fadeScreenActive = true;
}

void menuPause::activateFadePanelBackgroundOut() {
    setFadeImage(0, true);
    fadeScreenDirection = 1;
    fadeScreenTarget = 1;
    fadeScreenActive = true;
}

}  // namespace Velmora
