#pragma once

#include <map>

#include "game/Game.h"

namespace Brackwater {

/// A trigger that kills the player, or destroys an object with health, after a stay of some seconds.
class KillerCollider : public engine::Component {
public:
    int _deathTimerInSeconds = 0;
    std::string cause = "a deadly place";  ///< How the screen after a death ends "Killed by ...".

protected:
    void onTriggerEnter(engine::Collider& visitor) override;
    void onTriggerExit(engine::Collider& visitor) override;

private:
    Routine killLater(Ref<engine::Collider> occupant);

    std::map<Ref<engine::Collider>, RoutineHandle> timers;  ///< One for each occupant.
};

}  // namespace Brackwater
