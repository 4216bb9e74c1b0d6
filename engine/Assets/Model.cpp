#include "engine/Assets/Model.h"

namespace engine {

Shared<Model> Model::placeholder() {
    const Shared<Model> model = makeShared<Model>();
    model->meshes.add(Mesh::primitive(Primitive::Cube));
    model->materials.add({.name = "missing", .color = {1, 0, 1}, .unlit = true});
    // Index 0 is the material just added. `findMesh` reaches the cube both as `cube` and as
    // `Missing`.
    model->nodes.add({.name = "Missing", .mesh = model->meshes.front(), .materials = {0}});
    return model;
}

int Model::nodeIndex(std::string_view name) const {
    return nodes.indexWhere([&](const ModelNode& node) { return node.name == name; });
}

// A mesh's own name wins over a node's. A node that carries no mesh gives an unset result, just as
// an unknown name does.
Shared<Mesh> Model::findMesh(std::string_view name) const {
    if (const auto* mesh = meshes.find([&](const Shared<Mesh>& candidate) { return candidate->name == name; }))
        return *mesh;
    const int node = nodeIndex(name);
    return node < 0 ? nullptr : nodes[node].mesh;
}

Shared<AnimationClip> Model::findClip(std::string_view name) const {
    const auto* clip = clips.find([&](const Shared<AnimationClip>& candidate) { return candidate->name == name; });
    return clip ? *clip : nullptr;
}

}  // namespace engine
