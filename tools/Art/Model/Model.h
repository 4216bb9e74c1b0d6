#pragma once

#include <array>

#include "tools/Art/Source/Palette.h"

namespace art {

enum class Material {
    Solid,  ///< Lit and opaque.
    Glow,  ///< Shows its full colour in any light.
    Glass,  ///< Lit and see-through.
};

/// How much of a vertex follows a bone.
struct Influence {
    std::string bone;
    float weight = 1;
    Value origin;  ///< Where the bone was named, should it turn out not to exist.
};
using Influences = std::vector<Influence>;

struct Vertex {
    vec3 position;
    vec3 normal;
    Color color;
    Influences influences;
};

/// The cross product of the first two edges points outwards.
struct Triangle {
    std::array<Vertex, 3> corners;
    Material material = Material::Solid;
};
using Mesh = std::vector<Triangle>;

struct Node {
    std::string name;
    int parent = -1;
    Frame rest;  ///< Relative to the parent.
    Mesh mesh;
};

/// A node's place relative to its parent at one moment.
struct NodePose {
    Frame frame;
    vec3 scale{1};
};
/// One entry for each node of a model.
using Pose = std::vector<NodePose>;

struct ClipEvent {
    float time = 0;  ///< Seconds.
    std::string name;
    std::optional<Value> argument;
};

/// Which properties of a node a clip writes.
struct Tracks {
    bool position = false;
    bool rotation = false;
    bool scale = false;
};

struct Clip {
    std::string name;
    float length = 1;  ///< Seconds.
    bool loop = false;
    std::vector<Pose> frames;  ///< Evenly spaced, the first at 0 and the last at `length`.
    std::vector<Tracks> tracks;  ///< One entry for each node.
    std::vector<ClipEvent> events;
};

struct Model {
    /// Parents come before their children. The first is the root, which has the model's name.
    std::vector<Node> nodes;
    /// Whether the root's mesh is bent by the other nodes.
    bool skinned = false;
    std::vector<Clip> clips;

    const std::string& name() const { return nodes.front().name; }
    std::optional<int> findNode(std::string_view name) const;
    size_t triangleCount() const;

    Pose restPose() const;
    /// Where a node is in the model's space, leaving scale aside.
    Frame frameOf(int node, const Pose& pose) const;
    /// Every triangle in the model's space.
    Mesh posedMesh(const Pose& pose) const;
};

/// The name with "Left" and "Right" exchanged.
std::string otherSide(std::string name);

}  // namespace art
