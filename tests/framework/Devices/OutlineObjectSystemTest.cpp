/*
 * Checks how an outline is put on and taken off a lever's meshes, and how it shares them with
 * transparency. Looks are read from the shading of each renderer's current materials. Characters
 * act as users of the outline: it is drawn until the last of them lets go, and then the former
 * shading returns. Transparency takes precedence while it lasts and afterwards hands back to the
 * outline if that is still wanted. Removing the users ends both effects for later requests too.
 */
#include "engine/Content/Content.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "framework/Devices/outlineObjectSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A lever whose body has a handle of two materials, one lit and one unlit, and a base of one; a sign beside it is
/// left out by the ignore list.
class OutlineObjectSystemTest : public EngineTest {
protected:
    // The handle mixes a lit and an unlit material, so giving every material the same shading back
    // would be noticed.
    Ref<SceneObject> lever = spawnFromText(R"(
outlineObjectSystem: {meshParent: Body}
children:
  Body:
    children:
      Handle: {MeshRenderer: {mesh: cube, materials: [{color: red}, {shading: Unlit, color: blue}]}}
      Base: {MeshRenderer: {mesh: cube, material: {color: grey}}}
      Sign: {MeshRenderer: {mesh: cube, material: {color: white}}}
)");
    outlineObjectSystem& outline = *lever->getComponent<outlineObjectSystem>();
    Shared<Material> outlineShader = std::make_shared<Material>();
    Ref<SceneObject> first = spawnFromText("{}");
    Ref<SceneObject> second = spawnFromText("{}");

    OutlineObjectSystemTest() { outlineShader->shading = Shading::Outline; }

    // The name has to be one of the meshes in the text above, as neither the search nor the
    // component is checked for null.
    Renderer& renderer(const char* name) const {
        return *lever->transform().findDescendant(name)->object().getComponent<MeshRenderer>();
    }
    // Gives four entries in a fixed order: two for the handle, then the base, then the sign. The
    // expected lists below rely on it.
    List<Shading> shadings() const {
        List<Shading> found;
        for (const char* name : {"Handle", "Base", "Sign"})
            for (const Shared<Material>& material : renderer(name).materials) found.add(material->shading);
        return found;
    }
};

TEST_F(OutlineObjectSystemTest, StaysUntilTheLastCharacterLetsGoAndGivesEachMaterialItsOwnShadingBack) {
    // Taken before the outline is applied, so it still points to the material the base had at
    // first.
    const Shared<Material> sharedBase = renderer("Base").materials[0];
    outline.setOutlineState(true, outlineShader, 0.04f, Color::yellow, first);
    outline.setOutlineState(true, outlineShader, 0.04f, Color::yellow, second);
    EXPECT_EQ(shadings(), List<Shading>(4, Shading::Outline));
    const Shared<Material> handle = renderer("Handle").materials[0];
    EXPECT_FLOAT_EQ(handle->outlineWidth, 0.04f);
    EXPECT_EQ(handle->outlineColor, Color::yellow);
    EXPECT_EQ(sharedBase->shading, Shading::Lit);  // the renderer has a copy of its own

    outline.setOutlineState(false, nullptr, 0, Color::white, first);
    EXPECT_EQ(shadings(), List<Shading>(4, Shading::Outline));
    // This reports the latest request, which was to switch off, and not whether an outline is
    // still drawn. The second character keeps it drawn.
    EXPECT_TRUE(outline.isOutlineActive() == false);
    outline.setOutlineState(false, nullptr, 0, Color::white, second);
    EXPECT_EQ(shadings(), (List<Shading>{Shading::Lit, Shading::Unlit, Shading::Lit, Shading::Lit}));
}

TEST_F(OutlineObjectSystemTest, IgnoredMeshesAndADisabledOutlineAreLeftAsTheyAre) {
    outline.useMeshesToIgnore = true;
    // The sign is last in the list of shadings, so the last entry is the one that stays lit.
    outline.meshesToIgnore = {Ref(lever->transform().findDescendant("Sign"))};
    outline.setOutlineState(true, outlineShader, 0.04f, Color::yellow, first);
    EXPECT_EQ(shadings(), (List<Shading>{Shading::Outline, Shading::Outline, Shading::Outline, Shading::Lit}));
    outline.setOutlineState(false, nullptr, 0, Color::white, first);

    outline.useOutlineEnabled = false;
    outline.setOutlineState(true, outlineShader, 0.04f, Color::yellow, first);
    EXPECT_TRUE(outline.isOutlineActive());  // the state is kept, the meshes are not changed
    EXPECT_EQ(shadings(), (List<Shading>{Shading::Lit, Shading::Unlit, Shading::Lit, Shading::Lit}));
}

// The requests come at 0 and 1.5 seconds. At 3.0 the outline is still there, which it would not be
// if the first request's end had counted, and by 3.7 it is gone.
TEST_F(OutlineObjectSystemTest, ATemporaryOutlineAskedAgainLastsItsDurationFromTheSecondRequest) {
    outline.useCustomShader = true;
    outline.customShader = outlineShader;
    outline.enableCustomOutlineStateTemporaly();
    run(1.5s);
    outline.enableCustomOutlineStateTemporaly();
    run(1.5s);
    EXPECT_TRUE(outline.isOutlineTemporaryActive());
    EXPECT_EQ(renderer("Base").materials[0]->shading, Shading::Outline);
    run(0.7s);
    EXPECT_FALSE(outline.isOutlineTemporaryActive());
    EXPECT_EQ(renderer("Base").materials[0]->shading, Shading::Lit);
}

TEST_F(OutlineObjectSystemTest, TransparencyOverridesTheOutlineAndBringsItBackAndRemovingUsersEndsBothForGood) {
    outline.setOutlineState(true, outlineShader, 0.04f, Color::yellow, first);
    // No material is given here, and the alpha of 0.3 ends up in the colour of the renderer's own
    // material.
    outline.setTransparencyState(true, nullptr, 0.3f);
    EXPECT_EQ(renderer("Base").materials[0]->shading, Shading::Transparent);
    EXPECT_FLOAT_EQ(renderer("Base").materials[0]->color.a, 0.3f);
    // The first character has not let go, so the outline returns and not the plain look.
    outline.setTransparencyState(false, nullptr, 0);
    EXPECT_EQ(renderer("Base").materials[0]->shading, Shading::Outline);

    outline.disableOutlineAndRemoveUsers();
    EXPECT_EQ(renderer("Base").materials[0]->shading, Shading::Lit);
    // Both requests are made again to show that removing the users is lasting: the base stays lit
    // through them.
    outline.setOutlineState(true, outlineShader, 0.04f, Color::yellow, first);
    outline.setTransparencyState(true, nullptr, 0.3f);
    EXPECT_EQ(renderer("Base").materials[0]->shading, Shading::Lit);
}

}  // namespace
}  // namespace Velmora
