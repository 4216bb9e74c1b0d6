/*
 * Checks and publishes edited triangle lists, and reads or replaces single sub-meshes. The lists
 * are public and may disagree while they are being edited; `commit` has `checkConsistency` test
 * them before it refreshes the bounds and the revision. `setTriangles` and `recalculateNormals`
 * change only the lists, so a `commit` has to follow them.
 */
#include "engine/Assets/Mesh.h"

#include <fmt/core.h>

#include "engine/Assets/Private/Revision.h"

namespace engine {

void Mesh::commit() {
    // Throws before anything is changed, so a refused mesh keeps its old bounds and version.
    checkConsistency();
    // Starting from a position of the mesh, not from the origin, keeps the box of a distant mesh
    // from reaching back to zero.
    box = {positions.empty() ? Vec3() : positions.front(), {}};
    Vec3 low = box.center, high = box.center;
    for (const Vec3 position : positions) {
        low = minPerAxis(low, position);
        high = maxPerAxis(high, position);
    }
    box = Bounds::between(low, high);
    revision = nextRevision();
}

void Mesh::checkConsistency() const {
    const auto require = [&](bool holds, std::string_view otherwise) {
        if (!holds) throw Error(fmt::format("The mesh \"{}\" has {}.", name, otherwise));
    };
    const auto fits = [&](const auto& list) { return list.empty() || list.size() == positions.size(); };
    const auto isVertex = [&](std::uint32_t index) { return index < positions.size(); };
    // Without bind poses there is nothing to hold the bone numbers against, so they all pass.
    const auto isBone = [&](std::uint16_t bone) { return bindPoses.empty() || bone < bindPoses.size(); };

    require(fits(normals) && fits(colors) && fits(uvs) && fits(skinWeights), "vertex lists of different lengths");
    require(std::ranges::all_of(positions, &Vec3::isFinite), "a position that is not finite");
    require(indices.size() % 3 == 0, "a triangle with missing corners");
    require(std::ranges::all_of(indices, isVertex), "an index past its last vertex");
    for (const SubMesh& part : subMeshes) {
        // Subtracting the start, instead of adding it to the count, cannot overflow. With 9
        // indices and a start of 6, a count of up to 3 passes.
        const bool inside =
            part.firstIndex >= 0 && part.indexCount >= 0 && part.indexCount <= std::ssize(indices) - part.firstIndex;
        require(inside, "a sub-mesh outside its indices");
    }
    for (const SkinWeights& skin : skinWeights) require(std::ranges::all_of(skin.bones, isBone), "an unknown bone");
    for (const BlendShape& shape : blendShapes)
        require(shape.positions.size() == positions.size() && fits(shape.normals), "a blend shape of another length");
}

SubMesh Mesh::subMesh(int index) const {
    if (index < 0 || index >= subMeshCount()) throwOutOfRange(index, subMeshCount());
    return subMeshes.empty() ? SubMesh{0, static_cast<int>(indices.size())} : subMeshes[index];
}

std::vector<std::uint32_t> Mesh::triangles(int index) const {
    const SubMesh part = subMesh(index);
    const auto first = indices.begin() + part.firstIndex;
    return {first, first + part.indexCount};
}

void Mesh::setTriangles(int index, std::span<const std::uint32_t> triangles) {
    if (index < 0 || index >= subMeshCount()) throwOutOfRange(index, subMeshCount());
    if (triangles.size() % 3 != 0)
        throw Error(fmt::format("The mesh \"{}\" was given a triangle with missing corners.", name));

    // Built apart from `indices`, because the other sub-meshes are still read from there. With
    // runs {0, 6} and {6, 3}, giving the first one three indices leaves {0, 3} and {3, 3}.
    std::vector<std::uint32_t> laidOut;
    std::vector<SubMesh> parts(subMeshCount());
    for (int part = 0; part < subMeshCount(); ++part) {
        const std::vector<std::uint32_t> own =
            part == index ? std::vector(triangles.begin(), triangles.end()) : this->triangles(part);
        parts[part] = {static_cast<int>(laidOut.size()), static_cast<int>(own.size())};
        laidOut.insert(laidOut.end(), own.begin(), own.end());
    }
    indices = std::move(laidOut);
    subMeshes = std::move(parts);
}

int Mesh::blendShapeIndex(std::string_view shapeName) const {
    // Of several shapes with the same name, the first is found.
    const auto found = std::ranges::find(blendShapes, shapeName, &BlendShape::name);
    return found == blendShapes.end() ? -1 : static_cast<int>(found - blendShapes.begin());
}

void Mesh::recalculateNormals() {
    // A vertex that no triangle uses keeps this zero and ends up with the upward normal below.
    normals.assign(positions.size(), {});
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::uint32_t a = indices[first], b = indices[first + 1], c = indices[first + 2];
        // The cross product is twice as long as the triangle's area, so large triangles weigh more
        // in the sum. `at` throws for a bad index before `normals` is written there.
        const Vec3 areaNormal = cross(positions.at(b) - positions.at(a), positions.at(c) - positions.at(a));
        for (const std::uint32_t corner : {a, b, c}) normals[corner] += areaNormal;
    }
    // Not `normalized`, which takes the sums of tiny triangles for zero.
    for (Vec3& normal : normals) normal = normal.lengthSquared() > 0 ? normal / normal.length() : Vec3::up;
}

}  // namespace engine
