#pragma once

#include "framework/Menu/customActionOpenMenuSystem.h"

namespace Velmora {

/// Opens the attachment editor of the weapon that the player carries, from a level's menu opener.
class customActionOpenMenuWeaponAttachment : public customActionOpenMenuSystem {
public:
    void openOrCloseMenu(bool state, Ref<SceneObject> currentPlayer) override;
};

}  // namespace Velmora
