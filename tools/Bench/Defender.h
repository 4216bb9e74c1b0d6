#pragma once

#include "engine/Scene/Vocabulary.h"

namespace Brackwater {
class CombatUnit;
}

namespace bench {

/// Metres above its feet at which a body is aimed at.
constexpr float chestHeight = 1.2f;

/// Closes the greeting pages of a location that was entered afresh, and takes the rifle.
void closeTheGreeting();

/// The nearest living unit within the rifle's reach that is the player's enemy.
Ref<Brackwater::CombatUnit> nearestEnemy();

/// Turns the camera towards a target with the mouse, as the play scripts do: the gain is halved at each overshoot and
/// grows while the camera lags.
class Aim {
public:
    /// Answers whether the camera looks at the point, near enough to fire.
    bool follow(Vec3 point);

private:
    Vec2 pixelsPerDegree{0.5f, 0.5f};
    Vec2 off;
};

/// Plays a newcomer who stands still and shoots at the nearest enemy whenever the camera is on it.
class Defender {
public:
    Defender() = default;
    Defender(const Defender&) = delete;
    /// Lets go of every key.
    ~Defender();

    /// Call it before every frame. Answers the enemy that it aims at, if any.
    Ref<Brackwater::CombatUnit> act();
    /// Turns the camera towards a point without firing.
    void look(Vec3 point) { aim.follow(point); }

private:
    Aim aim;
    bool firing = false;
};

}  // namespace bench
