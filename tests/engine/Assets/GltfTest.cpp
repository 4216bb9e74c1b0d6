/*
 * Loads a small hand-made glTF rig and checks how its nodes, mesh, skin and clip arrive in the
 * engine. The fixture first builds the binary buffer piece by piece and provides it with the JSON
 * under the names that the tests load. The offsets in the JSON count on the order and sizes of
 * those pieces, so the two have to change together. The last test breaks the same JSON in one
 * place at a time and expects an error and a placeholder.
 */
#include "engine/Assets/Model.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "tests/Support/EngineTest.h"

namespace engine {
namespace {

/// A skinned triangle as other tools write it: interleaved and quantised data in a file of its own, a child before its
/// parent, a matrix, a sparse blend shape, and all three kinds of keys.
constexpr const char* rig = R"({
"asset": {"version": "2.0"},
"scenes": [{"nodes": [1, 2]}],
"nodes": [{"name": "Arm", "translation": [1, 0, 0]},
          {"name": "Rig", "children": [0], "matrix": [0,0,-2,0, 0,2,0,0, 2,0,0,0, 3,4,5,1]},
          {"name": "Body", "mesh": 0, "skin": 0}],
"skins": [{"joints": [1, 0], "inverseBindMatrices": 4}],
"meshes": [{"name": "Skin", "extras": {"targetNames": ["Smile"]}, "primitives": [
    {"attributes": {"POSITION": 0, "COLOR_0": 1, "JOINTS_0": 2, "WEIGHTS_0": 3}, "targets": [{"POSITION": 8}]}]}],
"animations": [{"name": "Wave",
    "extras": {"loop": true, "events": [{"time": 0.75, "name": "Late"}, {"time": 0, "name": "Early", "argument": 2}]},
    "samplers": [{"input": 5, "output": 6}, {"input": 5, "output": 7, "interpolation": "STEP"},
                 {"input": 5, "output": 9, "interpolation": "CUBICSPLINE"}],
    "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}},
                 {"sampler": 1, "target": {"node": 0, "path": "translation"}},
                 {"sampler": 2, "target": {"node": 1, "path": "translation"}}]}],
"buffers": [{"uri": "rig.bin", "byteLength": 336}],
"bufferViews": [{"buffer": 0, "byteLength": 72, "byteStride": 24}, {"buffer": 0, "byteOffset": 72, "byteLength": 264}],
"accessors": [
    {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
    {"bufferView": 0, "byteOffset": 12, "componentType": 5121, "normalized": true, "type": "VEC4", "count": 3},
    {"bufferView": 0, "byteOffset": 16, "componentType": 5121, "type": "VEC4", "count": 3},
    {"bufferView": 0, "byteOffset": 20, "componentType": 5121, "normalized": true, "type": "VEC4", "count": 3},
    {"bufferView": 1, "componentType": 5126, "type": "MAT4", "count": 2},
    {"bufferView": 1, "byteOffset": 128, "componentType": 5126, "type": "SCALAR", "count": 2},
    {"bufferView": 1, "byteOffset": 136, "componentType": 5126, "type": "VEC4", "count": 2},
    {"bufferView": 1, "byteOffset": 168, "componentType": 5126, "type": "VEC3", "count": 2},
    {"componentType": 5126, "type": "VEC3", "count": 3, "sparse": {"count": 1,
        "indices": {"bufferView": 0, "byteOffset": 16, "componentType": 5121},
        "values": {"bufferView": 1, "byteOffset": 180}}},
    {"bufferView": 1, "byteOffset": 192, "componentType": 5126, "type": "VEC3", "count": 6}]
})";

class GltfTest : public EngineTest {
protected:
    // Three vertices of 24 bytes fill the first view's 72 bytes. The second view's 264 hold two
    // matrices (128), two times (8), two rotations (32), two translations (24) and six spline
    // vectors (72).
    GltfTest() {
        for (const Vec3 corner : {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0)}) {
            add<float>({corner.x, corner.y, corner.z});
            // Four bytes each of colour, joints and weights. The joints 9 do not exist in the
            // skin, but their weights are 0. The sparse blend shape also reads the first vertex's
            // joint byte, 1, as the index of the vertex it moves.
            add<std::uint8_t>({255, 55, 0, 255, 1, 0, 9, 9, 150, 50, 0, 0});
        }
        add<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
        add<float>({0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, -1, 0, 0, 1});
        add<float>({0, 1});
        add<float>({0, 0, 0, 1, 0, 0.70711f, 0, 0.70711f});
        add<float>({1, 0, 0, 2, 3, 0});
        // A spline key is an incoming tangent, a value and an outgoing tangent, so two keys take
        // six vectors.
        add<float>({0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0});
        ContentFiles::provide("props/rig.bin", bytes);
        ContentFiles::provide("props/rig.gltf", rig);
    }

    // Callers name the type, because the plain integers in their lists would otherwise be stored
    // as `int` instead of the float or byte that the accessors read.
    template <class Number>
    void add(std::initializer_list<Number> numbers) {
        bytes.append(reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(Number));
    }

    std::string bytes;
};

TEST_F(GltfTest, NodesAndSkinsArriveInTheEnginesAxes) {
    const Shared<Model> model = loadAsset<Model>("props/rig.gltf");
    ASSERT_EQ(model->nodes.count(), 3);
    // Parents come before their children here, so Rig, second in the file, is node 0 and Arm is
    // node 1.
    const ModelNode &top = model->nodes[0], &arm = model->nodes[1], &body = model->nodes[2];
    EXPECT_EQ(arm.parent, 0);
    // The engine's x axis points the other way, so x changes its sign and y and z stay.
    EXPECT_EQ(arm.position, Vec3(-1, 0, 0));
    EXPECT_EQ(top.position, Vec3(-3, 4, 5));
    EXPECT_EQ(top.scale, Vec3(2, 2, 2));
    // The matrix sends z to x with a scale of 2, and the mirrored x is left.
    EXPECT_TRUE(isNear(top.rotation * Vec3::forward, Vec3::left));
    EXPECT_EQ(model->skins[body.skin].bones, (std::vector{0, 1}));
    // The primitive names no material, so it gets a white one.
    EXPECT_EQ(model->materials[body.materials.at(0)].color, Color::white);

    const Mesh& mesh = *loadAsset<Mesh>("props/rig.gltf#Skin");
    EXPECT_EQ(&mesh, body.mesh.get());
    EXPECT_EQ(mesh.positions[1], Vec3(-1, 0, 0));
    // The file has no normals either; this one comes from the triangle itself.
    EXPECT_EQ(mesh.normals[0], Vec3::forward);
    // Vertex colours are linear in glTF: 55 / 255 = 0.216 becomes about 0.5 in sRGB.
    EXPECT_NEAR(mesh.colors[2].g, 0.5f, 0.01f);
    // The joints 9 without weight are cleared to 0.
    EXPECT_EQ(mesh.skinWeights[2].bones, (std::array<std::uint16_t, 4>{1, 0, 0, 0}));
    // Weights are scaled to add up to 1: 150 / (150 + 50).
    EXPECT_FLOAT_EQ(mesh.skinWeights[2].weights[0], 0.75f);
    // The point is {1, 0, 3} in the file's axes, where the second matrix takes it to {2, 0, -1}.
    EXPECT_EQ(mesh.bindPoses.at(1).point({-1, 0, 3}), Vec3(-2, 0, -1));
    // Only vertex 1 moves, by {2, 3, 0} in the file: the sparse values start at the second
    // translation key.
    EXPECT_EQ(mesh.blendShapes.at(mesh.blendShapeIndex("Smile")).positions, (std::vector<Vec3>{{}, {-2, 3, 0}, {}}));
}

TEST_F(GltfTest, ClipsKeepTheirKindsOfKeysAndTheirEvents) {
    const AnimationClip& clip = *loadAsset<AnimationClip>("props/rig.gltf#Wave");
    EXPECT_EQ(clip.length, 1);
    EXPECT_TRUE(clip.loop);
    ASSERT_EQ(clip.events.count(), 2);
    // The file lists Late first, so events are sorted by time, and the number 2 arrives as text.
    EXPECT_EQ(clip.events[0].name + clip.events[0].argument, "Early2");

    // Both channels for Arm end up in this one track.
    const NodeTrack& arm = clip.nodeTracks[0];
    EXPECT_LT(angle(arm.rotation.at(0.25f), Quat::euler(0, -22.5f, 0)), 0.1f);
    // Stepped keys hold the old value right up to the next key.
    EXPECT_EQ(arm.position.at(0.99f), Vec3(-1, 0, 0));
    EXPECT_EQ(arm.position.at(1), Vec3(-2, 3, 0));
    // Halfway, x is the mean of 0 and 4, and the outgoing tangent of 8 adds 8 / 8 = 1 to y.
    EXPECT_TRUE(isNear(clip.nodeTracks[1].position.at(0.5f), {-2, 1, 0}));
}

TEST_F(GltfTest, ADamagedFileIsNamedAndAPlaceholderStandsIn) {
    // In order: broken JSON, one vertex too many for its view, a view longer than the buffer,
    // nodes that are each other's children, a mesh that does not exist, a vertex joint outside the
    // skin, three rotations for two times, a sparse index of 9 among three vertices, and a buffer
    // path that climbs out of the folder.
    const std::pair<std::string, std::string> damages[] = {
        {R"("asset")", "asset"},
        {R"("VEC3", "count": 3},)", R"("VEC3", "count": 4},)"},
        {R"("byteLength": 264)", R"("byteLength": 2640)"},
        {R"("name": "Arm",)", R"("children": [1],)"},
        {R"("mesh": 0)", R"("mesh": 7)"},
        {R"("joints": [1, 0])", R"("joints": [1])"},
        {R"("output": 6)", R"("output": 3)"},
        {R"("byteOffset": 16, "componentType": 5121})", R"("byteOffset": 18, "componentType": 5121})"},
        {"rig.bin", "../../../etc/passwd"},
    };
    for (int index = 0; const auto& [sound, damaged] : damages) {
        const std::string path = fmt::format("props/bad{}.gltf", index++);
        std::string text = rig;
        // Only the first match is replaced. If `rig` no longer held the text, `replace` would
        // throw, so an outdated entry cannot pass unnoticed.
        ContentFiles::provide(path, text.replace(text.find(sound), sound.size(), damaged));
        expectError(path);
        EXPECT_EQ(loadAsset<Model>(path)->materials[0].color, Color(1, 0, 1)) << damaged;
    }
}

}  // namespace
}  // namespace engine
