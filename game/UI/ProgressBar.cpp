/*
 * Turns a value and its maximum into an image fill and an optional text, and animates the caption
 * and icon when the caption changes. All fill changes go through `GetPercent`, which applies the
 * inversion and the full-bar rule, so text, image and `Progress` agree.
 */
#include "game/UI/ProgressBar.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"

using namespace engine;

namespace Quillmark {

void ProgressBar::onStart() {
    // A pulse that began before the start has already changed the scale, and will end at one.
    if (infoText && _startScaleText == Vec3::zero) _startScaleText = infoText->transform().localScale();
    // Brings the flag in line with the object's real state, which may differ from the default of
    // true.
    SetIsVisible(object().active());
}

void ProgressBar::Set(float val, float max) {
    // The text shows the fill, not the raw share: 25 of 100 reads 75 on an inverted bar.
    Set(toText(roundToInt(GetPercent(val, max) * 100)) + prefix, val, max);
}

void ProgressBar::Set(const std::string& text, float val, float max) {
    progress = GetPercent(val, max);
    if (percentText) percentText->text = text;
}

float ProgressBar::GetPercent(float val, float max) {
    // A maximum of 0 or less counts as an empty share, which avoids the division; an inverted bar
    // is then full.
    const float part = max > 0 ? clamp(val, 0, max) / max : 0;
    float shown = isInvert ? 1 - part : part;
    // Comes after the inversion, so on an inverted bar it is the value 0 that is shown as empty.
    if (shown >= 1 && isFullClear) shown = 0;
    image->setFill(shown);
    return shown;
}

std::string ProgressBar::InfoText() const {
    return infoText ? infoText->text : "";
}

void ProgressBar::SetInfoText(const std::string& text) {
    if (!infoText) return;
    infoText->text = text;
    // A caption set before `onStart` has no recorded scale yet; pulsing back to zero would make
    // the text vanish.
    if (_startScaleText == Vec3::zero) _startScaleText = Vec3::one;
    ShakeAnim(false);
    ChangeScale(infoText, _startScaleText);
}

void ProgressBar::ChangeScale(Ref<Label> text, Vec3 startScale) {
    Transform& pulsed = text->transform();
    Tween(this)
        .then(scaleTo(pulsed, startScale * Multiplier, Duration))
        .then(scaleTo(pulsed, startScale, Duration))
        .realTime();
}

void ProgressBar::ShakeAnim(bool isLoop) {
    // The last shake is brought to its end first, since the new jump takes the icon's current
    // position as its landing point.
    shaking.complete();
    if (!_imageIcon) return;

    Transform& icon = _imageIcon->transform();
    icon.setLocalRotation(Quat::identity);
    shaking = Tween(this)
                  .then(shakeRotation(icon, ShakeDuration, {ShakeStrength}))
                  .with(jumpLocallyTo(icon, icon.localPosition(), ShakeJumpPower, NumJumps, JumpDuration));
    if (isLoop) shaking.wait(ShakeInterval).loops(Tween::forever);
}

void ProgressBar::SetIsVisible(bool visible) {
    isVisible = visible;
    object().setActive(visible);
}

}  // namespace Quillmark
