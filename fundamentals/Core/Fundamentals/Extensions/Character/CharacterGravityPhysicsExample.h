#pragma once

#include <array>

#include "engine/Scene/Component.h"

namespace engine {
class ConstantForce;
}

namespace Fundamentals {

/// A demonstration body whose pull jumps among fixed directions every few seconds, and which turns its feet towards
/// the pull.
class CharacterGravityPhysicsExample : public engine::Component {
public:
    static constexpr float SlerpPower = 0.3f;  ///< The part of the remaining angle turned each frame.
    /// Newtons; the first is no pull at all.
    static constexpr std::array<Vec3, 7> GDirections{Vec3{0, 0, 0},    Vec3{1000, 0, 0},  Vec3{-1000, 0, 0},
                                                     Vec3{0, 1000, 0}, Vec3{0, -1000, 0}, Vec3{0, 0, 1000},
                                                     Vec3{0, 0, -1000}};

    float GUpdatePeriod = 3;  ///< Seconds of game time between changes.

    /// While the pull is too weak to show a direction.
    bool IgnoreGravity() const;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Routine changePull();

    Ref<engine::ConstantForce> constantForce;
};

}  // namespace Fundamentals
