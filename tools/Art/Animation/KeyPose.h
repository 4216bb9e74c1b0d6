#pragma once

#include "tools/Art/Model/Model.h"
#include "tools/Art/Model/ModelSource.h"

namespace art {

enum class Property {
    Rotate,  ///< Degrees, on top of the rest rotation.
    Move,  ///< Metres from the rest position.
    Scale,
    Goal,  ///< Where the tip of a limb goes.
    Aim,  ///< The tip's rotation there, in degrees.
    Pole,  ///< Where the knee or elbow points.
};

struct Channel {
    int node;
    Property property;

    auto operator<=>(const Channel&) const = default;
};

struct ChannelValue {
    vec3 value{0};
    int space = -1;  ///< The node that a goal or a pole is relative to; -1 for the model.
};

using KeyPose = std::map<Channel, ChannelValue>;

/// Reads poses as they are at one moment of a clip, which their expressions see as `$t`.
struct PoseReader {
    const ModelSource& source;
    const Model& model;
    float phase = 0;  ///< From 0 at the start of the clip to 1 at its end.

    /// Lays a pose over `target`. It is given by name, as a map of channels, or as a list of those.
    void overlay(KeyPose& target, const Value& pose, int depth = 0) const;
    KeyPose mirrored(const KeyPose& pose) const;
    /// The value seeing `$t`.
    Value timed(const Value& value) const;

private:
    void setChannel(KeyPose& target, const Value& key, const Value& value) const;
};

}  // namespace art
