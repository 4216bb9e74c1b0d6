#pragma once

#include <map>
#include <vector>

#include "game/Game.h"

namespace Brackwater {

/// A trigger that kills the player, or destroys an object with health, after a stay of some seconds. While the player
/// stands in it, the HUD tells him so and counts down the seconds that he has left.
class KillerCollider : public engine::Component {
public:
    int _deathTimerInSeconds = 0;
    std::string cause = "a deadly place";  ///< How the screen after a death ends "Killed by ...".
    std::string warning = "Deadly! Step out";  ///< Shown to the player while he stands in it.

    /// Game seconds before the zone that is nearest to killing the player does so; infinite while he is in none.
    static float PlayerSecondsLeft();
    /// What that zone warns him of: its `warning`, or empty while he is in none.
    static std::string PlayerWarning();

protected:
    void onTriggerEnter(engine::Collider& visitor) override;
    void onTriggerExit(engine::Collider& visitor) override;

private:
    struct Stay {
        RoutineHandle timer;
        double end = 0;  ///< Game seconds at which it kills.
        bool isPlayer = false;
    };

    Routine killLater(Ref<engine::Collider> occupant, double end);
    /// Game seconds before it kills the player; infinite while he is not in it.
    float playerSecondsLeft() const;
    static Ref<KillerCollider> nearestToKillingPlayer();

    std::map<Ref<engine::Collider>, Stay> stays;  ///< One for each occupant.
    /// The zones that the player has entered. Entries go unset with their zones.
    static inline std::vector<Ref<KillerCollider>> playerZones;
};

}  // namespace Brackwater
