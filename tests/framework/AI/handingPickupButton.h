#pragma once

#include "engine/Scene/Scene.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/PickUps/weaponPickup.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora::testing {

/// Stands in for the take of a weapon pickup, behind its use button: the character that used the button gets the
/// pickup's weapon when its decision loop is searching for one, and the pickup leaves the level.
class handingPickupButton : public engine::Component {
public:
    Ref<SceneObject> user;
    int uses = 0;

    void setCurrentUser(Ref<SceneObject> character) { user = character; }
    void pickObjectByButton() {
        ++uses;
        const Ref<findObjectivesSystem> loop = user->getComponent<findObjectivesSystem>();
        if (!loop || !loop->isSearchingWeapon()) return;
        const Ref<weaponPickup> pickup = transform().parent()->getComponent<weaponPickup>();
        if (user->getComponent<playerWeaponsManager>()->pickWeapon(pickup->weaponName))
            engine::destroy(Ref(pickup->object()));
    }
};

}  // namespace Velmora::testing
