/*
 * Builds one engine mesh out of the primitives of a glTF mesh. Each primitive made of triangles is
 * first read into a Mesh of its own by readPrimitive, then append joins it to the end of the
 * result as a sub-mesh, shifting its indices. The material list grows in step with the sub-meshes.
 * Blend shapes are matched by their position in the list and get their names after the last
 * primitive.
 */
#include <tiny_gltf.h>

#include <numeric>

#include "engine/Assets/Private/GltfFile.h"

namespace engine::gltf {
namespace {

// Gives -1 for a missing attribute. Optional ones are tested for that; for POSITION, or WEIGHTS_0
// next to joints, the -1 goes on to the file, which throws.
int attribute(const std::map<std::string, int>& attributes, const char* name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? -1 : found->second;
}

std::vector<Color> readColors(const GltfFile& file, int accessor) {
    // Colours without alpha become opaque. Any width other than 3 is read as 4, so a wrong one
    // fails in numbers.
    const int width = file.widthOf(accessor) == 3 ? 3 : 4;
    const std::vector<float> flat = file.numbers(accessor, width);
    std::vector<Color> colors;
    for (std::size_t at = 0; at < flat.size(); at += width)
        colors.push_back(fromLinear(flat[at], flat[at + 1], flat[at + 2], width == 4 ? flat[at + 3] : 1));
    return colors;
}

std::vector<Vec2> readUvs(const GltfFile& file, int accessor) {
    const std::vector<float> flat = file.numbers(accessor, 2);
    std::vector<Vec2> uvs;
    // Turns v upside down: 0.25 becomes 0.75.
    for (std::size_t at = 0; at < flat.size(); at += 2) uvs.emplace_back(flat[at], 1 - flat[at + 1]);
    return uvs;
}

std::vector<SkinWeights> readSkinWeights(const GltfFile& file, int jointAccessor, int weightAccessor) {
    const std::vector<std::uint32_t> joints = file.integers(jointAccessor, 4);
    const std::vector<float> weights = file.numbers(weightAccessor, 4);
    std::vector<SkinWeights> vertices(std::min(joints.size(), weights.size()) / 4);
    for (std::size_t vertex = 0; vertex < vertices.size(); ++vertex) {
        const std::size_t first = vertex * 4;
        const float sum = std::accumulate(&weights[first], &weights[first] + 4, 0.0f);
        for (int slot = 0; slot < 4; ++slot) {
            // Scales the weights to a sum of 1: 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0. A vertex
            // without weights hangs wholly on its first joint, which also avoids dividing by zero.
            const float weight = sum > 0 ? weights[first + slot] / sum : slot == 0;
            vertices[vertex].weights[slot] = weight;
            vertices[vertex].bones[slot] = weight > 0 ? static_cast<std::uint16_t>(joints[first + slot]) : 0;
        }
    }
    return vertices;
}

/// Wound the other way round, as the mirror demands.
std::vector<std::uint32_t> readTriangles(const GltfFile& file, const tinygltf::Primitive& source, int vertexCount) {
    std::vector<std::uint32_t> order(vertexCount);
    std::iota(order.begin(), order.end(), 0);
    // Without indices the vertices are used in the order in which they are stored.
    if (source.indices >= 0) order = file.integers(source.indices, 1);

    std::vector<std::uint32_t> triangles;
    const bool isStrip = source.mode == TINYGLTF_MODE_TRIANGLE_STRIP, isFan = source.mode == TINYGLTF_MODE_TRIANGLE_FAN;
    for (std::size_t at = 0; at + 2 < order.size(); at += isStrip || isFan ? 1 : 3) {
        // Every second triangle of a strip runs the other way round, so the mirror leaves it in
        // stored order. Vertices 0 to 3 of a strip give 0, 2, 1 and 1, 2, 3; as a fan they give 0,
        // 2, 1 and 0, 3, 2.
        const bool isTurned = isStrip && at % 2 == 1;
        triangles.insert(triangles.end(),
                         {order[isFan ? 0 : at], order[at + (isTurned ? 1 : 2)], order[at + (isTurned ? 2 : 1)]});
    }
    return triangles;
}

Mesh readPrimitive(const GltfFile& file, const tinygltf::Primitive& source) {
    const auto accessor = [&](const char* name) { return attribute(source.attributes, name); };
    Mesh part;
    part.positions = file.vectors(accessor("POSITION"));
    part.indices = readTriangles(file, source, part.vertexCount());
    if (accessor("NORMAL") >= 0) part.normals = file.vectors(accessor("NORMAL"));
    if (accessor("COLOR_0") >= 0) part.colors = readColors(file, accessor("COLOR_0"));
    if (accessor("TEXCOORD_0") >= 0) part.uvs = readUvs(file, accessor("TEXCOORD_0"));
    if (accessor("JOINTS_0") >= 0)
        part.skinWeights = readSkinWeights(file, accessor("JOINTS_0"), accessor("WEIGHTS_0"));
    for (const auto& target : source.targets) {
        BlendShape& shape = part.blendShapes.emplace_back();
        const int positions = attribute(target, "POSITION"), normals = attribute(target, "NORMAL");
        // A shape that moves no positions still gets one zero offset for each vertex.
        shape.positions = positions >= 0 ? file.vectors(positions) : std::vector<Vec3>(part.positions.size());
        if (normals >= 0) shape.normals = file.vectors(normals);
    }
    part.commit();
    if (part.normals.empty()) part.recalculateNormals();
    return part;
}

/// A list that only some of the parts have is filled up for the others.
void append(Mesh& mesh, const Mesh& part) {
    const std::size_t before = mesh.positions.size(), after = before + part.positions.size();
    // Keeps a list either empty or as long as the positions. If 4 vertices without colours are
    // followed by 3 with them, the first resize puts 4 white ones in front; in the opposite case
    // the second resize adds 3 behind.
    const auto join = [&]<class T>(std::vector<T>& list, const std::vector<T>& added, T filler) {
        if (list.empty() && added.empty()) return;
        list.resize(before, filler);
        list.insert(list.end(), added.begin(), added.end());
        list.resize(after, filler);
    };
    join(mesh.positions, part.positions, {});
    join(mesh.normals, part.normals, {});
    join(mesh.colors, part.colors, Color::white);
    join(mesh.uvs, part.uvs, {});
    // The filler ties a vertex fully to bone 0, so that its weights still add up to 1.
    join(mesh.skinWeights, part.skinWeights, SkinWeights{.weights = {1}});

    const BlendShape unmoved;
    mesh.blendShapes.resize(std::max(mesh.blendShapes.size(), part.blendShapes.size()));
    for (std::size_t index = 0; index < mesh.blendShapes.size(); ++index) {
        const BlendShape& added = index < part.blendShapes.size() ? part.blendShapes[index] : unmoved;
        join(mesh.blendShapes[index].positions, added.positions, {});
        join(mesh.blendShapes[index].normals, added.normals, {});
    }

    // Must come before the indices are added, as their present count is where the sub-mesh starts.
    mesh.subMeshes.push_back({static_cast<int>(mesh.indices.size()), static_cast<int>(part.indices.size())});
    // With 4 vertices before it, the part's index 2 becomes 6.
    for (const std::uint32_t index : part.indices) mesh.indices.push_back(index + before);
}

void nameBlendShapes(Mesh& mesh, const tinygltf::Value& extras) {
    const tinygltf::Value names = extras.Has("targetNames") ? extras.Get("targetNames") : tinygltf::Value();
    for (int index = 0; index < std::ssize(mesh.blendShapes); ++index) {
        const bool isNamed = index < static_cast<int>(names.ArrayLen()) && names.Get(index).IsString();
        mesh.blendShapes[index].name = isNamed ? names.Get(index).Get<std::string>() : std::to_string(index);
    }
}

}  // namespace

Shared<Mesh> readMesh(const GltfFile& file, const tinygltf::Mesh& source, std::vector<int>& materials) {
    const Shared<Mesh> mesh = makeShared<Mesh>();
    mesh->name = source.name;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        if (primitive.mode < TINYGLTF_MODE_TRIANGLES) continue;
        append(*mesh, readPrimitive(file, primitive));
        materials.push_back(primitive.material);
    }
    // A mesh without triangles still gets one entry, so the list is not empty; it must be empty on
    // entry for this to work.
    if (materials.empty()) materials.push_back(-1);
    nameBlendShapes(*mesh, source.extras);
    mesh->commit();
    return mesh;
}

}  // namespace engine::gltf
