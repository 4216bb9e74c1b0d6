/*
 * Builds the basic shapes out of rows of vertices and keeps one shared mesh for each, until the
 * reset callback empties the cache. The first request for a shape goes through `addShape` to its
 * builder, which lays out flat squares or spins outlines about y; `joinGrid` then turns the rows
 * just added into triangles. Later requests get the same mesh, so an edit to it shows wherever it
 * is used.
 */
#include "engine/Assets/Mesh.h"
#include "engine/Core/StateReset.h"

namespace engine {
namespace {

// A name's position is the value of its `Primitive`: lookups cast both ways, so the order must
// follow the enum.
constexpr std::array<std::string_view, 6> names{"cube", "sphere", "capsule", "cylinder", "quad", "plane"};
constexpr float radius = 0.5f;
constexpr int segments = 16;
constexpr int ringsPerQuarter = 5;

std::array<Shared<Mesh>, names.size()> cache;
const StateReset reset([] { cache = {}; });

void addVertex(Mesh& mesh, Vec3 position, Vec3 normal, Vec2 uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
}

/// Joins the latest vertices, which run in rows from the lower left as seen from the front.
void joinGrid(Mesh& mesh, int columns, int rows) {
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& at = mesh.positions;
        // Rows can coincide, as at the centre of a cylinder's end or where the two halves of a
        // sphere meet. Triangles without area are left out there.
        if (at[a] != at[b] && at[b] != at[c] && at[a] != at[c]) mesh.indices.insert(mesh.indices.end(), {a, b, c});
    };
    // Counted back from the end, so a grid must be joined before other vertices follow. After a
    // cube's second face there are 8: 8 - 2 * 2 = 4 is that face's first.
    const int first = mesh.vertexCount() - (columns + 1) * (rows + 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int below = first + row * (columns + 1) + column, above = below + columns + 1;
            addTriangle(below, above, below + 1);
            addTriangle(below + 1, above, above + 1);
        }
    }
}

void addSquare(Mesh& mesh, Vec3 center, Vec3 normal, float side, int cells = 1) {
    // A normal along y would give a zero cross product with `Vec3::up`.
    const Vec3 up = normal.y == 0 ? Vec3::up : Vec3::forward;
    const Vec3 right = cross(normal, up);
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const Vec2 uv = Vec2(column, row) / cells;
            addVertex(mesh, center + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * side, normal, uv);
        }
    }
    joinGrid(mesh, cells, cells);
}

/// Both have the distance from the axis in x.
struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};

/// Spins an outline, given from the bottom up, about y.
void addSpun(Mesh& mesh, const std::vector<OutlinePoint>& outline, float height) {
    for (const auto& [position, normal] : outline) {
        for (int segment = 0; segment <= segments; ++segment) {
            // The last column wraps to angle 0, so it meets the first exactly, yet keeps its own
            // vertices because u is 1 there instead of 0.
            const float turn = 2 * pi * (segment % segments) / segments;
            const Vec3 outward{std::cos(turn), 0, std::sin(turn)};
            addVertex(mesh, outward * position.x + Vec3::up * position.y, outward * normal.x + Vec3::up * normal.y,
                      {static_cast<float>(segment) / segments, position.y / height + 0.5f});
        }
    }
    joinGrid(mesh, segments, static_cast<int>(outline.size()) - 1);
}

void addCapsule(Mesh& mesh, float height) {
    std::vector<OutlinePoint> outline;
    for (const int half : {0, 1}) {
        const Vec2 center{0, (height / 2 - radius) * (half == 0 ? -1 : 1)};
        for (int ring = 0; ring <= ringsPerQuarter; ++ring) {
            // The lower half runs from -90 to 0 degrees and the upper from 0 to 90; ring 2 of the
            // lower is at 90 * (0 - 1 + 2 / 5) = -54. The gap between the halves' centres becomes
            // the straight side, which shrinks to nothing at height 1: a sphere.
            const float latitude = pi / 2 * (half - 1 + static_cast<float>(ring) / ringsPerQuarter);
            const Vec2 normal{std::cos(latitude), std::sin(latitude)};
            outline.push_back({center + normal * radius, normal});
        }
    }
    addSpun(mesh, outline, height);
}

void addCylinder(Mesh& mesh) {
    // Three separate spins give the rims two sets of normals, which keeps the edges sharp. The
    // outlines run out, up and back in, so that all three wind outwards.
    addSpun(mesh, {{{0, -1}, Vec2::down}, {{radius, -1}, Vec2::down}}, 2);
    addSpun(mesh, {{{radius, -1}, Vec2::right}, {{radius, 1}, Vec2::right}}, 2);
    addSpun(mesh, {{{radius, 1}, Vec2::up}, {{0, 1}, Vec2::up}}, 2);
}

void addCube(Mesh& mesh) {
    for (const Vec3 side : {Vec3::right, Vec3::left, Vec3::up, Vec3::down, Vec3::forward, Vec3::back})
        addSquare(mesh, side / 2, side, 1);
}

void addShape(Mesh& mesh, Primitive shape) {
    switch (shape) {
        case Primitive::Cube: return addCube(mesh);
        case Primitive::Sphere: return addCapsule(mesh, 1);
        case Primitive::Capsule: return addCapsule(mesh, 2);
        case Primitive::Cylinder: return addCylinder(mesh);
        case Primitive::Quad: return addSquare(mesh, {}, Vec3::back, 1);
        case Primitive::Plane: return addSquare(mesh, {}, Vec3::up, 10, 10);
    }
}

}  // namespace

Shared<Mesh> Mesh::primitive(Primitive shape) {
    const auto index = static_cast<std::size_t>(shape);
    // A reference, so that the new mesh lands in the cache; `at` throws for a value outside the
    // enum's names.
    Shared<Mesh>& mesh = cache.at(index);
    if (!mesh) {
        mesh = makeShared<Mesh>();
        mesh->name = mesh->assetPath = names[index];
        addShape(*mesh, shape);
        mesh->commit();
    }
    return mesh;
}

Shared<Mesh> Mesh::primitiveNamed(std::string_view name) {
    // The match is exact, capitals included: `Cube` finds nothing.
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? nullptr : primitive(static_cast<Primitive>(found - names.begin()));
}

}  // namespace engine
