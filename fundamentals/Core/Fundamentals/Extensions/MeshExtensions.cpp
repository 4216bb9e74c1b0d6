#include "fundamentals/Core/Fundamentals/Extensions/MeshExtensions.h"

#include <algorithm>
#include <memory>

#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {
namespace {

/// The two lists of one sub-mesh's partition. The routine and the worker own them together, so that either may be
/// gone first: a split whose owner is destroyed meanwhile leaves the worker nothing freed to write to.
struct Partition {
    std::vector<std::uint32_t> meshTris;
    std::vector<std::uint32_t> separationTris;
};

/// Moves the triangles whose three corners are set out of `meshTris`, keeping the order of both lists. Runs on a
/// worker, and touches nothing but its arguments.
void partition(Partition& lists, const std::vector<bool>& mask) {
    const auto isSet = [&](std::uint32_t vertex) { return vertex < mask.size() && mask[vertex]; };
    std::vector<std::uint32_t>& tris = lists.meshTris;
    std::size_t kept = 0;
    for (std::size_t first = 0; first + 2 < tris.size(); first += 3) {
        const std::uint32_t a = tris[first], b = tris[first + 1], c = tris[first + 2];
        if (isSet(a) && isSet(b) && isSet(c)) {
            lists.separationTris.insert(lists.separationTris.end(), {a, b, c});
        } else {
            tris[kept++] = a;
            tris[kept++] = b;
            tris[kept++] = c;
        }
    }
    tris.resize(kept);
}

/// The entries of a vertex list that belong to one group, in vertex order. An empty list stays empty.
template <class T>
std::vector<T> ofGroup(const std::vector<T>& list, const std::vector<MeshExtensions::Vertex>& vertices, int group) {
    std::vector<T> taken;
    if (list.empty()) return taken;
    for (std::size_t vertex = 0; vertex < vertices.size(); ++vertex)
        if (vertices[vertex].GroupID == group) taken.push_back(list[vertex]);
    return taken;
}

/// Gives `target` the vertices and whole triangles of one group of `original`, and its bind poses.
void fillWithGroup(Mesh& target, const Mesh& original, const std::vector<MeshExtensions::Vertex>& vertices,
                   const std::vector<MeshExtensions::Triangle>& triangles, int group) {
    target.positions = ofGroup(original.positions, vertices, group);
    target.uvs = ofGroup(original.uvs, vertices, group);
    target.skinWeights = ofGroup(original.skinWeights, vertices, group);
    target.normals = ofGroup(original.normals, vertices, group);
    target.colors = ofGroup(original.colors, vertices, group);
    target.blendShapes.clear();
    for (const BlendShape& shape : original.blendShapes)
        target.blendShapes.push_back(
            {shape.name, ofGroup(shape.positions, vertices, group), ofGroup(shape.normals, vertices, group)});
    target.bindPoses = original.bindPoses;

    target.indices.clear();
    target.subMeshes.assign(original.subMeshCount(), {});
    for (int part = 0; part < original.subMeshCount(); ++part) {
        target.subMeshes[part].firstIndex = static_cast<int>(target.indices.size());
        for (const MeshExtensions::Triangle& triangle : triangles) {
            const bool whole = triangle.first->GroupID == group && triangle.second->GroupID == group &&
                               triangle.third->GroupID == group;
            if (triangle.SubMeshIndex != part || !whole) continue;
            for (const MeshExtensions::Vertex* corner : {triangle.first, triangle.second, triangle.third})
                target.indices.push_back(static_cast<std::uint32_t>(corner->IDX));
        }
        target.subMeshes[part].indexCount = static_cast<int>(target.indices.size()) - target.subMeshes[part].firstIndex;
    }
    target.commit();
}

}  // namespace

Shared<Mesh> MeshExtensions::Copy(const Shared<Mesh>& mesh) {
    const Shared<Mesh> copy = makeShared<Mesh>(*mesh);
    copy->assetPath.clear();
    copy->commit();  // Its own version, so that whoever caches what the original looks like tells the two apart.
    return copy;
}

Ref<SkinnedMeshRenderer> MeshExtensions::Copy(Ref<SkinnedMeshRenderer> skinnedMesh, Ref<Transform> Destination) {
    const SkinnedMeshRenderer& source = *skinnedMesh;
    SceneObject& object = SceneObject::create(source.object().name());
    object.setLayer(source.object().layer());
    object.transform().setParent(Destination, Keep::WorldPose);
    return object.addComponent<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& copy) {
        copy.materials = source.materials;
        copy.tint = source.tint;
        copy.properties = source.properties;
        copy.castsShadows = source.castsShadows;
        copy.mesh = source.mesh;
        copy.bones = source.bones;
        copy.blendShapeWeights = source.blendShapeWeights;
    });
}

Routine MeshExtensions::SimpleSplit(Shared<Mesh> mesh, std::vector<bool> mask, Shared<SplitResult> result) {
    const Shared<Mesh> separated = Copy(mesh);
    const auto sharedMask = std::make_shared<const std::vector<bool>>(std::move(mask));
    for (int part = 0; part < mesh->subMeshCount(); ++part) {
        const auto lists = std::make_shared<Partition>();
        lists->meshTris = mesh->triangles(part);
        // Named: GCC 12 frees the captures of a lambda written inside `co_await` while the worker still uses them.
        const Routine sorting = onWorker([lists, sharedMask] { partition(*lists, *sharedMask); });
        co_await sorting;

        separated->setTriangles(part, lists->separationTris);
        separated->commit();
        mesh->setTriangles(part, lists->meshTris);
        mesh->commit();
    }
    result->Separated = separated;
}

Shared<Mesh> MeshExtensions::SeparateVerts(const Shared<Mesh>& mesh, std::span<const int> indices) {
    const Mesh original = *mesh;
    std::vector<Vertex> vertices(original.positions.size());
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        Vertex& vertex = vertices[index];
        vertex.Coord = original.positions[index];
        if (!original.uvs.empty()) vertex.UVCoord = original.uvs[index];
        if (!original.skinWeights.empty()) vertex.boneWeight = original.skinWeights[index];
        if (!original.normals.empty()) vertex.Normal = original.normals[index];
        if (!original.colors.empty()) vertex.color = original.colors[index];
    }

    std::vector<Triangle> triangles;
    for (int part = 0; part < original.subMeshCount(); ++part) {
        const std::vector<std::uint32_t> tris = original.triangles(part);
        for (std::size_t first = 0; first + 2 < tris.size(); first += 3)
            triangles.push_back({&vertices[tris[first]], &vertices[tris[first + 1]], &vertices[tris[first + 2]], part});
    }

    for (const int index : indices)
        if (index >= 0 && index < std::ssize(vertices)) vertices[index].GroupID = 1;
    int groupSizes[2] = {0, 0};
    for (Vertex& vertex : vertices) vertex.IDX = groupSizes[vertex.GroupID]++;

    fillWithGroup(*mesh, original, vertices, triangles, 0);
    const Shared<Mesh> separated = makeShared<Mesh>();
    separated->name = original.name;
    fillWithGroup(*separated, original, vertices, triangles, 1);
    return separated;
}

}  // namespace Fundamentals
