#pragma once

#include "game/Game.h"

namespace Brackwater {

/// The bar above an NPC's head, turned to the player. It is full from 100 hit points up.
class ZombieHealthBar : public engine::Component {
public:
    Ref<Transform> holder;
    Ref<engine::Picture> fillImage;

    Ref<Transform> Holder() const { return holder; }
    void UpdateHP();
    void show(bool shown);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void OnDied() { show(false); }

    Ref<ZombieBehaviour> zombie;
    Ref<Transform> player;
};

}  // namespace Brackwater
