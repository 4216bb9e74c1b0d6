#include "game/shooter/Health/FirstAidKit.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

void FirstAidKit::onTriggerEnter(Collider& visitor) {
    heal(visitor);
}

void FirstAidKit::onTriggerStay(Collider& visitor) {
    // A player who walked in healthy and is hurt there takes it without stepping out and in again.
    heal(visitor);
}

void FirstAidKit::heal(Collider& visitor) {
    const Ref<PlayerBehaviour> player = visitor.getComponent<PlayerBehaviour>();
    if (isUsed || !player || player->GetCurrentHP() >= player->GetMaxHP()) return;

    isUsed = true;
    player->IncreaseHP(health);
    if (vfxObj) leaveEffect();
    destroy(object());
}

void FirstAidKit::leaveEffect() {
    vfxObj->transform().setParent(transform().parent());
    vfxObj->setActive(true);
    destroy(vfxObj, timeLifeVFX);
    if (const Ref<AudioSource> sound = vfxObj->getComponent<AudioSource>()) sound->play();
}

}  // namespace Brackwater
