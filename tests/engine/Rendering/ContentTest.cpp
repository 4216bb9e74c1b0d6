/*
 * Hands files to the content system from memory, spawns objects from text that refers to them, and
 * checks both the resulting objects and the rendered picture.
 */
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "tests/engine/Rendering/PictureTest.h"

namespace engine {
namespace {

using RenderingContentTest = PictureTest;

TEST_F(RenderingContentTest, AModelFileIsATemplateWithItsNodesAndMaterials) {
    // One two-sided, unlit, green triangle round the origin, on a node 2 m above its parent.
    ContentFiles::provide("flag.gltf", R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Pole", "children": [1]}, {"name": "Cloth", "mesh": 0, "translation": [0, 2, 0]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
        "materials": [{"doubleSided": true, "pbrMetallicRoughness": {"baseColorFactor": [0, 1, 0, 1]},
                       "extensions": {"KHR_materials_unlit": {}}}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
        "bufferViews": [{"buffer": 0, "byteLength": 36}],
        "buffers": [{"byteLength": 36,
                     "uri": "data:application/octet-stream;base64,AACAvwAAgL8AAAAAAACAPwAAgL8AAAAAAAAAAAAAgD8AAAAA"}]})");
    const Ref<SceneObject> flag = spawnFromText("{from: flag.gltf, position: [0, 0, 6]}");
    EXPECT_TRUE(flag->transform().find("Pole/Cloth")->getComponent<MeshRenderer>());
    // The cloth's node adds its 2 m to the spawn position, so the triangle is looked for at (0, 2,
    // 6). The pole has no mesh of its own, which leaves the background at (0, 0, 6).
    EXPECT_TRUE(looks(colorAt({0, 2, 6}), Color::green));
    EXPECT_TRUE(looks(colorAt({0, 0, 6}), Color::black));
}

TEST_F(RenderingContentTest, ADamagedPictureIsNamedAndAPlaceholderShows) {
    ContentFiles::provide("torn.png", "not a picture");
    // Announced before the spawn, because the material's reference to the file is what makes the
    // error appear.
    expectError("torn.png");
    const Ref<SceneObject> poster = spawnFromText("MeshRenderer: {mesh: quad, material: {texture: torn.png}}");
    // The picture is recognised by its width alone, compared with the placeholder's.
    EXPECT_EQ(poster->getComponent<Renderer>()->material()->texture->width(), Image::placeholder()->width());
}

}  // namespace
}  // namespace engine
