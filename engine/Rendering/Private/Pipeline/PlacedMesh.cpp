/*
 * Keeps a painted world-space copy of each sub-mesh and hands it to the render queue, redoing only
 * what has changed. A new mesh, mesh version or mirroring drops all the parts, and new paint
 * rebuilds one; building fills indices, texture coordinates and colours, after which the placing
 * callback must fill positions and normals. A rigid mesh supplies that callback from its
 * transform. Outlines are not kept but made anew in the queue's scratch triangles at each
 * submission.
 */
#include "engine/Rendering/Private/Pipeline/PlacedMesh.h"

#include "engine/Scene/Transform.h"

namespace engine {
namespace {

/// A copy of the triangles, swollen and inside out: only its rim shows round the original.
void buildOutline(const Triangles& shape, const Appearance& appearance, Triangles& outline) {
    // Faces have corners of their own, which must move together or the copy would come apart at the edges.
    const auto key = [](Vec3 point) {
        // Corners that differ only by rounding share a key: 1.2339 and 1.2341 both become 1234.
        constexpr float perMetre = 1000;
        return std::array{roundToInt(point.x * perMetre), roundToInt(point.y * perMetre),
                          roundToInt(point.z * perMetre)};
    };
    std::map<std::array<int, 3>, Vec3> outwards;
    // Normals are brought to length 1 first, as placing leaves them at uneven lengths and each
    // should pull equally. At the corner of a cube the three faces add up to the diagonal.
    for (const WorldVertex& vertex : shape.vertices)
        outwards[key(vertex.position)] += vertex.normal / vertex.normal.length();

    for (const WorldVertex& vertex : shape.vertices) {
        const Vec3 position = vertex.position + outwards[key(vertex.position)].normalized() * appearance.outlineWidth;
        outline.vertices.push_back({.position = position, .color = pack(appearance.outlineColor)});
    }
    // Reversing the whole list also turns each triangle round: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    // With back faces culled, only the far side of the swollen copy is drawn.
    outline.indices.assign(shape.indices.rbegin(), shape.indices.rend());
}

/// A hologram takes only the lightness of the vertex colours, so that it has one hue whatever it shows.
Color vertexColor(const Mesh& mesh, std::size_t vertex, const Paint& paint) {
    const Color color = mesh.colors.empty() ? Color::white : mesh.colors[vertex];
    if (!paint.monochrome) return color * paint.color;
    // Black gives 0.6 and white 1, so dark parts keep most of the tint.
    const float lightness = lerp(0.6f, 1, (color.r + color.g + color.b) / 3);
    return Color(lightness, lightness, lightness) * paint.color;
}

/// Moves the normals of what `placement` moves, also when it scales unevenly or mirrors. Their length changes.
Affine normalPlacement(const Affine& placement) {
    // Cross products of the axes keep normals upright on their faces without an inverse that a
    // flat scale would lack. A scale of 2, 1, 1 gives factors 1, 2, 2, so normals lean away from
    // the stretched axis. Mirroring flips the products' sign, which is undone here.
    const float side = mirrors(placement) ? -1.0f : 1.0f;
    return {cross(placement.y, placement.z) * side, cross(placement.z, placement.x) * side,
            cross(placement.x, placement.y) * side};
}

}  // namespace

bool mirrors(const Affine& placement) {
    return dot(cross(placement.x, placement.y), placement.z) < 0;
}

void PlacedMesh::submitRigid(RenderQueue& queue, const Sighting& sighting, const Mesh& mesh, const Looks& looks,
                             const Transform& transform) {
    const Affine& placement = transform.localToWorld();
    // The stored version is empty before the first call, so that call always counts as moved.
    const bool moved = poseVersion != transform.poseVersion();
    poseVersion = transform.poseVersion();
    const auto place = [&](std::span<WorldVertex> vertices, std::size_t index) {
        const Affine forNormals = normalPlacement(transform.localToWorld());
        for (WorldVertex& vertex : vertices) {
            vertex.position = transform.pointToWorld(mesh.positions[index]);
            vertex.normal = forNormals.vector(mesh.normals.empty() ? Vec3::up : mesh.normals[index]);
            ++index;
        }
    };
    submit(queue, sighting, mesh, looks, mirrors(placement), moved, place);
}

void PlacedMesh::submit(RenderQueue& queue, const Sighting& sighting, const Mesh& mesh, const Looks& looks,
                        bool mirrored, bool moved, const Place& place) {
    // Fresh parts have no paint, which differs from whatever look comes next, so the loop below
    // builds and places them even if nothing moved.
    if (builtFrom != &mesh || builtVersion != mesh.version() || builtMirrored != mirrored) {
        parts.assign(static_cast<std::size_t>(mesh.subMeshCount()), {});
        builtFrom = &mesh;
        builtVersion = mesh.version();
        builtMirrored = mirrored;
    }

    for (int index = 0; index < std::ssize(parts); ++index) {
        Part& part = parts[static_cast<std::size_t>(index)];
        const Appearance appearance = looks(index);
        const bool repainted = part.paint != appearance.paint;
        if (repainted) {
            part.paint = appearance.paint;
            build(part, mesh, mesh.subMesh(index), mirrored);
        }
        // Building leaves positions and normals unset, so repainted parts are placed as well, even
        // when standing still.
        if (repainted || moved) {
            place(part.triangles.vertices, part.firstVertex);
            part.triangles.touch();
        }
        // The surface is passed on afresh each time, so a change of texture or opacity alone
        // rebuilds nothing.
        queue.add(part.triangles, appearance.surface, sighting);

        if (appearance.outlineWidth <= 0 || !sighting.inPicture) continue;
        Triangles& outline = queue.scratch();
        buildOutline(part.triangles, appearance, outline);
        queue.add(outline, {.shading = Shading::Unlit}, {.bounds = sighting.bounds, .inPicture = true});
    }
}

void PlacedMesh::build(Part& part, const Mesh& mesh, SubMesh range, bool mirrored) {
    Triangles& triangles = part.triangles;
    triangles.clear();
    // The smallest and largest of no indices are undefined. The part stays empty, and the queue
    // passes over it.
    if (range.indexCount == 0) return;

    const auto indices = std::span(mesh.indices).subspan(range.firstIndex, range.indexCount);
    const auto [first, last] = std::ranges::minmax(indices);
    part.firstVertex = first;
    triangles.indices.reserve(indices.size());
    // Only the vertices from first to last are copied, so indices 40 to 43 become 0 to 3.
    for (const std::uint32_t index : indices) triangles.indices.push_back(index - first);
    // A mirrored placement turns the winding round; turning it here first keeps the front faces in
    // front.
    if (mirrored) std::ranges::reverse(triangles.indices);

    triangles.vertices.reserve(last - first + 1);
    for (std::size_t vertex = first; vertex <= last; ++vertex) {
        const Vec2 uv = mesh.uvs.empty() ? Vec2::zero : mesh.uvs[vertex];
        triangles.vertices.push_back({.uv = uv * part.paint->tiling + part.paint->offset,
                                      .color = pack(vertexColor(mesh, vertex, *part.paint))});
    }
}

}  // namespace engine
