/*
 * Checks meshes, images and terrain through the values they give back, with assets that are built
 * in code, written as text or loaded by name. The mesh tests cover primitives, private copies and
 * sub-meshes. Both terrain tests read the same `island` text, so a change to its shapes or layers
 * moves the expected numbers of the first and the surface that the second compares.
 */
#include "engine/Assets/MeshSource.h"
#include "engine/Assets/TerrainData.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "tests/Support/EngineTest.h"

namespace engine {
namespace {

using AssetsTest = EngineTest;

// The cross product of two edges gives the side a triangle faces by its winding. It has to agree
// with the first corner's normal, and being strictly above 0 also rules out triangles without
// area.
void expectFrontsFollowNormals(const Mesh& mesh) {
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](int index) { return mesh.positions[mesh.indices[first + index]]; };
        ASSERT_GT(dot(cross(corner(1) - corner(0), corner(2) - corner(0)), mesh.normals[mesh.indices[first]]), 0);
    }
}

TEST_F(AssetsTest, ContentNamesPrimitivesThatHaveTheirSizeAndFaceOutwards) {
    const std::pair<const char*, Vec3> cases[] = {{"cube", {1, 1, 1}},    {"sphere", {1, 1, 1}},
                                                  {"capsule", {1, 2, 1}}, {"cylinder", {1, 2, 1}},
                                                  {"quad", {1, 1, 0}},    {"plane", {10, 0, 10}}};
    for (const auto& [name, size] : cases) {
        SCOPED_TRACE(name);
        const Mesh& mesh =
            *spawnFromText(fmt::format("MeshSource: {{mesh: {}}}", name))->getComponent<MeshSource>()->mesh;
        EXPECT_TRUE(isNear(mesh.bounds().size(), size));
        expectFrontsFollowNormals(mesh);
        // Holds for outward normals on a shape around the origin. It can be exactly 0, as on the
        // flat quad and plane, whose normals are at right angles to every position.
        for (int vertex = 0; vertex < mesh.vertexCount(); ++vertex)
            ASSERT_GE(dot(mesh.positions[vertex], mesh.normals[vertex]), 0);
    }
}

TEST_F(AssetsTest, EditingAnObjectsMeshLeavesTheSharedOneAlone) {
    const Shared<Mesh> cube = Mesh::primitive(Primitive::Cube);
    MeshSource& source = make<MeshSource>([&](MeshSource& made) { made.mesh = cube; });
    Mesh& own = source.ownMesh();
    own.positions[0].y = 5;
    own.commit();
    // A second call must return the same copy, or the edit above would be lost.
    EXPECT_EQ(&source.ownMesh(), &own);
    EXPECT_NE(own.version(), cube->version());
    EXPECT_EQ(own.bounds().max().y, 5);
    EXPECT_EQ(cube->bounds().max().y, 0.5f);

    // An index past the last vertex is refused by `commit`, not by the assignment.
    own.indices[0] = 1000;
    EXPECT_THROW(own.commit(), Error);
}

TEST_F(AssetsTest, GivingASubMeshOtherTrianglesKeepsTheOthersAndLaysThemOutInOrder) {
    Mesh mesh;
    mesh.positions.assign(6, Vec3());
    // Out of order in the index list, with a gap before the first.
    mesh.indices = {0, 0, 0, 3, 4, 5, 0, 1, 2};
    mesh.subMeshes = {{6, 3}, {3, 3}};

    const std::uint32_t grown[] = {1, 2, 3, 2, 3, 4};
    mesh.setTriangles(0, grown);
    EXPECT_EQ(mesh.triangles(0), std::vector<std::uint32_t>(std::begin(grown), std::end(grown)));
    EXPECT_EQ(mesh.triangles(1), (std::vector<std::uint32_t>{3, 4, 5}));
    EXPECT_EQ(mesh.indices.size(), 9u);
    // The list is laid out anew as 6 + 3 indices: the gap is gone and the second sub-mesh starts
    // after the grown first one.
    EXPECT_EQ(mesh.subMesh(1).firstIndex, 6);

    // An emptied sub-mesh keeps its slot, so the numbers of the others hold.
    mesh.setTriangles(1, {});
    EXPECT_EQ(mesh.subMeshCount(), 2);
    EXPECT_TRUE(mesh.triangles(1).empty());
    mesh.commit();

    // Two indices make no whole triangle, and below, 2 is one past the last sub-mesh.
    const std::uint32_t broken[] = {1, 2};
    EXPECT_THROW(mesh.setTriangles(0, broken), Error);
    EXPECT_THROW(mesh.setTriangles(2, grown), Error);
}

TEST_F(AssetsTest, AnImageSurvivesAPngAndADamagedOneIsReplaced) {
    Image image(3, 2, Color::blue);
    // Red under zero alpha has to survive too, since the bytes are compared.
    image.setPixel(2, 0, Color::red.withAlpha(0));
    image.writePng(dataFolder() / "a.png");
    EXPECT_TRUE(std::ranges::equal(Image::read(dataFolder() / "a.png")->bytes(), image.bytes()));

    const std::vector<std::uint8_t> png = image.encodePng();
    // The signature and header chunk take 33 bytes, so the size can still be read but the pixel
    // data breaks off.
    ContentFiles::provide("cut.png", std::string(png.begin(), png.begin() + 45));
    expectError("cut.png");
    EXPECT_EQ(loadAsset<Image>("cut.png")->pixel(0, 0), Color(1, 0, 1));
}

constexpr const char* island = R"(
size: [100, 200]
resolution: 100
noise: {height: 1, size: 20}
shapes:
  - {level: 0, size: [80, 180]}
  - {hill: 12, at: [-20, 40], radius: 15}
  - {level: 4, at: [20, -40], size: [30, 8], angle: 90, blend: 1}
  - {ramp: [0, 4], path: [[20, -4], [20, -24]], width: 4, blend: 1}
layers:
  - {name: grass, color: "#0f0", mottle: 0}
  - {name: rock, slope: [35, 90]}
  - {name: snow, height: [11, 99]}
  - {name: road, color: "#f00", mottle: 0, areas: [{path: [[0, -80], [0, 0], [30, 0]], width: 6, blend: 2}]}
)";

TEST_F(AssetsTest, TerrainIsShapedAndPaintedAsAuthored) {
    const Shared<TerrainData> terrain = assetFromText<TerrainData>(island);
    // The plateau is turned by 90 degrees, so it reaches 15 along y and 4 along x: {20, -52} is on
    // it and {30, -40} is not. At 7 of the hill's 15 units, t = 7/15 and 12 * (1 - t * t * (3 -
    // 2t)) = 6.6, steep enough for rock.
    const struct {
        Vec2 point;
        float height;
        int layer;
    } cases[] = {{{-20, 40}, 12, 2}, {{-27, 40}, 6.6f, 1}, {{20, -52}, 4, 0}, {{30, -40}, 0, 0},
                 {{20, -14}, 2, 0},  {{2, -30}, 0, 3},     {{10, 2}, 0, 3},   {{-6, -30}, 0, 0}};
    for (const auto& [point, height, layer] : cases) {
        SCOPED_TRACE(toText(point));
        EXPECT_NEAR(terrain->heightAt(point), height, 0.05f);
        EXPECT_EQ(terrain->dominantLayerAt(point), layer);
    }
    EXPECT_NE(terrain->heightAt({48, 3}), 0);
    EXPECT_EQ(terrain->heightAt({500, 4}), terrain->heightAt({50, 4}));
    // The ramp climbs 4 over 20 towards negative y, a slope of 0.2, so the normal leans the other
    // way.
    EXPECT_TRUE(isNear(terrain->normalAt({20, -14}), Vec3(0, 1, 0.2f).normalized()));
    // 4 from the road's middle is 1 past its edge at 3, half of the blend of 2: half red, half
    // green.
    EXPECT_EQ(terrain->colorAt({4, -30}), Color(0.5f, 0.5f, 0));
    // Row 30 of 100 lies near y = -39, on the road; counted from the other end it would be grass.
    EXPECT_EQ(terrain->makeColorMap(100)->pixel(50, 30), Color::red);
    EXPECT_THROW(assetFromText<TerrainData>("shapes: [{hill: 3}]"), Error);
}

TEST_F(AssetsTest, TerrainHeightsLieOnItsMesh) {
    const Shared<TerrainData> terrain = assetFromText<TerrainData>(island);
    const Shared<Mesh> mesh = terrain->makeMesh(20, 65, 40);
    // The block asks for 40 cells each way from cell 20, 65, but only 35 rows are left before the
    // edge at 100.
    EXPECT_EQ(mesh->triangleCount(), 40 * 35 * 2);
    expectFrontsFollowNormals(*mesh);
    for (std::size_t first = 0; first < mesh->indices.size(); first += 3) {
        Vec3 center;
        for (int corner = 0; corner < 3; ++corner) center += mesh->positions[mesh->indices[first + corner]] / 3;
        // At a triangle's centre the heights agree only if `heightAt` splits each cell along the
        // same diagonal as the mesh.
        ASSERT_NEAR(terrain->heightAt({center.x, center.z}), center.y, 1e-3f);
    }
}

}  // namespace
}  // namespace engine
