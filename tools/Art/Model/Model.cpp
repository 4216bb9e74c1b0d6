/*
 * Looks up nodes and computes where a pose puts them and their triangles. A pose holds one entry
 * per node, in node order and relative to the parent. Node 0 is the root, and its mesh can be
 * skinned, while other meshes follow their node.
 */
#include "tools/Art/Model/Model.h"

namespace art {
namespace {

using glm::mat4;

std::vector<mat4> matricesOf(const Model& model, const Pose& pose) {
    std::vector<mat4> matrices;
    for (size_t i = 0; i < pose.size(); ++i) {
        const auto& [frame, scale] = pose[i];
        const mat4 local = glm::scale(glm::translate(mat4(1), frame.position) * glm::mat4_cast(frame.rotation), scale);
        const int parent = model.nodes[i].parent;
        // Uses the parent's finished matrix, so parents must precede their children. A node's
        // scale reaches its descendants this way, unlike in frameOf, which combines frames without
        // scales.
        matrices.push_back(parent < 0 ? local : matrices[parent] * local);
    }
    return matrices;
}

}  // namespace

std::optional<int> Model::findNode(std::string_view name) const {
    // The search starts behind the root, so the root's name is never found; the model must have at
    // least that node.
    const auto found = std::ranges::find(nodes.begin() + 1, nodes.end(), name, &Node::name);
    if (found == nodes.end()) return std::nullopt;
    return static_cast<int>(found - nodes.begin());
}

size_t Model::triangleCount() const {
    size_t count = 0;
    for (const Node& node : nodes) count += node.mesh.size();
    return count;
}

Pose Model::restPose() const {
    Pose pose;
    for (const Node& node : nodes) pose.push_back({node.rest});
    return pose;
}

Frame Model::frameOf(int node, const Pose& pose) const {
    // Climbs to the root, whose negative parent ends the recursion with the identity frame.
    return node < 0 ? Frame() : frameOf(nodes[node].parent, pose) * pose[node].frame;
}

Mesh Model::posedMesh(const Pose& pose) const {
    const std::vector<mat4> posed = matricesOf(*this, pose);
    const std::vector<mat4> rest = matricesOf(*this, restPose());
    const auto skinMatrix = [&](const Influences& influences) {
        mat4 sum(0);
        for (const Influence& influence : influences) {
            const int bone = findNode(influence.bone).value();
            // Undoes the bone's rest placement, then applies the posed one, so a bone at rest
            // changes nothing. The weights should add up to 1, or the vertex is scaled towards the
            // origin or away from it.
            sum += posed[bone] * glm::inverse(rest[bone]) * influence.weight;
        }
        return sum;
    };

    Mesh mesh;
    for (size_t node = 0; node < nodes.size(); ++node) {
        for (Triangle triangle : nodes[node].mesh) {
            for (Vertex& vertex : triangle.corners) {
                const mat4 matrix = skinned && node == 0 ? skinMatrix(vertex.influences) : posed[node];
                vertex.position = matrix * vec4(vertex.position, 1);
                vertex.normal = unitOr(mat3(matrix) * vertex.normal, vertex.normal);
            }
            mesh.push_back(std::move(triangle));
        }
    }
    return mesh;
}

std::string otherSide(std::string name) {
    constexpr std::string_view left = "Left", right = "Right";
    // Exchanges the first match and returns at once, so the new word isn't swapped back: "LeftArm"
    // becomes "RightArm", and "Spine" stays.
    if (const size_t at = name.find(left); at != name.npos) return name.replace(at, left.size(), right);
    if (const size_t at = name.find(right); at != name.npos) return name.replace(at, right.size(), left);
    return name;
}

}  // namespace art
