#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/Core/Asset.h"
#include "engine/Core/List.h"
#include "engine/Core/Quat.h"

namespace engine {

/// The keys on either side of a time, and how far it lies from the first to the second.
struct KeySpan {
    std::size_t before = 0;
    std::size_t after = 0;
    float fraction = 0;

    /// There must be a key.
    static KeySpan find(const std::vector<float>& times, float time);
};

/// Positions or scales over time, with straight lines between the keys.
struct VectorKeys {
    std::vector<float> times;  ///< Seconds, never falling. Two equal ones make a jump.
    std::vector<Vec3> values;

    bool empty() const { return times.empty(); }
    /// There must be a key.
    Vec3 at(float time) const;
    /// What `at` gives between each pair of keys in two rows of them.
    static void betweenEach(std::span<const Vec3> from, std::span<const Vec3> to, float fraction, std::span<Vec3> into);
};

/// Rotations over time, turning the short way between the keys.
struct RotationKeys {
    std::vector<float> times;
    std::vector<Quat> values;

    bool empty() const { return times.empty(); }
    Quat at(float time) const;
    /// What `at` gives between each pair of keys in two rows of them.
    static void betweenEach(std::span<const Quat> from, std::span<const Quat> to, float fraction, std::span<Quat> into);
};

/// The local pose of the object of that name, wherever it lies below the one that plays the clip.
struct NodeTrack {
    std::string node;
    std::optional<Vec3> restPosition;  ///< In the skeleton that the clip was made for, so that it fits others too.
    VectorKeys position;
    RotationKeys rotation;
    VectorKeys scale;
};

/// One field or property of a component over time: up to four numbers, or a switch (on from 0.5).
struct PropertyTrack {
    enum class Ease { Linear, Smooth, In, Out, Step };

    std::string node;  ///< A name or a path below the object that plays the clip; empty for that object.
    std::string component = "Transform";  ///< The name of its class; "SceneObject" for `active`.
    std::string property;
    List<List<float>> keys;  ///< Each is a time in seconds and then the value. One number alone serves every axis.
    Ease ease = Ease::Linear;

    std::array<float, 4> at(float time) const;
};

/// Calls an operation by name on the object that plays the clip.
struct ClipEvent {
    float time = 0;  ///< Seconds.
    std::string name;
    std::string argument;  ///< Passed as a number, a switch or a text, whichever the operation takes.
};

/// A motion, from a model file or authored as a data asset.
class AnimationClip : public Asset {
public:
    std::string name;
    float length = 0;  ///< Seconds. Left out, it reaches to the last key or event.
    bool loop = false;
    List<NodeTrack> nodeTracks;
    List<PropertyTrack> tracks;
    List<ClipEvent> events;  ///< In rising order of time, once loaded.

    void onLoaded() override;
};

}  // namespace engine
