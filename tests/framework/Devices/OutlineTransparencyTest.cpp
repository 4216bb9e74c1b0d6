/*
 * Checks outline and transparency on a prop with two coloured materials, with no effect material
 * passed in. The effects work on replacements, so the prop's own brass and red stay unchanged and
 * can be put back afterwards. Comparing the material lists compares shared pointers, which means
 * the very same materials have to return, not copies that look alike. The cases cover both effects
 * on top of each other, switches that forbid one, values set on the object itself, ignored meshes
 * and an outline with a time limit.
 */
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "framework/Devices/outlineObjectSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A prop whose mesh has two materials of its own, brass and red.
class OutlineTransparencyTest : public EngineTest {
protected:
    Shared<Material> brass = paint(Color(0.7f, 0.5f, 0.2f));
    Shared<Material> red = paint(Color(0.9f, 0.1f, 0.1f));
    SceneObject& prop = SceneObject::create("Prop");
    MeshRenderer& mesh = SceneObject::create("Mesh", Ref(prop.transform())).addComponent<MeshRenderer>();
    outlineObjectSystem& outline = prop.addComponent<outlineObjectSystem>();

    void SetUp() override {
        EngineTest::SetUp();
        // Set before a test asks for any effect, so these two are what the outline component later
        // has to give back.
        mesh.materials = {brass, red};
    }
    static Shared<Material> paint(Color color) {
        Shared<Material> made = makeShared<Material>();
        made->color = color;
        return made;
    }
};

TEST_F(OutlineTransparencyTest, SeeThroughKeepsEachColourAtTheAlphaAndGivesBackTheOutlineOrTheOwnMaterials) {
    outline.setTransparencyState(true, nullptr, 0.4f);
    ASSERT_EQ(mesh.materials.count(), 2);
    EXPECT_TRUE(outline.isTransparencyActive());
    EXPECT_EQ(mesh.materials[0]->shading, Shading::Transparent);
    // Red, green and blue stay as they were, and the alpha goes from 1 to the requested 0.4.
    EXPECT_EQ(mesh.materials[0]->color, Color(0.7f, 0.5f, 0.2f, 0.4f));
    EXPECT_EQ(mesh.materials[1]->color, Color(0.9f, 0.1f, 0.1f, 0.4f));
    EXPECT_EQ(brass->color.a, 1) << "the prop's own material is left alone";

    outline.setTransparencyState(false, nullptr, 0.4f);
    EXPECT_EQ(mesh.materials, (List<Shared<Material>>{brass, red}));

    // Outlined, then see-through: the outline comes back when it is still wanted.
    const Ref<SceneObject> character = Ref(SceneObject::create("Character"));
    outline.setOutlineState(true, nullptr, 0.05f, Color(1, 0.8f, 0), character);
    // The character has not let go of the outline, so it is covered for now and not ended.
    outline.setTransparencyState(true, nullptr, 0.5f);
    EXPECT_EQ(mesh.materials[1]->shading, Shading::Transparent);
    outline.setTransparencyState(false, nullptr, 0.5f);
    EXPECT_EQ(mesh.materials[1]->shading, Shading::Outline);
    EXPECT_EQ(mesh.materials[1]->outlineWidth, 0.05f);
    // The outline has a colour of its own, so the surface goes back to its red at full alpha with
    // nothing left of the 0.5.
    EXPECT_EQ(mesh.materials[1]->color, red->color);
    outline.setOutlineState(false, nullptr, 0, Color::white, character);
    EXPECT_EQ(mesh.materials, (List<Shared<Material>>{brass, red}));
}

TEST_F(OutlineTransparencyTest, AnObjectThatMayNotBeSeenThroughOnlyRemembersTheRequest) {
    // With this switch off the request changes the stored state but not the materials, so
    // isTransparencyActive does not tell what is drawn.
    outline.useTransparencyActive = false;
    outline.setTransparencyState(true, nullptr, 0.4f);
    EXPECT_TRUE(outline.isTransparencyActive());
    EXPECT_EQ(mesh.materials, (List<Shared<Material>>{brass, red}));

    outline.useTransparencyActive = true;
    outline.useCustomTransparencyValues = true;
    outline.customAlphaTransparency = 0.2f;
    // Asking again takes effect although the state was already on. The object's own alpha of 0.2
    // wins over the 0.4 passed in.
    outline.setTransparencyState(true, nullptr, 0.4f);
    EXPECT_EQ(mesh.materials[0]->color.a, 0.2f);
}

TEST_F(OutlineTransparencyTest, TheOutlineStaysUntilTheLastCharacterLetsGoAndEachMaterialGetsItsOwnBack) {
    const Ref<SceneObject> first = Ref(SceneObject::create("First"));
    const Ref<SceneObject> second = Ref(SceneObject::create("Second"));
    outline.setOutlineState(true, nullptr, 0.05f, Color(1, 0, 0), first);
    outline.setOutlineState(true, nullptr, 0.05f, Color(1, 0, 0), second);
    ASSERT_EQ(mesh.materials.count(), 2);
    EXPECT_EQ(mesh.materials[0]->outlineWidth, 0.05f) << "through the width's property name";
    EXPECT_EQ(mesh.materials[0]->outlineColor, Color(1, 0, 0));
    // One of two users leaves, so the outline has to stay. The width and colour in a request to
    // switch off play no part in the result.
    outline.setOutlineState(false, nullptr, 0, Color::white, first);
    EXPECT_EQ(mesh.materials[1]->shading, Shading::Outline);
    outline.setOutlineState(false, nullptr, 0, Color::white, second);
    EXPECT_EQ(mesh.materials, (List<Shared<Material>>{brass, red}));
}

TEST_F(OutlineTransparencyTest, OwnValuesIgnoredMeshesAndADisabledOutlineChangeWhatIsDrawn) {
    // Placed below the mesh that does get outlined, so being a child of an outlined object is not
    // enough to be outlined. The ignore list has to be respected further down.
    SceneObject& ignored = SceneObject::create("Ignored", Ref(mesh.object().transform()));
    MeshRenderer& inner = ignored.addComponent<MeshRenderer>();
    // The same red material is also in the mesh's second slot. Outlining the mesh must not show
    // here, which holds because the mesh gets a replacement.
    inner.materials = {red};
    outline.useMeshesToIgnore = true;
    outline.meshesToIgnore = {Ref(ignored.transform())};
    outline.useCustomOutlineValues = true;
    // The 0.05 and the red passed in are overruled by the object's custom values. The outline also
    // works without naming a character.
    outline.setOutlineState(true, nullptr, 0.05f, Color(1, 0, 0), nullptr);
    EXPECT_EQ(mesh.materials[0]->outlineWidth, outline.customOutlineWidth);
    EXPECT_EQ(mesh.materials[0]->outlineColor, outline.customOutlineColor);
    EXPECT_EQ(inner.materials, List<Shared<Material>>{red}) << "below an ignored transform";
    outline.disableOutlineAndRemoveUsers();
    EXPECT_EQ(mesh.materials, (List<Shared<Material>>{brass, red}));
    outline.setOutlineState(true, nullptr, 0.05f, Color(1, 0, 0), nullptr);
    // Made after the users were removed, so both requests are stored but neither reaches the
    // materials.
    outline.setTransparencyState(true, nullptr, 0.5f);
    EXPECT_EQ(mesh.materials, (List<Shared<Material>>{brass, red})) << "neither look after removing the users";
    EXPECT_TRUE(outline.isOutlineActive()) << "the request is still remembered";
}

TEST_F(OutlineTransparencyTest, ATemporaryOutlineAskedForAgainLastsFromTheSecondRequest) {
    outline.enableCustomOutlineStateTemporaly();
    EXPECT_TRUE(outline.outlineTemporaryActive);
    run(1.5s);
    outline.enableCustomOutlineStateTemporaly();
    // This is second 3.0: the first request began 3 seconds ago, the second 1.5. The outline ends
    // between here and 3.6.
    run(1.5s);
    EXPECT_EQ(mesh.materials[0]->shading, Shading::Outline);
    run(0.6s);
    EXPECT_FALSE(outline.outlineTemporaryActive);
    EXPECT_EQ(mesh.materials, (List<Shared<Material>>{brass, red}));
}

}  // namespace
}  // namespace Velmora
