#include "game/shooter/Vehicle/VehicleHealthBar.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"
#include "game/UI/ProgressBar.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

void VehicleHealthBar::onStart() {
    if (PlayerBehaviour::instance) player = PlayerBehaviour::instance->transform();
    if (const Ref<Camera> camera = Camera::main()) cameraTransform = camera->transform();
    startScale = holder->localScale();
    endScale = startScale * scaleFactor;
}

void VehicleHealthBar::onUpdate() {
    if (!player) return;

    const bool isOnFoot = player->object().active();
    holder->object().setActive(isOnFoot);
    if (progressBarHP) progressBarHP->object().setActive(!isOnFoot);
    if (const Ref<Transform> viewer = isOnFoot ? player : cameraTransform)
        holder->setForward((viewer->position() - holder->position()).withY(0));
    holder->setLocalScale(isOnFoot ? startScale : endScale);
}

void VehicleHealthBar::UpdateHP(float hp) {
    // A car may be made tougher than the hundred points of a crate; full, it still shows a full bar.
    const Ref<ObjectHealth> health = getComponentInParent<ObjectHealth>();
    const float whole = health ? health->FullHealth() : fullHealth;
    fillImage->setFill(hp / whole);
    if (progressBarHP) progressBarHP->Set(hp / whole, 1);
    // It burns on through the moment between its last hit point and the blast.
    if (burning) burning->setActive(hp <= whole * burningHealth / 100);
}

}  // namespace Brackwater
