#include "engine/Assets/Mesh.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "fundamentals/Core/Fundamentals/Extensions/MeshExtensions.h"
#include "tests/Support/EngineTest.h"

using namespace engine;
using namespace Fundamentals;

namespace {

struct SplitOwner : Component {};

using Indices = std::vector<std::uint32_t>;

/// A row of `quads` quads along x, two triangles each, with the quads dealt in turn to `subMeshes` sub-meshes.
/// Vertex 2q and 2q + 1 are the lower and upper corner on the left of quad q.
Shared<Mesh> quadRow(int quads, int subMeshes = 1) {
    const Shared<Mesh> mesh = makeShared<Mesh>();
    mesh->name = "Row";
    for (int column = 0; column <= quads; ++column)
        for (const float y : {0.0f, 1.0f}) {
            mesh->positions.push_back({float(column), y, 0});
            mesh->uvs.push_back({float(column), y});
            mesh->normals.push_back(-Vec3::forward);
            mesh->skinWeights.push_back({{std::uint16_t(column % 2), 0, 0, 0}, {1, 0, 0, 0}});
        }
    mesh->bindPoses = {Affine{}, Affine::from({0, -1, 0}, Quat::identity)};
    std::vector<Indices> parts(subMeshes);
    for (std::uint32_t quad = 0; quad < std::uint32_t(quads); ++quad) {
        const std::uint32_t low = 2 * quad;
        parts[quad % subMeshes].insert(parts[quad % subMeshes].end(), {low, low + 1, low + 3, low, low + 3, low + 2});
    }
    for (const Indices& part : parts) {
        mesh->subMeshes.push_back({int(mesh->indices.size()), int(part.size())});
        mesh->indices.insert(mesh->indices.end(), part.begin(), part.end());
    }
    mesh->commit();
    return mesh;
}

class MeshExtensionsTest : public EngineTest {
protected:
    /// Runs a split to its end, as a component's routine.
    static Shared<Mesh> split(const Shared<Mesh>& mesh, std::vector<bool> mask) {
        const auto result = makeShared<MeshExtensions::SplitResult>();
        const RoutineHandle running = SceneObject::create("Owner").addComponent<SplitOwner>().start(
            MeshExtensions::SimpleSplit(mesh, mask, result));
        while (running.isRunning()) runFrames();
        return result->Separated;
    }
};

TEST_F(MeshExtensionsTest, ASplitMovesTheTrianglesOfMaskedVerticesSubMeshBySubMesh) {
    struct Case {
        const char* name;
        std::vector<int> masked;
        std::vector<Indices> kept, moved;
    };
    const Case cases[] = {
        {"none", {}, {{0, 1, 3, 0, 3, 2, 6, 7, 9, 6, 9, 8}, {2, 3, 5, 2, 5, 4}, {4, 5, 7, 4, 7, 6}}, {{}, {}, {}}},
        {"all",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {{}, {}, {}},
         {{0, 1, 3, 0, 3, 2, 6, 7, 9, 6, 9, 8}, {2, 3, 5, 2, 5, 4}, {4, 5, 7, 4, 7, 6}}},
        // The second quad whole, and one corner beyond it: both triangles of the third quad keep corner 7 out.
        {"some",
         {2, 3, 4, 5, 6},
         {{0, 1, 3, 0, 3, 2, 6, 7, 9, 6, 9, 8}, {}, {4, 5, 7, 4, 7, 6}},
         {{}, {2, 3, 5, 2, 5, 4}, {}}},
        // Only the corners of the last quad's right side: no triangle has all three.
        {"last vertices",
         {8, 9},
         {{0, 1, 3, 0, 3, 2, 6, 7, 9, 6, 9, 8}, {2, 3, 5, 2, 5, 4}, {4, 5, 7, 4, 7, 6}},
         {{}, {}, {}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Shared<Mesh> mesh = quadRow(4, 3);
        std::vector<bool> mask(mesh->vertexCount());
        for (const int vertex : each.masked) mask[vertex] = true;

        const Shared<Mesh> separated = split(mesh, mask);
        ASSERT_TRUE(separated);
        EXPECT_NE(separated, mesh);
        ASSERT_EQ(mesh->subMeshCount(), 3);
        ASSERT_EQ(separated->subMeshCount(), 3);
        for (int part = 0; part < 3; ++part) {
            EXPECT_EQ(mesh->triangles(part), each.kept[part]) << part;
            EXPECT_EQ(separated->triangles(part), each.moved[part]) << part;
        }
        // Both keep every vertex, with what it carries.
        for (const Shared<Mesh>& half : {mesh, separated}) {
            EXPECT_EQ(half->vertexCount(), 10);
            EXPECT_EQ(half->uvs.size(), 10u);
            EXPECT_EQ(half->skinWeights[3].bones[0], 1);
            EXPECT_EQ(half->bindPoses.size(), 2u);
        }
    }
}

TEST_F(MeshExtensionsTest, ASplitGivesTheFrameBackWhileEachSubMeshIsSorted) {
    const Shared<Mesh> mesh = quadRow(6, 3);
    const std::uint32_t versionBefore = mesh->version();
    const auto result = makeShared<MeshExtensions::SplitResult>();
    auto& owner = make<SplitOwner>();
    const RoutineHandle running =
        owner.start(MeshExtensions::SimpleSplit(mesh, std::vector<bool>(mesh->vertexCount(), true), result));

    // Nothing is written before the first sorting has come back, and one sub-mesh is done in each frame after.
    EXPECT_TRUE(running.isRunning());
    EXPECT_EQ(mesh->version(), versionBefore);
    EXPECT_EQ(mesh->triangleCount(), 12);
    runFrames();
    EXPECT_EQ(mesh->triangleCount(), 8);
    runFrames(2);
    EXPECT_FALSE(running.isRunning());
    EXPECT_EQ(mesh->triangleCount(), 0);
    EXPECT_EQ(result->Separated->triangleCount(), 12);
}

TEST_F(MeshExtensionsTest, ASplitWhoseOwnerIsDestroyedMeanwhileLeavesTheMeshAlone) {
    // Big enough that the worker is still busy when its routine goes.
    const Shared<Mesh> mesh = quadRow(200000);
    const Indices before = mesh->indices;
    const auto result = makeShared<MeshExtensions::SplitResult>();
    auto& owner = make<SplitOwner>();
    std::vector<bool> mask(mesh->vertexCount(), false);
    for (std::size_t vertex = 0; vertex < mask.size(); vertex += 2) mask[vertex] = mask[vertex + 1] = vertex % 8 < 4;
    owner.start(MeshExtensions::SimpleSplit(mesh, mask, result));
    destroyNow(Ref<SceneNode>(owner.object()));
    mask.assign(mask.size(), true);  // The split took its own copy of the mask.
    runFrames(3);

    EXPECT_EQ(mesh->indices, before);
    EXPECT_FALSE(result->Separated);
}

TEST_F(MeshExtensionsTest, CopiesOfAMeshAndOfARendererAreWhatTheyShouldShare) {
    const Shared<Mesh> mesh = quadRow(2, 2);
    mesh->assetPath = "row.glb#Row";
    const Shared<Mesh> copy = MeshExtensions::Copy(mesh);
    EXPECT_NE(copy, mesh);
    EXPECT_EQ(copy->indices, mesh->indices);
    EXPECT_EQ(copy->subMeshCount(), 2);
    EXPECT_EQ(copy->skinWeights.size(), 6u);
    EXPECT_EQ(copy->bindPoses.size(), 2u);
    EXPECT_NE(copy->version(), mesh->version());
    EXPECT_TRUE(copy->assetPath.empty());
    copy->indices.clear();
    EXPECT_EQ(mesh->triangleCount(), 4);

    SceneObject& body = SceneObject::create("Body");
    body.transform().setPosition({3, 0, 0});
    SceneObject& bone = SceneObject::create("Bone", body.transform());
    auto& source = SceneObject::create("Skin", body.transform()).addComponent<SkinnedMeshRenderer>([&](auto& made) {
        made.mesh = mesh;
        made.bones = {Ref<Transform>(body.transform()), Ref<Transform>(bone.transform())};
    });
    source.object().setLayer(4);
    source.materials.add(makeShared<Material>());
    SceneObject& destination = SceneObject::create("Destination");
    destination.transform().setPose({1, 2, 3}, Quat::euler({0, 90, 0}));

    const Ref<SkinnedMeshRenderer> made =
        MeshExtensions::Copy(Ref<SkinnedMeshRenderer>(source), destination.transform());
    EXPECT_EQ(made->object().name(), "Skin");
    EXPECT_EQ(made->object().layer(), 4);
    EXPECT_EQ(made->transform().parent(), Ref<Transform>(destination.transform()));
    EXPECT_TRUE(isNear(made->transform().position(), Vec3::zero));
    EXPECT_EQ(made->mesh, mesh);
    EXPECT_EQ(made->bones.count(), 2);
    EXPECT_EQ(made->bones[1], Ref<Transform>(bone.transform()));
    ASSERT_EQ(made->materials.count(), 1);
    EXPECT_EQ(made->materials[0], source.materials[0]);
}

TEST_F(MeshExtensionsTest, SeparatingVerticesRebuildsBothMeshesFromWholeTrianglesOnly) {
    // A quad split along its diagonal, with the two corners of its left side listed: both triangles mix the groups.
    {
        const Shared<Mesh> quad = quadRow(1);
        const int left[] = {0, 1};
        const Shared<Mesh> separated = MeshExtensions::SeparateVerts(quad, left);
        EXPECT_EQ(quad->vertexCount(), 2);
        EXPECT_EQ(separated->vertexCount(), 2);
        EXPECT_EQ(quad->triangleCount(), 0);
        EXPECT_EQ(separated->triangleCount(), 0);
    }
    // Three quads in two sub-meshes; the last quad's four corners, listed twice and with an unknown index, go.
    const Shared<Mesh> row = quadRow(3, 2);
    const int last[] = {7, 6, 5, 4, 4, 99, -1};
    const Shared<Mesh> separated = MeshExtensions::SeparateVerts(row, last);

    EXPECT_EQ(row->positions, (std::vector<Vec3>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}));
    EXPECT_EQ(separated->positions, (std::vector<Vec3>{{2, 0, 0}, {2, 1, 0}, {3, 0, 0}, {3, 1, 0}}));
    EXPECT_EQ(separated->uvs[2], Vec2(3, 0));
    EXPECT_EQ(separated->skinWeights[2].bones[0], 1);
    EXPECT_EQ(row->subMeshCount(), 2);
    EXPECT_EQ(separated->subMeshCount(), 2);
    // The first quad stays whole; the second shares its left side with the kept vertices and goes from both.
    EXPECT_EQ(row->triangles(0), (Indices{0, 1, 3, 0, 3, 2}));
    EXPECT_TRUE(row->triangles(1).empty());
    EXPECT_EQ(separated->triangles(0), (Indices{0, 1, 3, 0, 3, 2}));
    EXPECT_TRUE(separated->triangles(1).empty());
    EXPECT_EQ(separated->bindPoses.size(), 2u);
    EXPECT_EQ(row->bindPoses.size(), 2u);
}

}  // namespace
