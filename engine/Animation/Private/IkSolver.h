#pragma once

#include "engine/Animation/Private/Skeleton.h"

namespace engine {

/// Bends a humanoid skeleton to what an IK pass asks. Parts that the skeleton lacks are passed over.
class IkSolver {
public:
    explicit IkSolver(const Skeleton& skeleton) : skeleton(skeleton) {}

    /// The pose as it stands, with all weights 0.
    IkPass read() const;
    /// `before` is what `read` gave.
    void solve(const IkPass& pass, const IkPass& before) const;

private:
    Quat restOf(int bone) const { return skeleton.bones()[bone].restInCharacter; }
    /// The bone's rotation, counted from its rest pose.
    Quat facingOf(int bone) const;
    void lookAt(const IkPass::LookAt& look) const;
    void reach(int limb, const IkPass::Goal& goal, const IkPass::Hint& hint) const;

    const Skeleton& skeleton;
};

}  // namespace engine
