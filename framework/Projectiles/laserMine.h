#pragma once

#include "framework/Projectiles/projectileSystem.h"

namespace Velmora {

/// A shot that sticks where it lands and stays armed until its laser has been crossed a number of times, or for a
/// while. The scene binds the crossings of the mine's laser to `increaseNumberOfContacts`.
class laserMine : public projectileSystem {
public:
    // Settings.
    bool disableByTime = false;  ///< Shuts down `timeToDisable` after it sticks instead of by crossings.
    float timeToDisable = 0;  ///< Seconds.
    bool infiniteEnergy = false;  ///< Crossings never shut it down.
    int numberOfContactsToDisable = 0;

    // Run-time state.
    int currentNumberOfContacts = 0;

    /// The hit handler.
    void checkObjectDetected(Ref<engine::Collider> collider);
    /// One crossing of the mine's laser.
    void increaseNumberOfContacts();
    void resetProjectile() override;
};

}  // namespace Velmora
