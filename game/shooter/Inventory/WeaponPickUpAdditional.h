#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Beside a `WeaponPickUp`: shows the weapon animated and at twice its size while it lies about.
class WeaponPickUpAdditional : public engine::Component {
protected:
    void onCreate() override;

private:
    void showDropped(bool dropped);

    Ref<engine::Animator> _animator;  ///< The one on this object, unless set.
};

}  // namespace Brackwater
