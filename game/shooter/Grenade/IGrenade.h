#pragma once

#include "game/Game.h"

namespace Brackwater {

/// The source of a blast, as its victims see it.
class IGrenade {
public:
    virtual ~IGrenade() = default;

    virtual float Damage() const = 0;
    /// Its position is the centre of the blast.
    virtual Ref<engine::Transform> Transform() const = 0;
    /// Whoever threw or fired it.
    virtual Ref<engine::Transform> OwnerTransform() const = 0;
};

}  // namespace Brackwater
