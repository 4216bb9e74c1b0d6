#pragma once

#include "game/shooter/Grenade/AbstractGrenade.h"

namespace Brackwater {

/// The player's grenade, which shows its fuse and does not spare its thrower.
class PlayerGrenade : public AbstractGrenade {
public:
    Ref<engine::Picture> fillImage;  ///< Optional: the part of the fuse that is left.
    Ref<engine::Label> infoText;  ///< Optional: the seconds left.

protected:
    void onUpdate() override;
    void AbstractImpact(const List<Ref<engine::Collider>>& colliders) override;
};

}  // namespace Brackwater
