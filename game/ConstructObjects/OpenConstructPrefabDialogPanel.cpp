#include "game/ConstructObjects/OpenConstructPrefabDialogPanel.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RawPicture.h"
#include "game/Utils/Pool/ObjectPool.h"

using namespace engine;

namespace Quillmark {

namespace {

constexpr float riseTime = 0.6f;
constexpr float flightTime = 0.2f;
constexpr float flightBulge = 150;  ///< Pixels to the right of the straight way.
constexpr float shakeTime = 0.5f;
constexpr float shakeStrength = 8;
constexpr float jumpHeight = 1.3f;
constexpr float jumpTime = 0.7f;
constexpr float effectLife = 2;

}  // namespace

void OpenConstructPrefabDialogPanel::SetAction(std::function<void()> action) {
    if (!action) return;

    // A discovery that follows hard on another starts from the dialog's own place, and gets its full time.
    cancelCalls("Hide");
    animation.complete();

    _action = action;
    Animate();
    action();
    callLater("Hide", timeShow);
}

void OpenConstructPrefabDialogPanel::SetImage(Shared<Texture> texture) {
    rawImage->texture = texture;
}

void OpenConstructPrefabDialogPanel::SetText(const std::string& text) {
    dialogText->text = fmt::format("{}\n{}!", DIALOG, text);
}

void OpenConstructPrefabDialogPanel::Hide() {
    animation.complete();
    HideAnimate();
}

void OpenConstructPrefabDialogPanel::Animate() {
    object().setActive(true);
    const Vec3 home = transform().position();
    transform().setLocalScale(Vec3::zero);
    transform().setPosition({home.x, 0, 0});
    animation = Tween(this)
                    .then(moveTo(transform(), home.withZ(0), riseTime, Ease::OutCubic))
                    .with(scaleTo(transform(), Vec3::one, riseTime, Ease::OutCubic))
                    .realTime();
}

void OpenConstructPrefabDialogPanel::HideAnimate() {
    transform().setLocalScale(Vec3::one);
    const Vec3 home = transform().position();
    const Vec3 goal = _target->position();
    animation = Tween(this)
                    .then(moveAlong(transform(), {(home + goal) / 2 + Vec3::right * flightBulge, goal}, flightTime))
                    .with(scaleTo(transform(), Vec3::zero, flightTime, Ease::OutCubic))
                    .call([this] { SpawnEffect(); })
                    .then(shakeRotation(_target, shakeTime, {shakeStrength}))
                    .with(jumpLocallyTo(_target, _target->localPosition(), jumpHeight, 1, jumpTime))
                    .onComplete([this, home] {
                        object().setActive(false);
                        transform().setPosition(home);
                    })
                    .realTime();
}

void OpenConstructPrefabDialogPanel::SpawnEffect() {
    const Ref<SceneObject> effect = _pool->Get(_particleEffect, _targetEffect);
    effect->transform().setPosition(_targetEffect->position());
    effect->setActive(true);
    _pool->releaseLater(effect, effectLife);
}

}  // namespace Quillmark
