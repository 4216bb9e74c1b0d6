#pragma once

#include "game/Game.h"

namespace Quillmark {

class WeaponDialogPanel;

/// Put it on the player, so that weapon pick-ups find the dialog.
class WeaponDialog : public engine::Component {
public:
    Ref<Quillmark::WeaponDialogPanel> weaponDialogPanel;

    Ref<Quillmark::WeaponDialogPanel> WeaponDialogPanel() const { return weaponDialogPanel; }
};

}  // namespace Quillmark
