/*
 * Deforms mesh vertices on the CPU, and measures how far each bone's share of a mesh extends.
 * `skin` copies the rest pose, adds the blend shapes and then applies the bones; the shapes must
 * come first because their offsets are in the mesh's space, which the palette leaves. Both public
 * functions read influences through `weightsOf`, so meshes with and without skin weights take the
 * same path.
 */
#include "engine/Rendering/Private/Pipeline/Skinning.h"

namespace engine {
namespace {

constexpr SkinWeights rigid{{0, 0, 0, 0}, {1, 0, 0, 0}};

const SkinWeights& weightsOf(const Mesh& mesh, std::size_t vertex) {
    return mesh.skinWeights.empty() ? rigid : mesh.skinWeights[vertex];
}

// `index` starts at the mesh vertex that matches the first of `vertices`, and moves on with them.
void addBlendShape(const BlendShape& shape, float weight, std::span<WorldVertex> vertices, std::size_t index) {
    for (WorldVertex& vertex : vertices) {
        vertex.position += shape.positions[index] * weight;
        if (!shape.normals.empty()) vertex.normal += shape.normals[index] * weight;
        ++index;
    }
}

// Both sums start from the unbent vertex, so it is overwritten only after the last bone. With
// weights 0.75 and 0.25 and bones that would put it at x = 0 and x = 4, it ends at x = 1. The
// normal is not brought back to length 1.
void bend(WorldVertex& vertex, const SkinWeights& influences, std::span<const Affine> palette) {
    Vec3 position;
    Vec3 normal;
    for (std::size_t slot = 0; slot < influences.bones.size(); ++slot) {
        const float weight = influences.weights[slot];
        if (weight == 0) continue;
        const Affine& placement = palette[influences.bones[slot]];
        position += placement.point(vertex.position) * weight;
        normal += placement.vector(vertex.normal) * weight;
    }
    vertex.position = position;
    vertex.normal = normal;
}

}  // namespace

std::vector<std::optional<Bounds>> boundsByBone(const Mesh& mesh) {
    // At least one box, since `rigid` refers to bone 0 even when the mesh has no bind poses.
    std::vector<std::optional<Bounds>> boxes(std::max<std::size_t>(mesh.bindPoses.size(), 1));
    for (std::size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
        // Covers the rest position and each blend shape applied alone at full weight.
        Bounds reach{mesh.positions[vertex]};
        for (const BlendShape& shape : mesh.blendShapes)
            reach.include(mesh.positions[vertex] + shape.positions[vertex]);

        const SkinWeights& influences = weightsOf(mesh, vertex);
        for (std::size_t slot = 0; slot < influences.bones.size(); ++slot) {
            if (influences.weights[slot] == 0) continue;
            std::optional<Bounds>& box = boxes.at(influences.bones[slot]);
            if (box)
                box->include(reach);
            else
                box = reach;
        }
    }
    return boxes;
}

void skin(const Mesh& mesh, std::span<const Affine> palette, std::span<const float> blendShapeWeights,
          std::span<WorldVertex> vertices, std::size_t firstVertex) {
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        vertices[index].position = mesh.positions[firstVertex + index];
        vertices[index].normal = mesh.normals.empty() ? Vec3::up : mesh.normals[firstVertex + index];
    }
    // Weights without a shape, and shapes without a weight, are ignored.
    for (std::size_t shape = 0; shape < std::min(blendShapeWeights.size(), mesh.blendShapes.size()); ++shape)
        if (blendShapeWeights[shape] != 0)
            addBlendShape(mesh.blendShapes[shape], blendShapeWeights[shape], vertices, firstVertex);
    for (std::size_t index = 0; index < vertices.size(); ++index)
        bend(vertices[index], weightsOf(mesh, firstVertex + index), palette);
}

}  // namespace engine
