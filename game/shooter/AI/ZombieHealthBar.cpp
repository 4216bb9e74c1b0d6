#include "game/shooter/AI/ZombieHealthBar.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {
constexpr float fullHp = 100;
}  // namespace

void ZombieHealthBar::onStart() {
    if (const Ref<PlayerBehaviour> played = PlayerBehaviour::GetInstance()) player = played->transform();

    zombie = getComponent<ZombieBehaviour>();
    zombie->onHpChanged.subscribe(this, &ZombieHealthBar::UpdateHP);
    zombie->OnDiedEvent.subscribe(this, &ZombieHealthBar::OnDied);
    UpdateHP();
}

void ZombieHealthBar::UpdateHP() {
    if (fillImage) fillImage->setFill(zombie->Hp() / fullHp);
}

void ZombieHealthBar::show(bool shown) {
    if (holder) holder->object().setActive(shown);
}

void ZombieHealthBar::onUpdate() {
    if (!player || !holder) return;

    // The holder's place, from its parent with the same sums as its own pose: working out that pose would write it
    // only for the turn to make it stale again.
    const Transform* above = holder->parentView();
    const Vec3 place = above ? above->pointToWorld(holder->localPosition()) : holder->localPosition();
    const Vec3 way = player->position() - place;
    holder->setForward({way.x, 0, way.z});
}

}  // namespace Brackwater
