#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Gives the NPC above it a direction to wander in: a new one every few seconds, and the opposite one when the NPC is
/// stuck or this object's trigger touches something.
class AutoMover : public engine::Component {
public:
    bool isDiagonal = true;  ///< Allows diagonal directions, and standing still with them.
    bool isStop = true;  ///< Allows standing still.
    float timeUpdate = 6;  ///< Seconds between changes of direction.
    float timeRandomFactor = 1;  ///< Seconds by which that may vary either way.

    /// In the world; of unit length, or zero for standing still.
    Vec3 Dir() const { return dir; }
    /// One of the allowed directions, not normalised.
    Vec3 RandomDir() const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    static constexpr float timeUpdateIsMover = 0.25f;  ///< Seconds between checks for being stuck.
    static constexpr float limitDistance = 0.05f;  ///< Metres that the NPC has to cover between two of them.

    Routine keepChangingDirection();
    Routine keepCheckingIfStuck();
    void markObstacle(bool touched);

    Vec3 dir;
    RoutineHandle changingDirection;
    RoutineHandle checkingIfStuck;
    Vec3 oldPos;
    Ref<ZombieBehaviour> _zombieBehaviour;
};

}  // namespace Brackwater
