#pragma once

#include "game/Game.h"

namespace Brackwater {

/// A trigger that heals a wounded player once.
class FirstAidKit : public engine::Component {
public:
    static constexpr float timeLifeVFX = 2.5f;  ///< Seconds.

    float health = 100;  ///< Hit points that it gives.
    Ref<SceneObject> vfxObj;  ///< Left behind and shown when the kit is taken. Its audio source, if any, plays.

protected:
    void onTriggerEnter(engine::Collider& visitor) override;
    void onTriggerStay(engine::Collider& visitor) override;

private:
    void heal(engine::Collider& visitor);
    void leaveEffect();

    bool isUsed = false;
};

}  // namespace Brackwater
