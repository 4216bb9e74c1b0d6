#pragma once

#include "tools/Art/Model/Model.h"

namespace art {

/// An arm or a leg: two bones and an end that can be sent to a goal.
struct Limb {
    int upper = 0;
    int lower = 0;
    int end = 0;
    int tip = 0;  ///< The node that goals are given for: the end, or a socket on it.
    vec3 bend{0, 0, 1};  ///< Where the knee or elbow points in the rest pose, in the model's space.

    /// Reads a map of `Tip: {end: Node, bend: [x, y, z]}`.
    static std::vector<Limb> readAll(const Value& limbs, const Model& model);

    /// Puts the tip at `goal`, in the model's space, with the middle joint towards `pole`.
    /// Returns the metres by which the limb is too short.
    float reach(const Model& model, Pose& pose, const Frame& goal, vec3 pole) const;
};

/// The node of this name; an error if there is none.
int requireNode(const Model& model, std::string_view name, const Value& origin);

}  // namespace art
