#pragma once

#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Private/Casts.h"

namespace engine::simulation {

struct Fixture;

/// One move of a character controller: it gathers what is near once, then sweeps and slides among that.
class CharacterMover {
public:
    struct Touch {
        Ref<Collider> collider;
        Vec3 point;
        Vec3 normal;
        Vec3 direction;
    };
    /// How far the move has come; copied to try a step and take it back.
    struct Progress {
        Vec3 position;  ///< Of the capsule's centre.
        TouchedSides touched;
        Ref<Collider> ground;
        std::vector<Touch> touches;
    };

    /// `reach` bounds the length of all moves together.
    CharacterMover(const CharacterController& controller, const Shape& capsule, float reach);

    /// Goes along with the ground, and gets out of whatever has come to overlap the capsule.
    void settle(Vec3 groundMovement);
    void move(Vec3 motion, bool mayStep);
    const Progress& result() const { return progress; }

private:
    struct Obstacle {
        Shape shape;
        Bounds bounds;
        const Fixture* fixture;
    };
    struct Blow : ShapeHit {
        const Obstacle* obstacle;
    };

    Shape capsuleHere() const;
    float feetHeight() const;
    /// Goes until something is in the way, and leaves in `motion` what is left.
    std::optional<Blow> advance(Vec3& motion);
    void record(const Blow& blow, Vec3 direction);
    bool isWalkable(Vec3 normal) const { return normal.y >= steepestNormal; }
    bool givesFooting(const Blow& blow) const;

    void rise(float height);
    /// True when a wall got in the way.
    bool walk(Vec3 motion);
    void walkWithSteps(Vec3 motion);
    bool stepUp(Vec3 motion);
    void fall(float depth);

    Shape capsule;  ///< With its skin.
    float steepestNormal;
    float stepHeight;
    std::vector<Obstacle> obstacles;
    Progress progress;
};

}  // namespace engine::simulation
