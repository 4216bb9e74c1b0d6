/*
 * Cuts a mesh, at rest or posed, into two halves along a plane. `run` measures the height of the
 * vertices above the plane, hands whole or split triangles to the two sides, closes the holes if
 * asked and then builds the meshes; the steps depend on that order. Sides and welding are judged
 * in the space of the plane, which is the posed one when there is a pose, while the halves store
 * places at rest. The lists that describe a side's vertices grow together in `keep`, `split` and
 * `addCapVertex`, and capping relies on the places and flags recorded there.
 */
#include "engine/Assets/MeshCut.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "engine/Assets/Private/CapOutline.h"
#include "engine/Core/Error.h"

namespace engine {
namespace {

// The share of the bounding box's diagonal that is added to the weld distance, so that the
// tolerance grows with the size of the mesh: a diagonal of 10 adds 0.00001.
constexpr float weldShareOfSize = 1e-6f;
constexpr std::size_t bonesPerVertex = 4;
constexpr int front = 0;
constexpr int behind = 1;

/// Sorts points by their coordinates, so that a point of the cut comes out the same from either end of its edge.
bool comesFirst(Vec3 a, Vec3 b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

// Mixes axes and origin number by number, so the result may shrink or shear. Halfway between axes
// that point opposite ways nothing is left of them, which is why `placeAtRest` tests a placement
// before it inverts it.
Affine blend(const Affine& a, const Affine& b, float t) {
    return {lerpUnclamped(a.x, b.x, t), lerpUnclamped(a.y, b.y, t), lerpUnclamped(a.z, b.z, t),
            lerpUnclamped(a.origin, b.origin, t)};
}

/// The bones of both, in those shares, of which the four heaviest are kept and made to add up to 1.
SkinWeights blend(const SkinWeights& a, const SkinWeights& b, float t) {
    // Has room for the bones of both ends when they share none.
    std::array<std::pair<float, std::uint16_t>, 2 * bonesPerVertex> sum{};
    std::size_t count = 0;
    const auto add = [&](const SkinWeights& skin, float share) {
        for (std::size_t slot = 0; slot < bonesPerVertex; ++slot) {
            const float weight = skin.weights[slot] * share;
            // An unused slot still names a bone. Skipping it keeps that bone from taking one of
            // the four places.
            if (weight <= 0) continue;
            const auto end = sum.begin() + static_cast<std::ptrdiff_t>(count);
            const auto found =
                std::find_if(sum.begin(), end, [&](const auto& entry) { return entry.second == skin.bones[slot]; });
            // A bone that both ends use is added up. Bone 0 at weight 1 on one end, and bones 0
            // and 1 at 0.5 each on the other, give 0.75 and 0.25 halfway.
            if (found != end)
                found->first += weight;
            else
                sum[count++] = {weight, skin.bones[slot]};
        }
    };
    add(a, 1 - t);
    add(b, t);
    // Heaviest first. Equal weights are ordered by bone number, not by the end they came from.
    std::sort(sum.begin(), sum.begin() + static_cast<std::ptrdiff_t>(count), std::greater{});

    SkinWeights blended;
    float total = 0;
    for (std::size_t slot = 0; slot < std::min(count, bonesPerVertex); ++slot) total += sum[slot].first;
    // There is nothing to scale when neither end has a weight, and the division below would not
    // give a number.
    if (total <= 0) return a;
    for (std::size_t slot = 0; slot < std::min(count, bonesPerVertex); ++slot) {
        blended.bones[slot] = sum[slot].second;
        blended.weights[slot] = sum[slot].first / total;
    }
    return blended;
}

/// One half while it is being built.
struct Side {
    // Its vertex lists grow in step with `cutSpace`, `onPlane` and, where used, `placements`, so
    // one index serves them all.
    Mesh mesh;
    // The indices of each sub-mesh, kept apart until `finish` lays them out one after another.
    std::vector<std::vector<std::uint32_t>> parts;
    std::vector<Vec3> cutSpace;  ///< Where each vertex stands in the space of the plane.
    std::vector<Affine> placements;  ///< Only for a posed mesh.
    std::vector<bool> onPlane;
    // 64 bits hold any vertex number of 32 bits as well as the -1.
    std::vector<std::int64_t> fromSource;  ///< The vertex made for each of the source's, or -1.
    std::unordered_map<std::uint64_t, std::uint32_t> fromEdge;  ///< The vertex made on each cut edge of the source.

    bool isEmpty() const {
        return std::ranges::all_of(parts, [](const auto& part) { return part.empty(); });
    }
};

// Serves for one cut. It keeps references to its arguments, which must outlive it, and `run` moves
// the finished meshes out of `sides`.
class Cutter {
public:
    Cutter(const Mesh& source, const MeshPose* pose, const Plane& plane, const MeshCutSettings& settings)
        : source(source), pose(pose), settings(settings) {
        // Comes before the divisions below, which need a normal that has a length.
        check(plane);
        // Not `normalized`, which takes a short normal for none.
        normal = plane.normal / plane.normal.length();
        // Divided like the normal, so that the plane stays where it is: (0, 2, 0) with an offset
        // of 4 becomes (0, 1, 0) with 2.
        offset = plane.offset / plane.normal.length();
        const Bounds box = boundsOfCut();
        weld = settings.weldDistance + box.size().length() * weldShareOfSize;
    }

    MeshHalves run() {
        measure();
        const int partCount = source.subMeshCount();
        // A negative setting asks for a new sub-mesh after those of the source: with two of them,
        // the cut faces become number 2.
        capPart = settings.capSubMesh >= 0 ? settings.capSubMesh : partCount;
        // Both sides get the same number of sub-meshes, even if some stay empty, so a number means
        // the same one in the source and in both halves.
        for (Side& side : sides) start(side, std::max(partCount, capPart + 1));
        sortTriangles();
        // A side without triangles means that the plane does not part the mesh. The default result
        // goes back before any capping.
        if (sides[front].isEmpty() || sides[behind].isEmpty()) return {};

        MeshHalves halves;
        halves.capSubMesh = capPart;
        if (settings.capHoles) {
            // The front half is open towards the plane from above, so its cut face looks against
            // the normal. The other half's looks along it.
            halves.openEdges += capHole(sides[front], -normal);
            halves.openEdges += capHole(sides[behind], normal);
        }
        halves.front = finish(sides[front]);
        halves.behind = finish(sides[behind]);
        return halves;
    }

private:
    // Tests the source afresh instead of counting on a `commit`, because its lists can be edited
    // freely and the later steps index them without bounds checks.
    void check(const Plane& plane) const {
        const auto refuse = [&](std::string_view why) {
            throw Error(fmt::format("The mesh \"{}\" cannot be cut: {}.", source.name, why));
        };
        if (!plane.normal.isFinite() || !std::isfinite(plane.offset)) refuse("the plane is not finite");
        // This is the squared length, so normals shorter than 1e-10 are refused.
        if (plane.normal.lengthSquared() < 1e-20f) refuse("the plane has no normal");
        if (!std::ranges::all_of(source.positions, &Vec3::isFinite)) refuse("a position is not finite");
        if (source.indices.size() % 3 != 0) refuse("a triangle has missing corners");
        if (!std::ranges::all_of(source.indices, [&](std::uint32_t index) { return index < source.positions.size(); }))
            refuse("an index lies past the last vertex");
        const auto fits = [&](const auto& list) { return list.empty() || list.size() == source.positions.size(); };
        if (!fits(source.normals) || !fits(source.colors) || !fits(source.uvs) || !fits(source.skinWeights))
            refuse("its vertex lists differ in length");
        for (const BlendShape& shape : source.blendShapes)
            if (shape.positions.size() != source.positions.size() || !fits(shape.normals))
                refuse("a blend shape differs in length");
        for (int part = 0; part < source.subMeshCount(); ++part) {
            const SubMesh run = source.subMesh(part);
            if (run.firstIndex < 0 || run.indexCount < 0 ||
                run.indexCount > std::ssize(source.indices) - run.firstIndex)
                refuse("a sub-mesh lies outside its indices");
        }
        // The count itself is allowed and means one new sub-mesh at the end. A larger number would
        // leave a gap before it.
        if (settings.capSubMesh > source.subMeshCount()) refuse("the sub-mesh for its cut faces is not there");
        if (pose) {
            if (pose->positions.size() != source.positions.size()) refuse("the pose has another number of vertices");
            // Placements may be left out. New vertices then stay on the straight line between the
            // two ends at rest.
            if (!pose->placements.empty() && pose->placements.size() != source.positions.size())
                refuse("the pose has another number of placements");
            if (!std::ranges::all_of(pose->positions, &Vec3::isFinite)) refuse("a posed position is not finite");
        }
    }

    // Where a vertex stands for the cut. Heights, bounds and face directions go by this, while the
    // halves take their positions at rest from `source`.
    Vec3 at(std::uint32_t vertex) const { return pose ? pose->positions[vertex] : source.positions[vertex]; }

    Bounds boundsOfCut() const {
        if (source.positions.empty()) return {};
        Bounds box{at(0)};
        for (std::uint32_t vertex = 1; vertex < source.positions.size(); ++vertex) box.include(at(vertex));
        return box;
    }

    /// Heights above the plane; those within the weld distance count as on it.
    void measure() {
        height.resize(source.positions.size());
        for (std::uint32_t vertex = 0; vertex < height.size(); ++vertex) {
            const float above = dot(normal, at(vertex)) - offset;
            // Snapping to exactly 0 lets `sign` and `keep` compare with 0, and leaves both ends of
            // an edge that is split more than `weld` away from the plane.
            height[vertex] = std::abs(above) <= weld ? 0 : above;
        }
    }

    int sign(std::uint32_t vertex) const { return height[vertex] > 0 ? 1 : height[vertex] < 0 ? -1 : 0; }

    void start(Side& side, int partCount) const {
        side.mesh.name = source.name;
        side.mesh.bindPoses = source.bindPoses;
        // The shapes are made now, in the source's order, because `keep` and `split` append to
        // them by number.
        for (const BlendShape& shape : source.blendShapes) side.mesh.blendShapes.push_back({shape.name, {}, {}});
        side.parts.resize(partCount);
        side.fromSource.assign(source.positions.size(), -1);
    }

    void sortTriangles() {
        for (int part = 0; part < source.subMeshCount(); ++part) {
            const SubMesh run = source.subMesh(part);
            // Goes by whole triangles. One or two indices left over at the end of a run are passed
            // over.
            for (int first = run.firstIndex; first + 2 < run.firstIndex + run.indexCount; first += 3) {
                const std::array<std::uint32_t, 3> corners{source.indices[first], source.indices[first + 1],
                                                           source.indices[first + 2]};
                sortTriangle(part, corners);
            }
        }
    }

    void sortTriangle(int part, const std::array<std::uint32_t, 3>& corners) {
        const std::array<int, 3> signs{sign(corners[0]), sign(corners[1]), sign(corners[2])};
        const bool anyAbove = std::ranges::any_of(signs, [](int s) { return s > 0; });
        const bool anyBelow = std::ranges::any_of(signs, [](int s) { return s < 0; });
        // Corners on the plane count for neither side, so a triangle that merely touches it stays
        // whole.
        if (anyAbove != anyBelow) return keepWhole(anyAbove ? front : behind, part, corners);
        if (!anyAbove) {
            // A triangle in the plane bounds the side that it faces away from.
            const Vec3 faceNormal = cross(at(corners[1]) - at(corners[0]), at(corners[2]) - at(corners[0]));
            // A triangle without area gives 0 here and goes to the front.
            return keepWhole(dot(faceNormal, normal) > 0 ? behind : front, part, corners);
        }

        // Turned, without changing the winding, so that the odd corner comes first.
        for (int turn = 0; turn < 3; ++turn) {
            // Signs (+, +, -) match at the third turn, which makes the negative corner `a`. Signs
            // (-, 0, +) match at the second, where `a` lies on the plane.
            const std::uint32_t a = corners[turn], b = corners[(turn + 1) % 3], c = corners[(turn + 2) % 3];
            const int sa = signs[turn], sb = signs[(turn + 1) % 3], sc = signs[(turn + 2) % 3];
            if (sa == 0) {
                // The plane runs through a corner and the opposite edge.
                const int sideOfB = sb > 0 ? front : behind, sideOfC = sc > 0 ? front : behind;
                // Both signs are known to occur, so `b` and `c` lie on opposite sides and each
                // side gets one triangle.
                add(sideOfB, part, keep(sideOfB, a), keep(sideOfB, b), split(sideOfB, b, c));
                add(sideOfC, part, keep(sideOfC, a), split(sideOfC, b, c), keep(sideOfC, c));
                return;
            }
            if (sb != 0 && sc != 0 && sb == sc && sa != sb) {
                const int lone = sa > 0 ? front : behind, pair = sa > 0 ? behind : front;
                // The lone corner keeps a triangle. What remains has four corners and is parted
                // along the line from `ab` to `c`.
                add(lone, part, keep(lone, a), split(lone, a, b), split(lone, a, c));
                const std::uint32_t ab = split(pair, a, b), ac = split(pair, a, c);
                add(pair, part, ab, keep(pair, b), keep(pair, c));
                add(pair, part, ab, keep(pair, c), ac);
                return;
            }
        }
    }

    void keepWhole(int side, int part, const std::array<std::uint32_t, 3>& corners) {
        add(side, part, keep(side, corners[0]), keep(side, corners[1]), keep(side, corners[2]));
    }

    void add(int side, int part, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        sides[side].parts[part].insert(sides[side].parts[part].end(), {a, b, c});
    }

    /// The side's copy of a vertex of the source.
    std::uint32_t keep(int which, std::uint32_t vertex) {
        Side& side = sides[which];
        // A vertex is copied at its first use and shared after that, so a side holds only those
        // that its triangles need.
        if (side.fromSource[vertex] >= 0) return static_cast<std::uint32_t>(side.fromSource[vertex]);
        const auto made = static_cast<std::uint32_t>(side.mesh.positions.size());
        side.fromSource[vertex] = made;
        Mesh& mesh = side.mesh;
        mesh.positions.push_back(source.positions[vertex]);
        if (!source.normals.empty()) mesh.normals.push_back(source.normals[vertex]);
        if (!source.colors.empty()) mesh.colors.push_back(source.colors[vertex]);
        if (!source.uvs.empty()) mesh.uvs.push_back(source.uvs[vertex]);
        if (!source.skinWeights.empty()) mesh.skinWeights.push_back(source.skinWeights[vertex]);
        for (std::size_t shape = 0; shape < source.blendShapes.size(); ++shape) {
            const BlendShape& from = source.blendShapes[shape];
            mesh.blendShapes[shape].positions.push_back(from.positions[vertex]);
            if (!from.normals.empty()) mesh.blendShapes[shape].normals.push_back(from.normals[vertex]);
        }
        side.cutSpace.push_back(at(vertex));
        if (pose && !pose->placements.empty()) side.placements.push_back(pose->placements[vertex]);
        side.onPlane.push_back(height[vertex] == 0);
        return made;
    }

    /// The side's vertex where the plane crosses the edge between two vertices of the source.
    std::uint32_t split(int which, std::uint32_t a, std::uint32_t b) {
        Side& side = sides[which];
        // With the smaller number on top, an edge has one key in both directions: 7 to 3 and 3 to
        // 7 both give 3 * 2^32 + 7. Triangles with the same winding run along a shared edge in
        // opposite directions and must find the same vertex.
        const std::uint64_t key = (std::uint64_t{std::min(a, b)} << 32) | std::max(a, b);
        if (const auto found = side.fromEdge.find(key); found != side.fromEdge.end()) return found->second;

        // From the end that comes first, so that the same edge elsewhere (a seam) gives the very same point.
        if (comesFirst(at(b), at(a)) || (at(a) == at(b) && b < a)) std::swap(a, b);
        // The ends lie on opposite sides, so the divisor is not 0 and `t` falls between 0 and 1.
        // Heights of 3 and -1 give 3 / 4, three quarters of the way to `b`.
        const float t = height[a] / (height[a] - height[b]);
        const auto made = static_cast<std::uint32_t>(side.mesh.positions.size());
        side.fromEdge.emplace(key, made);

        Mesh& mesh = side.mesh;
        mesh.positions.push_back(lerpUnclamped(source.positions[a], source.positions[b], t));
        if (!source.normals.empty()) {
            const Vec3 between = lerpUnclamped(source.normals[a], source.normals[b], t);
            // Opposite normals can cancel out on the way. The normal of the first end then stands
            // in.
            mesh.normals.push_back(between.lengthSquared() > 0 ? between / between.length() : source.normals[a]);
        }
        if (!source.colors.empty()) mesh.colors.push_back(lerp(source.colors[a], source.colors[b], t));
        if (!source.uvs.empty()) mesh.uvs.push_back(lerp(source.uvs[a], source.uvs[b], t));
        if (!source.skinWeights.empty())
            mesh.skinWeights.push_back(blend(source.skinWeights[a], source.skinWeights[b], t));
        for (std::size_t shape = 0; shape < source.blendShapes.size(); ++shape) {
            const BlendShape& from = source.blendShapes[shape];
            mesh.blendShapes[shape].positions.push_back(lerpUnclamped(from.positions[a], from.positions[b], t));
            // These are added to normals and are not directions themselves, so they are not
            // brought back to length 1.
            if (!from.normals.empty())
                mesh.blendShapes[shape].normals.push_back(lerpUnclamped(from.normals[a], from.normals[b], t));
        }
        side.cutSpace.push_back(lerpUnclamped(at(a), at(b), t));
        if (pose && !pose->placements.empty()) {
            side.placements.push_back(blend(pose->placements[a], pose->placements[b], t));
            // Reads this vertex's cut point, placement and blend shape offsets, so it has to
            // follow their appending.
            placeAtRest(side, made);
        }
        side.onPlane.push_back(true);
        return made;
    }

    /// Bones bend the straight line between two vertices, so the point on it at rest would not come out on the plane.
    /// Instead it is the point at rest that the vertex's bones and blend shapes take to the cut.
    void placeAtRest(Side& side, std::uint32_t vertex) const {
        const Affine& placement = side.placements[vertex];
        // This product is the volume that the three axes span. Near 0 the placement has no usable
        // inverse, and the point on the straight line stays.
        if (std::abs(dot(cross(placement.x, placement.y), placement.z)) < 1e-12f) return;
        Vec3 rest = placement.inverse().point(side.cutSpace[vertex]);
        // The inverse leads to the place with the blend shapes applied, so their share is taken
        // off again: 1.5 along an axis, with an offset of 0.5 at weight 1, leaves 1. Shapes
        // without a weight change nothing.
        for (std::size_t shape = 0; shape < std::min(pose->blendShapeWeights.size(), source.blendShapes.size());
             ++shape)
            rest -= side.mesh.blendShapes[shape].positions[vertex] * pose->blendShapeWeights[shape];
        side.mesh.positions[vertex] = rest;
    }

    /// Closes the hole of one side; answers the number of cut edges left open.
    int capHole(Side& side, Vec3 capNormal) {
        // Has to come first: it fills `representatives`, whose order numbers the outline's points,
        // and moves the vertices of the cut onto common spots.
        const std::vector<int> welded = weldCut(side);
        CapOutline outline(capNormal, weld);
        for (const int vertex : representatives) outline.addPoint(side.cutSpace[vertex]);
        // Runs before the cut faces are added, so the edges come from the side's own triangles
        // alone.
        forEachEdge(side, [&](std::uint32_t a, std::uint32_t b) {
            if (side.onPlane[a] && side.onPlane[b]) outline.addBorderEdge(welded[a], welded[b]);
        });
        const std::vector<std::array<int, 3>> triangles = outline.triangulate();

        // The cut faces share vertices among themselves but not with the surface around them,
        // which keeps its own normals and texture coordinates.
        std::vector<std::int64_t> capVertex(representatives.size(), -1);
        std::vector<std::uint32_t>& part = side.parts[capPart];
        for (const auto& triangle : triangles)
            for (const int point : triangle) {
                if (capVertex[point] < 0) capVertex[point] = addCapVertex(side, representatives[point], capNormal);
                part.push_back(static_cast<std::uint32_t>(capVertex[point]));
            }
        return outline.openEdges();
    }

    template <class Visit>
    static void forEachEdge(const Side& side, Visit visit) {
        // Corners are visited in winding order, the last one leading back to the first, so an edge
        // shared by two triangles with the same winding comes once in each direction.
        for (const auto& part : side.parts)
            for (std::size_t first = 0; first + 2 < part.size(); first += 3)
                for (std::size_t corner = 0; corner < 3; ++corner)
                    visit(part[first + corner], part[first + (corner + 1) % 3]);
    }

    /// Numbers the side's vertices on the plane by place, one number for those within the weld distance of each
    /// other, and moves them onto one spot, so that the cut faces meet the sides without cracks.
    std::vector<int> weldCut(Side& side) {
        representatives.clear();
        std::vector<int> welded(side.mesh.positions.size(), -1);
        std::unordered_map<std::uint64_t, std::vector<int>> cells;
        const auto cellOf = [&](Vec3 point, int dx, int dy, int dz) {
            const auto coordinate = [&](float value, int shift) {
                // Cells are `weld` wide, and 21 bits for each axis fill 63 bits of the key.
                // Distant cells can end up with the same key after the masking, which the distance
                // test below sorts out.
                return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(value / weld)) + shift) &
                       0x1fffff;
            };
            return coordinate(point.x, dx) << 42 | coordinate(point.y, dy) << 21 | coordinate(point.z, dz);
        };
        for (std::size_t vertex = 0; vertex < welded.size(); ++vertex) {
            if (!side.onPlane[vertex]) continue;
            const Vec3 point = side.cutSpace[vertex], own = side.mesh.positions[vertex];
            int match = -1;
            // Points within the weld distance can lie in neighbouring cells: with a width of 1,
            // 0.9 falls into cell 0 and 1.1 into cell 1. So the 27 cells around the point are
            // searched, until one holds a match.
            for (int dx = -1; dx <= 1 && match < 0; ++dx)
                for (int dy = -1; dy <= 1 && match < 0; ++dy)
                    for (int dz = -1; dz <= 1 && match < 0; ++dz) {
                        const auto found = cells.find(cellOf(point, dx, dy, dz));
                        if (found == cells.end()) continue;
                        for (const int candidate : found->second) {
                            // Distances are taken from the point's first vertex, which stays put,
                            // so a chain of close vertices cannot pull the spot along.
                            const int first = representatives[candidate];
                            // A posed mesh also asks for the same place at rest: a hand on a hip is not welded to it.
                            if ((side.cutSpace[first] - point).lengthSquared() <= weld * weld &&
                                (side.mesh.positions[first] - own).lengthSquared() <= weld * weld) {
                                match = candidate;
                                break;
                            }
                        }
                    }
            if (match < 0) {
                match = static_cast<int>(representatives.size());
                representatives.push_back(static_cast<int>(vertex));
                cells[cellOf(point, 0, 0, 0)].push_back(match);
            }
            welded[vertex] = match;
            const int first = representatives[match];
            // Both places move, the one in the plane's space for the outline and the one at rest
            // for the finished mesh.
            side.cutSpace[vertex] = side.cutSpace[first];
            side.mesh.positions[vertex] = side.mesh.positions[first];
        }
        return welded;
    }

    std::uint32_t addCapVertex(Side& side, int from, Vec3 capNormal) {
        Mesh& mesh = side.mesh;
        const auto made = static_cast<std::uint32_t>(mesh.positions.size());
        const Vec3 point = side.cutSpace[from];
        mesh.positions.push_back(mesh.positions[from]);
        if (!mesh.normals.empty()) {
            // Through the inverse of the vertex's bones, since skinning turns normals by the bones themselves.
            const Vec3 own =
                side.placements.empty() ? capNormal : side.placements[from].inverse().vector(capNormal).normalized();
            // If the turned normal comes out as zero, the plain one of the cut face is used.
            mesh.normals.push_back(own == Vec3::zero ? capNormal : own);
        }
        if (!mesh.uvs.empty()) {
            // Two axes within the plane measure the point, so the texture follows lengths on the
            // cut and not the shape of its outline. A point 0.5 along `across` has 0.5 as its
            // first coordinate before scaling.
            const Vec3 across = perpendicular(capNormal).normalized(), up = cross(capNormal, across);
            mesh.uvs.push_back(Vec2(dot(point, across), dot(point, up)) * settings.capTextureScale);
        }
        if (!mesh.colors.empty()) mesh.colors.push_back(mesh.colors[from]);
        if (!mesh.skinWeights.empty()) mesh.skinWeights.push_back(mesh.skinWeights[from]);
        for (BlendShape& shape : mesh.blendShapes) {
            shape.positions.push_back(shape.positions[from]);
            // The cut face's normal does not follow the blend shapes, but the list must still grow
            // with the positions.
            if (!shape.normals.empty()) shape.normals.push_back(Vec3::zero);
        }
        side.cutSpace.push_back(point);
        if (!side.placements.empty()) side.placements.push_back(side.placements[from]);
        side.onPlane.push_back(true);
        return made;
    }

    Shared<Mesh> finish(Side& side) const {
        Mesh& mesh = side.mesh;
        mesh.subMeshes.clear();
        for (const auto& part : side.parts) {
            // The start is read before the part is appended. An empty part still gets a run, of 0
            // indices, so that those after it keep their numbers.
            mesh.subMeshes.push_back({static_cast<int>(mesh.indices.size()), static_cast<int>(part.size())});
            mesh.indices.insert(mesh.indices.end(), part.begin(), part.end());
        }
        // Tests the lists against each other and sets bounds and version while the mesh is still
        // here, so that the shared one starts out published.
        mesh.commit();
        return makeShared<Mesh>(std::move(mesh));
    }

    const Mesh& source;
    const MeshPose* pose;
    const MeshCutSettings& settings;
    Vec3 normal;
    float offset = 0;
    float weld = 0;
    int capPart = 0;
    std::vector<float> height;
    std::array<Side, 2> sides;
    std::vector<int> representatives;  ///< For each welded point of the side being capped, its first vertex.
};

}  // namespace

MeshHalves MeshCut::cut(const Mesh& mesh, const Plane& plane, const MeshCutSettings& settings) {
    // Without a pose, `at` answers the source's own positions and no placements are blended.
    return Cutter(mesh, nullptr, plane, settings).run();
}

MeshHalves MeshCut::cut(const Mesh& mesh, const MeshPose& pose, const Plane& plane, const MeshCutSettings& settings) {
    // The cutter keeps the address of the pose only until the end of this statement.
    return Cutter(mesh, &pose, plane, settings).run();
}

// Adds up signed tetrahedra between the origin and the triangles. In a closed mesh the parts
// outside cancel, so the origin may lie anywhere; with a hole the sum depends on where it lies.
// Triangles whose cross product points outwards give a positive volume, and the opposite winding a
// negative one. An index past the last vertex throws.
float enclosedVolume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const Vec3 a = mesh.positions.at(mesh.indices[first]), b = mesh.positions.at(mesh.indices[first + 1]),
                   c = mesh.positions.at(mesh.indices[first + 2]);
        // The corners (1, 0, 0), (0, 1, 0) and (0, 0, 1) add 1 / 6.
        volume += dot(a, cross(b, c)) / 6;
    }
    return volume;
}

}  // namespace engine
