#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Cuts off the limbs that touch its trigger.
class dismemberZone : public engine::Component {
public:
    bool everyFrame = false;  ///< Cuts for as long as they touch, instead of when they enter.
    bool destroy = false;  ///< The zone's object goes after `destroyAfter` game seconds.
    float destroyAfter = 0;

protected:
    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
};

}  // namespace Brackwater
