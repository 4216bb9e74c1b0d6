#pragma once

#include "framework/Framework.h"

namespace engine {
class Label;
class RawPicture;
class Texture;
}  // namespace engine

namespace Velmora {

class playerWeaponSystem;

/// One slot of the weapon wheel and the weapon it shows.
struct weaponSlotInfo {
    std::string Name;  ///< The weapon's name; empty for a free slot.
    bool slotActive = false;  ///< The slot holds a weapon.
    Ref<SceneObject> slot;  ///< The slot object, shown while active.
    Ref<playerWeaponSystem> weaponSystem;
    Ref<SceneObject> ammoAmountIcon;  ///< Kept upright.
    Ref<engine::Label> weaponAmmoText;
    Ref<engine::RawPicture> weaponIcon;  ///< Kept upright; the arrow tip is measured against its position.
    Shared<engine::Texture> weaponTexture;  ///< Not read.
    Ref<SceneObject> currentWeaponSelectedIcon;  ///< Marks the weapon that is current.
    Ref<Transform> slotCenter;  ///< Scaled while the slot is pointed at.
    RoutineHandle sizeCoroutine;  ///< The running size change of this slot.
};

/// On each slot object of the weapon wheel: the slot's record, filled in the slot template.
class weaponSlotElement : public engine::Component {
public:
    Shared<weaponSlotInfo> slotInfo = engine::makeShared<weaponSlotInfo>();
};

}  // namespace Velmora
