/*
 * Two endless routines and a trigger handler all write the same dir, and the last writer wins. One
 * routine draws a fresh direction on a timer, while the other compares positions and turns the NPC
 * round when it has barely moved. Both start on enabling and stop on disabling, and rely on the
 * parent's behaviour found at creation.
 */
#include "game/shooter/AI/Movers/AutoMover.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

/// Three straight ones, then standing still, then the diagonals. The opposite ways come from reversing.
constexpr Vec3 directions[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 1}, {-1, 0, 1}};
constexpr int straightCount = 3;

}  // namespace

Vec3 AutoMover::RandomDir() const {
    // Counts the leading entries of directions to draw from, so their order matters: 3 for
    // straight ones, 4 with standing still, 6 with diagonals, whatever isStop says.
    const int allowed = isDiagonal ? static_cast<int>(std::size(directions)) : straightCount + (isStop ? 1 : 0);
    return directions[Random::range(0, allowed)];
}

void AutoMover::onCreate() {
    _zombieBehaviour = transform().parent()->getComponent<ZombieBehaviour>();
}

void AutoMover::onEnable() {
    restart(changingDirection, keepChangingDirection());
    restart(checkingIfStuck, keepCheckingIfStuck());
}

void AutoMover::onDisable() {
    changingDirection.stop();
    checkingIfStuck.stop();
}

Routine AutoMover::keepChangingDirection() {
    while (true) {
        dir = RandomDir().normalized();
        co_await seconds(timeUpdate + Random::range(-timeRandomFactor, timeRandomFactor));
    }
}

Routine AutoMover::keepCheckingIfStuck() {
    while (true) {
        oldPos = _zombieBehaviour->transform().position();
        co_await seconds(timeUpdateIsMover);
        if (distance(_zombieBehaviour->transform().position(), oldPos) >= limitDistance) continue;

        markObstacle(false);
        // Negating zero would leave the NPC standing, so a new direction is drawn, which may be
        // zero again.
        dir = dir == Vec3::zero ? RandomDir().normalized() : -dir;
    }
}

void AutoMover::onTriggerEnter(Collider& other) {
    const bool isSomebody =
        ZombieBehaviour::GetZombieBehaviourRagdoll(&other.transform()) || other.getComponent<PlayerBehaviour>();
    // Characters turn the NPC round too, but clear the barrier flag instead of setting it.
    markObstacle(!isSomebody);
    dir = -dir;
}

void AutoMover::markObstacle(bool touched) {
    if (const Ref<CombatUnit> unit = _zombieBehaviour->CombatUnitMy()) unit->SetIsBarrier(touched);
}

}  // namespace Brackwater
