#pragma once

#include "framework/Framework.h"

namespace Velmora {

class abilityInfo;
class projectileSystem;

/// On a live grenade: a character that comes near gets one extra grenade for its throw ability, and it is this very
/// grenade, so the character can pick it up and throw it back. The scene binds the three operations to the grenade's
/// reach trigger and to the throw.
class addGrenadeToThrowAwayFromCharacter : public engine::Component {
public:
    bool checkGrenadeOnCharacterEnabled = true;
    std::string throwGrenadeAbilityName = "Throw Grenade";
    std::string messagePanelName = "Return Grenade";  ///< HUD message shown while the grenade is offered.
    bool setThrowGrenadeAbilityAutomatically = true;  ///< Selects the throw ability on offering.
    Ref<projectileSystem> mainProjectileSystem;  ///< The grenade's projectile.
    Ref<SceneObject> currentPlayer;
    bool confirmThrowGrenadeActive = false;

    void addGrenadeToCharacterSystem(Ref<SceneObject> character);
    void removeGrenadeToCharacterSystem();
    void confirmThrowAwayGrenade();

private:
    /// The throw ability of the character, when its whole chain is there.
    Ref<abilityInfo> throwGrenadeAbility(Ref<SceneObject> character);
};

}  // namespace Velmora
