/*
 * Cuts known solids with planes and judges the two halves by their geometry rather than by their
 * vertex lists. Small builders make the shapes with concave outlines and holes, and the rest come
 * from the engine's primitives. MeshCut::cut returns halves that count as false when the plane
 * parts nothing, so a test checks that before it measures them. The helpers then ask whether a
 * half is closed, how large its cap is and on which side of the plane it lies, while enclosed
 * volumes are compared with sums done by hand. Tolerances are small but not zero, since a cut
 * computes new positions in floats.
 */
#include "engine/Assets/MeshCut.h"

#include <map>

#include "tests/Support/EngineTest.h"

namespace engine {
namespace {

using MeshCutTest = EngineTest;

using Place = std::array<long long, 3>;

// Rounds a point to a grid of 1e-4 and gives it an order, so it can be a map key. Vertices that
// share a position but differ in normal or texture then count as one place. The grid has borders:
// 0.00004 goes to 0 but 0.00006 goes to 1, so near twins can still part.
Place placeOf(Vec3 point) {
    return {std::llround(point.x * 1e4), std::llround(point.y * 1e4), std::llround(point.z * 1e4)};
}

/// Every edge, taken by the places of its ends, is run once each way: the surface has no crack, no flap and faces
/// one way throughout.
testing::AssertionResult isClosed(const Mesh& mesh) {
    std::map<std::pair<Place, Place>, int> runs;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3)
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Place from = placeOf(mesh.positions[mesh.indices[first + corner]]);
            const Place to = placeOf(mesh.positions[mesh.indices[first + (corner + 1) % 3]]);
            // An edge with both ends in one place would be its own way back, so it tells nothing
            // about a crack.
            if (from != to) ++runs[{from, to}];
        }
    for (const auto& [edge, count] : runs) {
        const auto back = runs.find({edge.second, edge.first});
        // The counts must match, not merely exist: an edge run twice each way passes, but twice
        // one way and once back fails. A mesh without triangles has no edges and passes, so volume
        // or area has to be checked beside this.
        if (back == runs.end() || back->second != count)
            return testing::AssertionFailure()
                   << "the edge from (" << edge.first[0] << ", " << edge.first[1] << ", " << edge.first[2] << ") to ("
                   << edge.second[0] << ", " << edge.second[1] << ", " << edge.second[2] << ") /1e4 is run " << count
                   << " times but back " << (back == runs.end() ? 0 : back->second);
    }
    return testing::AssertionSuccess();
}

/// The area of the cut faces, counted along `outwards`; fails the test where one faces elsewhere.
float capArea(const Mesh& half, int capSubMesh, Vec3 outwards) {
    // The sum is signed: a triangle that faces against `outwards` takes its area away instead of
    // adding it. `outwards` has to be one unit long, as its length scales the result. An empty cap
    // gives 0.
    float area = 0;
    const std::vector<std::uint32_t> cap = half.triangles(capSubMesh);
    for (std::size_t first = 0; first < cap.size(); first += 3) {
        const Vec3 a = half.positions[cap[first]], b = half.positions[cap[first + 1]],
                   c = half.positions[cap[first + 2]];
        const Vec3 face = cross(b - a, c - a);
        // 0.99 is the cosine of about 8 degrees. When the cross product is shorter than 1e-5 the
        // triangle is a sliver whose direction is mostly rounding, so its turn is not judged.
        EXPECT_TRUE(dot(face.normalized(), outwards) > 0.99f || face.length() < 1e-5f)
            << "a cut face turned elsewhere: " << face.x << " " << face.y << " " << face.z;
        // The stored normals are checked apart from the winding, as either can be wrong alone.
        for (const std::uint32_t corner : {cap[first], cap[first + 1], cap[first + 2]})
            EXPECT_TRUE(isNear(half.normals[corner], outwards));
        // The cross product is as long as twice the triangle's area, hence the half.
        area += dot(face, outwards) / 2;
    }
    return area;
}

// `sign` is 1 for the front half and -1 for the one behind, which makes one question of both: a
// point 0.2 behind the plane gives -0.2 * -1 = 0.2 and passes. Vertices on the plane may stray by
// 1e-4. The fatal assertion leaves this helper at the first bad point, but the calling test goes
// on.
void expectOnItsSide(const Mesh& half, const Plane& plane, float sign) {
    for (const Vec3 point : half.positions) ASSERT_GE(plane.signedDistance(point) * sign, -1e-4f);
}

/// One face of a solid, turned to face `outwards`.
void addFace(Mesh& mesh, std::initializer_list<Vec3> corners, Vec3 outwards) {
    // Taken before the corners are added, so it is the index of the face's first vertex. A face
    // shares no vertices with its neighbours, which keeps its normals flat up to the edge; that is
    // why isClosed compares places and not indices.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    std::vector<Vec3> around(corners);
    // The winding follows from the first three corners, so they must not lie on one line. The
    // corners have to go round the face in order, but may do so either way.
    const Vec3 facing = cross(around[1] - around[0], around[2] - around[0]);
    if (dot(facing, outwards) < 0) std::ranges::reverse(around);
    for (const Vec3 corner : around) {
        mesh.positions.push_back(corner);
        mesh.normals.push_back(outwards.normalized());
        mesh.uvs.emplace_back(corner.x, corner.z);
    }
    // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3). This fits convex
    // faces.
    for (std::uint32_t corner = 2; corner < around.size(); ++corner)
        mesh.indices.insert(mesh.indices.end(), {first, first + corner - 1, first + corner});
}

/// Stands `outline`, anticlockwise in x and z, from height 0 to 1. Its top and bottom are fans from `hub`, which must
/// see every other corner.
Shared<Mesh> prism(const std::vector<Vec2>& outline, std::size_t hub) {
    Shared<Mesh> mesh = makeShared<Mesh>();
    const auto ground = [](Vec2 point, float height) { return Vec3(point.x, height, point.y); };
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 a = outline[index], b = outline[(index + 1) % outline.size()];
        // Turning the edge from a to b by a right angle gives the way out of an anticlockwise
        // outline: from (0, 0) to (2, 0) it is (0, 0, -2), away from an inside that lies at
        // positive z.
        addFace(*mesh, {ground(a, 0), ground(b, 0), ground(b, 1), ground(a, 1)}, Vec3(b.y - a.y, 0, a.x - b.x));
    }
    // Six corners with hub 3 give (3, 4, 5), (3, 5, 0), (3, 0, 1) and (3, 1, 2). For the L used
    // below that hub is the inner corner (1, 1); from (1, 2) the triangle to (0, 0) and (2, 0)
    // would lie across the notch.
    for (std::size_t index = 1; index + 1 < outline.size(); ++index) {
        const std::size_t b = (hub + index) % outline.size(), c = (hub + index + 1) % outline.size();
        // Top and bottom are given the same order of corners; addFace reverses whichever of them
        // would face into the solid.
        addFace(*mesh, {ground(outline[hub], 1), ground(outline[b], 1), ground(outline[c], 1)}, Vec3::up);
        addFace(*mesh, {ground(outline[hub], 0), ground(outline[b], 0), ground(outline[c], 0)}, Vec3::down);
    }
    mesh->commit();
    return mesh;
}

/// A square tube 2 m across with a 1 m hole, from height 0 to 1.
Shared<Mesh> squareTube() {
    Shared<Mesh> mesh = makeShared<Mesh>();
    const Vec2 outer[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}},
               inner[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    const auto at = [](Vec2 point, float height) { return Vec3(point.x, height, point.y); };
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        const Vec2 a = outer[side], b = outer[next], c = inner[side], d = inner[next];
        const Vec3 out(b.y - a.y, 0, a.x - b.x);
        addFace(*mesh, {at(a, 0), at(b, 0), at(b, 1), at(a, 1)}, out);
        // The hole's walls face its middle, against the outer wall on the same side, so the solid
        // lies between the two.
        addFace(*mesh, {at(c, 0), at(d, 0), at(d, 1), at(c, 1)}, -out);
        // The order a, b, d, c goes round this quarter of the ring; a, b, c, d would cross itself.
        // A quarter covers (2 + 1) / 2 * 0.5 = 0.75, and the four together 3.
        addFace(*mesh, {at(a, 1), at(b, 1), at(d, 1), at(c, 1)}, Vec3::up);
        addFace(*mesh, {at(a, 0), at(b, 0), at(d, 0), at(c, 0)}, Vec3::down);
    }
    mesh->commit();
    return mesh;
}

/// Two cubes side by side in one mesh, from height 0 to 1.
Shared<Mesh> twoBoxes() {
    // A copy, so the mesh that the primitive call handed out stays as it is.
    Shared<Mesh> mesh = makeShared<Mesh>(*Mesh::primitive(Primitive::Cube));
    const auto count = static_cast<std::uint32_t>(mesh->positions.size());
    for (std::uint32_t vertex = 0; vertex < count; ++vertex) {
        // The second box must be taken before its original is lifted. The other way round it would
        // rise twice and stand from 0.5 to 1.5.
        mesh->positions.push_back(mesh->positions[vertex] + Vec3(2, 0.5f, 0));
        mesh->positions[vertex] += Vec3(0, 0.5f, 0);
        mesh->normals.push_back(mesh->normals[vertex]);
        mesh->uvs.push_back(mesh->uvs[vertex]);
    }
    // The end is fixed before the loop, as the list grows within it. Adding `count` points the new
    // triangles at the second box's vertices.
    for (std::size_t index = 0, end = mesh->indices.size(); index < end; ++index)
        mesh->indices.push_back(mesh->indices[index] + count);
    mesh->commit();
    return mesh;
}

// The cube spans -0.5 to 0.5, so a level plane at 0.1 leaves 0.4 above and 0.6 below. Its own
// faces stay in submesh 0 and the caps become submesh 1. The front half is the one the normal
// points to, so its cap faces down.
TEST_F(MeshCutTest, ABoxCutThroughGivesTwoClosedPiecesWithCapsFacingOut) {
    const Mesh& cube = *Mesh::primitive(Primitive::Cube);
    const Plane plane = Plane::through({0, 0.1f, 0}, Vec3::up);
    const MeshHalves halves = MeshCut::cut(cube, plane);
    ASSERT_TRUE(halves);

    EXPECT_EQ(halves.capSubMesh, 1);
    EXPECT_EQ(halves.openEdges, 0);
    for (const Shared<Mesh>& half : {halves.front, halves.behind}) {
        EXPECT_EQ(half->subMeshCount(), 2);
        EXPECT_TRUE(isClosed(*half));
    }
    EXPECT_NEAR(enclosedVolume(*halves.front), 0.4f, 1e-4f);
    EXPECT_NEAR(enclosedVolume(*halves.behind), 0.6f, 1e-4f);
    EXPECT_TRUE(isNear(halves.front->bounds().min(), {-0.5f, 0.1f, -0.5f}));
    EXPECT_TRUE(isNear(halves.front->bounds().max(), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(isNear(halves.behind->bounds().max(), {0.5f, 0.1f, 0.5f}));
    EXPECT_NEAR(capArea(*halves.front, 1, Vec3::down), 1, 1e-4f);
    EXPECT_NEAR(capArea(*halves.behind, 1, Vec3::up), 1, 1e-4f);
    expectOnItsSide(*halves.front, plane, 1);
    expectOnItsSide(*halves.behind, plane, -1);

    // The side faces keep their texture, split where the plane crosses them; the caps take the plane's own.
    const Mesh& top = *halves.front;
    // On the sides the texture's height runs with y: at 0.1 it is 0.1 + 0.5 = 0.6. Asking for a
    // level normal leaves out the cap, whose vertices lie on the plane too but face down.
    for (int vertex = 0; vertex < top.vertexCount(); ++vertex) {
        if (std::abs(top.positions[vertex].y - 0.1f) < 1e-5f && top.normals[vertex].y == 0) {
            EXPECT_NEAR(top.uvs[vertex].y, 0.6f, 1e-5f);
        }
    }
}

// Curved shapes have no simple sums to compare with, so the halves are held against each other:
// their volumes add up to the whole, and both caps show the same cross-section and so the same
// area. The lower limits make sure that the plane really parts the shape, as an empty half would
// meet the sums too.
TEST_F(MeshCutTest, ConvexPropsCutAtAnAngleKeepTheirVolumeAndCloseUp) {
    const Primitive shapes[] = {Primitive::Sphere, Primitive::Cylinder, Primitive::Capsule};
    const Plane planes[] = {Plane::through({0.1f, 0.2f, 0}, {0.3f, 1, 0.2f}),
                            Plane::through({0, -0.1f, 0.05f}, {-1, 0.4f, 0.7f})};
    for (const Primitive shape : shapes) {
        const Mesh& mesh = *Mesh::primitive(shape);
        for (const Plane& plane : planes) {
            SCOPED_TRACE(testing::Message() << "shape " << static_cast<int>(shape) << ", normal " << plane.normal.x);
            const MeshHalves halves = MeshCut::cut(mesh, plane);
            ASSERT_TRUE(halves);
            EXPECT_EQ(halves.openEdges, 0);
            EXPECT_TRUE(isClosed(*halves.front));
            EXPECT_TRUE(isClosed(*halves.behind));
            EXPECT_NEAR(enclosedVolume(*halves.front) + enclosedVolume(*halves.behind), enclosedVolume(mesh), 1e-4f);
            EXPECT_GT(enclosedVolume(*halves.front), 0.05f);
            EXPECT_GT(enclosedVolume(*halves.behind), 0.05f);
            const float front = capArea(*halves.front, halves.capSubMesh, -plane.normal);
            EXPECT_NEAR(capArea(*halves.behind, halves.capSubMesh, plane.normal), front, 1e-4f);
            EXPECT_GT(front, 0.1f);
            expectOnItsSide(*halves.front, plane, 1);
            expectOnItsSide(*halves.behind, plane, -1);
        }
    }
}

TEST_F(MeshCutTest, ConcaveOutlinesAndHolesAreCappedExactly) {
    struct Case {
        const char* name;
        Shared<Mesh> mesh;
        float area;
    };
    // The areas are cross-sections: the L has 2 * 1 + 1 * 1 = 3, two unit squares have 2, and the
    // tube has 2 * 2 - 1 * 1 = 3. A cap that filled the tube's hole would give 4, and one that
    // bridged the L's notch 3.5.
    const Case cases[] = {
        {"L-shaped prism", prism({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3), 3},
        {"two boxes", twoBoxes(), 2},
        {"square tube", squareTube(), 3},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.name);
        // The built shape is checked first, so that a mistake in a builder is not blamed on the
        // cut.
        ASSERT_TRUE(isClosed(*shape.mesh));
        const float area = shape.area;
        // The shapes are 1 high, so 0.6 of the height remains above the plane: the L's upper half
        // holds 3 * 0.6 = 1.8.
        const MeshHalves halves = MeshCut::cut(*shape.mesh, Plane::through({0, 0.4f, 0}, Vec3::up));
        ASSERT_TRUE(halves);
        EXPECT_TRUE(isClosed(*halves.front));
        EXPECT_TRUE(isClosed(*halves.behind));
        EXPECT_NEAR(capArea(*halves.front, halves.capSubMesh, Vec3::down), area, 1e-4f);
        EXPECT_NEAR(capArea(*halves.behind, halves.capSubMesh, Vec3::up), area, 1e-4f);
        EXPECT_NEAR(enclosedVolume(*halves.front), area * 0.6f, 1e-4f);
    }
}

// Looks for planes that rounding makes hard, such as those through vertices or within faces. The
// fixed seed brings the same planes on each run, and the trace names the shape and attempt to look
// at.
TEST_F(MeshCutTest, AnyPlaneLeavesClosedHalvesThatMakeUpTheWhole) {
    RandomStream random(11);
    const std::pair<const char*, Shared<Mesh>> shapes[] = {
        {"cube", Mesh::primitive(Primitive::Cube)},
        {"capsule", Mesh::primitive(Primitive::Capsule)},
        {"cylinder", Mesh::primitive(Primitive::Cylinder)},
        {"L-shaped prism", prism({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3)},
        {"square tube", squareTube()},
    };
    for (const auto& [name, mesh] : shapes) {
        const float whole = enclosedVolume(*mesh);
        for (int attempt = 0; attempt < 150; ++attempt) {
            // Half of the planes run through vertices of the mesh, some along its axes.
            Vec3 point = mesh->bounds().center + random.insideUnitSphere() * mesh->bounds().extents;
            if (attempt % 2 == 0) point = mesh->positions[random.range(0, mesh->vertexCount())];
            Vec3 normal = random.onUnitSphere();
            // Attempts 3, 6 and 9 get a level plane, while 0, 15 and 30 get the slanted (1, 1, 0).
            // On even attempts the point is a vertex as well, so at attempt 6 the plane lies in
            // the cube's top or bottom face.
            if (attempt % 3 == 0) normal = Vec3::zero.withY(1) + (attempt % 5 == 0 ? Vec3::right : Vec3::zero);
            const Plane plane = Plane::through(point, normal);
            SCOPED_TRACE(testing::Message() << name << " #" << attempt);
            const MeshHalves halves = MeshCut::cut(*mesh, plane);
            // A plane that merely touches the mesh gives no halves, and that is accepted here.
            if (!halves) continue;
            ASSERT_TRUE(isClosed(*halves.front));
            ASSERT_TRUE(isClosed(*halves.behind));
            ASSERT_EQ(halves.openEdges, 0);
            ASSERT_NEAR(enclosedVolume(*halves.front) + enclosedVolume(*halves.behind), whole, 1e-4f);
            // The sum alone would pass if one half were inside out and the other too large by as
            // much. Slivers may fall a little below 0.
            ASSERT_GT(enclosedVolume(*halves.front), -1e-5f);
            ASSERT_GT(enclosedVolume(*halves.behind), -1e-5f);
        }
    }
}

// One plane passes well above, two lie in the top face and face opposite ways, and one meets a
// single corner. Both meshes are null then, even the one on whose side the whole cube lies, so a
// caller has to go on with the mesh it had.
TEST_F(MeshCutTest, APlaneThatMissesOrOnlyTouchesCutsNothing) {
    const Mesh& cube = *Mesh::primitive(Primitive::Cube);
    const Plane planes[] = {Plane::through({0, 2, 0}, Vec3::up), Plane::through({0, 0.5f, 0}, Vec3::up),
                            Plane::through({0, 0.5f, 0}, Vec3::down), Plane::through({0.5f, 0.5f, 0.5f}, {1, 1, 1})};
    for (const Plane& plane : planes) {
        const MeshHalves halves = MeshCut::cut(cube, plane);
        EXPECT_FALSE(halves);
        EXPECT_FALSE(halves.front);
        EXPECT_FALSE(halves.behind);
    }
}

TEST_F(MeshCutTest, PlanesThroughCornersAndEdgesSplitCleanly) {
    struct Case {
        Plane plane;
        // 0 stands for a plane that must not cut. Otherwise the half behind has the rest of the
        // cube's volume of 1.
        float frontVolume;
    };
    // The second plane takes off a pyramid whose three edges of length 1 meet at right angles,
    // which holds 1 * 1 * 1 / 6.
    const Case cases[] = {
        {Plane::through({}, {1, 0, 1}), 0.5f},  // Through two opposite edges, along the faces' diagonals.
        {Plane::through({0.5f, 0, 0}, {1, 1, 1}), 1 / 6.0f},  // Through three corners.
        {Plane::through({}, Vec3::right), 0.5f},  // Through the middles of the faces' vertices, none on it.
        {Plane::through({0.5f, 0.5f, 0.5f}, {1, 1, 0}), 0},  // Along one edge only: touches, cuts nothing.
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "normal " << test.plane.normal.x << " " << test.plane.normal.y);
        const MeshHalves halves = MeshCut::cut(*Mesh::primitive(Primitive::Cube), test.plane);
        if (test.frontVolume == 0) {
            EXPECT_FALSE(halves);
            continue;
        }
        ASSERT_TRUE(halves);
        EXPECT_TRUE(isClosed(*halves.front));
        EXPECT_TRUE(isClosed(*halves.behind));
        EXPECT_NEAR(enclosedVolume(*halves.front), test.frontVolume, 1e-4f);
        EXPECT_NEAR(enclosedVolume(*halves.behind), 1 - test.frontVolume, 1e-4f);
    }
}

TEST_F(MeshCutTest, AnOpenMeshIsCutButOnlyClosedOutlinesAreCapped) {
    // A box without its lid: the cut goes round its walls, so both halves get a cap.
    Mesh box = *Mesh::primitive(Primitive::Cube);
    std::vector<std::uint32_t> kept;
    // The first corner's normal speaks for the whole triangle, since the cube's faces are flat and
    // do not share vertices. The lid's vertices stay in the mesh unused; just its triangles go.
    for (std::size_t first = 0; first < box.indices.size(); first += 3)
        if (box.normals[box.indices[first]] != Vec3::up)
            kept.insert(kept.end(), box.indices.begin() + first, box.indices.begin() + first + 3);
    box.indices = kept;
    box.commit();
    const MeshHalves lidless = MeshCut::cut(box, Plane::through({}, Vec3::up));
    ASSERT_TRUE(lidless);
    // The mesh is open at the lid's rim, but the plane at height 0 does not meet that rim. Its way
    // round the four walls closes, so no cut edge is left over.
    EXPECT_EQ(lidless.openEdges, 0);
    EXPECT_NEAR(capArea(*lidless.front, 1, Vec3::down), 1, 1e-4f);

    // A single sheet: its cut is a line, which closes nothing.
    const MeshHalves sheet = MeshCut::cut(*Mesh::primitive(Primitive::Plane), Plane::through({}, Vec3::right));
    ASSERT_TRUE(sheet);
    EXPECT_GT(sheet.openEdges, 0);
    // The cap's submesh can be asked for even when nothing was capped; it is then empty.
    EXPECT_TRUE(sheet.front->triangles(sheet.capSubMesh).empty());
    EXPECT_NEAR(sheet.front->bounds().size().x, 5, 1e-4f);
}

TEST_F(MeshCutTest, NewVerticesBlendColoursAndBoneWeights) {
    Mesh limb = *Mesh::primitive(Primitive::Cube);
    limb.bindPoses.assign(3, Affine{});
    for (const Vec3 point : limb.positions) {
        // Lower vertices hang on bone 0 and upper ones on bone 1 by 0.75, and both on bone 2 by
        // 0.25. A vertex made between them therefore has to mix three bones out of two pairs.
        const bool upper = point.y > 0;
        limb.colors.push_back(upper ? Color::white : Color::black);
        limb.skinWeights.push_back({{std::uint16_t(upper ? 1 : 0), 2, 0, 0}, {0.75f, 0.25f, 0, 0}});
    }
    limb.commit();

    const MeshHalves halves = MeshCut::cut(limb, Plane::through({0, -0.25f, 0}, Vec3::up));
    ASSERT_TRUE(halves);
    int cutVertices = 0;
    const Mesh& half = *halves.front;
    for (int vertex = 0; vertex < half.vertexCount(); ++vertex) {
        // Picks vertices by height alone, so those of the cap have to carry blended colours and
        // weights just like those of the sides.
        if (std::abs(half.positions[vertex].y + 0.25f) > 1e-5f) continue;
        ++cutVertices;
        // A quarter of the way up from the black, lower end.
        EXPECT_NEAR(half.colors[vertex].r, 0.25f, 1e-5f);
        // Summed by bone, so the test does not depend on which slot a bone ends up in.
        std::map<int, float> weights;
        float total = 0;
        for (int slot = 0; slot < 4; ++slot) {
            weights[half.skinWeights[vertex].bones[slot]] += half.skinWeights[vertex].weights[slot];
            total += half.skinWeights[vertex].weights[slot];
        }
        EXPECT_NEAR(total, 1, 1e-5f);
        // A quarter of the way up, bone 0 keeps 0.75 * 0.75 = 0.5625 and bone 1 gets 0.75 * 0.25 =
        // 0.1875. Bone 2 has 0.25 at both ends and keeps it, which makes 1 in all.
        EXPECT_NEAR(weights[0], 0.75f * 0.75f, 1e-5f);
        EXPECT_NEAR(weights[1], 0.75f * 0.25f, 1e-5f);
        EXPECT_NEAR(weights[2], 0.25f, 1e-5f);
    }
    EXPECT_GT(cutVertices, 8);  // The sides' and the cap's.
    EXPECT_EQ(half.bindPoses.size(), 3u);
}

// The cut is decided where the posed vertices stand, but the halves come back in the mesh's space
// at rest. The posed cube reaches from 1.5 to 2.5, so a plane at 2.2 leaves 0.3 in front.
TEST_F(MeshCutTest, APosedMeshIsCutWhereItStandsAndKeepsItsOwnSpace) {
    const Mesh& cube = *Mesh::primitive(Primitive::Cube);
    // Laid on its side and lifted: the plane, level in the pose, runs across the mesh's x at rest.
    const Affine placement = Affine::from({0, 2, 0}, Quat::euler(0, 0, 90));
    MeshPose pose;
    for (const Vec3 point : cube.positions) {
        pose.positions.push_back(placement.point(point));
        pose.placements.push_back(placement);
    }
    const Plane plane = Plane::through({0, 2.2f, 0}, Vec3::up);
    const MeshHalves halves = MeshCut::cut(cube, pose, plane);
    ASSERT_TRUE(halves);
    EXPECT_TRUE(isClosed(*halves.front));
    EXPECT_NEAR(enclosedVolume(*halves.front), 0.3f, 1e-4f);
    // The half's positions are at rest, so they must be placed again before the plane can measure
    // them.
    for (const Vec3 point : halves.front->positions) EXPECT_GE(plane.signedDistance(placement.point(point)), -1e-4f);
    // In the pose the caps face across the plane again.
    const Mesh& front = *halves.front;
    for (const std::uint32_t corner : front.triangles(halves.capSubMesh))
        EXPECT_TRUE(isNear(placement.vector(front.normals[corner]), Vec3::down));

    // A pose has to match the mesh vertex for vertex: one position too few is an error, even with
    // the placements complete.
    MeshPose short_ = pose;
    short_.positions.pop_back();
    EXPECT_THROW(MeshCut::cut(cube, short_, plane), Error);
}

TEST_F(MeshCutTest, NumbersThatAreNotFiniteAndPlanesWithoutANormalAreRefused) {
    const Mesh& cube = *Mesh::primitive(Primitive::Cube);
    // A NaN in the normal, an infinite distance and a normal without a direction are refused with
    // an Error, so no halves with broken numbers come out.
    EXPECT_THROW(MeshCut::cut(cube, Plane{{0, std::nanf(""), 0}, 0}), Error);
    EXPECT_THROW(MeshCut::cut(cube, Plane{Vec3::up, infinity}), Error);
    EXPECT_THROW(MeshCut::cut(cube, Plane{Vec3::zero, 0}), Error);
    // 1e-7 is short but still has a direction, so the refusal must not go by a merely small
    // length.
    EXPECT_TRUE(MeshCut::cut(cube, Plane{Vec3::up * 1e-7f, 0})) << "a short normal is still one";
    // A copy, which keeps the damage out of the primitive. One bad position among good ones is
    // enough for a refusal.
    Mesh broken = cube;
    broken.positions[3].x = std::nanf("");
    EXPECT_THROW(MeshCut::cut(broken, Plane::through({}, Vec3::up)), Error);
}

}  // namespace
}  // namespace engine
