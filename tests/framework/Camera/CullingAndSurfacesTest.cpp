/*
 * Checks two ways of keeping the view clear. The culling system stipples a character's own
 * materials when the camera comes close and gives them back their shading when it moves off. The
 * surface system makes walls between a player and the camera see-through: each player's check
 * reports what its ray hits, and one shared manager keeps a record per surface with the number of
 * players looking through it. The surface tests follow such a record from its first hit through
 * fading back to its removal.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "framework/Camera/playerCullingSystem.h"
#include "framework/Camera/setTransparentSurfaces.h"
#include "framework/Camera/setTransparentSurfacesSystem.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A character of two parts in two materials each, and the camera that backs towards it.
class PlayerCullingTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Hero:
    playerCullingSystem: {playerObjectWithChildList: [Hero/Body], playerTransform: ., cameraTransform: Eye,
                          slerpCullingSpeed: 100, setStippleSize: true, stippleSize: 4}
    children:
      Body:
        children:
          Torso: {MeshRenderer: {mesh: cube, materials: [{color: "#f00"}, {shading: Unlit}]}}
          Legs: {MeshRenderer: {mesh: cube, materials: [{color: "#0f0"}, {color: "#00f"}]}}
  Eye: {position: [0, 0, -3]}
)");
    // Members are initialised in the order of declaration, so the stage has to come before the
    // members that look up what it spawned.
    playerCullingSystem& culling = *findComponent<playerCullingSystem>();
    Ref<SceneObject> eye = findObject("Eye");

    PlayerCullingTest() { runFrames(1); }
};

TEST_F(PlayerCullingTest, ACloseCameraStipplesEveryMaterialOfTheBodyAndAFarOneGivesTheirShadersBack) {
    // Two renderers with two materials each: the parts are counted by renderer, the material list
    // by material.
    EXPECT_EQ(culling.rendererParts.count(), 2);
    EXPECT_EQ(timesLogged("Total amount of 2 render found"), 1);

    // The eye is now half a metre from the character, which gives an amount of about 0.5. At one
    // metre the amount is back at 1. The high culling speed lets it settle within the run.
    eye->transform().setPosition({0, 0, -0.5f});
    run(0.2s);
    ASSERT_EQ(culling.materialList.count(), 4);
    for (const Shared<Material>& material : culling.materialList) {
        EXPECT_EQ(material->shading, Shading::Stippled);
        EXPECT_NEAR(material->transparentAmount, 0.5f, 0.02f);
        EXPECT_EQ(material->stippleSize, 4) << "every material takes the size, not the first alone";
    }

    eye->transform().setPosition({0, 0, -1});
    run(0.2s);
    // Each material gets back the shading it had before, not a common default: the first was lit
    // and the second unlit.
    EXPECT_EQ(culling.materialList[0]->shading, Shading::Lit);
    EXPECT_EQ(culling.materialList[1]->shading, Shading::Unlit);
    EXPECT_NEAR(culling.materialList[0]->transparentAmount, 1, 0.02f);
}

/// A wall between two players and their cameras, the scene's surface manager, and the two players' surface checks.
class TransparentSurfacesTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Manager: {setTransparentSurfacesSystem: {alphaBlendSpeed: 4}}
  Wall:
    position: [0, 1, 0]
    BoxCollider: {size: [6, 3, 0.3]}
    MeshRenderer: {mesh: cube, materials: [{color: "#808080"}]}
  One:
    position: [-1, 1, 2]
    playerController: {playerID: 0}
    setTransparentSurfaces: {layer: [Default], rayOriginPositionFreeCamera: One/Eye, rayTargetPositionFreeCamera: .,
                             playerControllerManager: ., checkSurfaceActiveAtStart: true}
    children: {Eye: {position: [0, 0, -4]}}
  Two:
    position: [1, 1, 2]
    playerController: {playerID: 1}
    setTransparentSurfaces: {layer: [Default], rayOriginPositionFreeCamera: Two/Eye, rayTargetPositionFreeCamera: .,
                             playerControllerManager: ., checkSurfaceActiveAtStart: true}
    children: {Eye: {position: [0, 0, -4]}}
)");
    setTransparentSurfacesSystem& manager = *findComponent<setTransparentSurfacesSystem>();
    Ref<SceneObject> wall = findObject("Wall");

    TransparentSurfacesTest() { runFrames(1); }

    Material& wallMaterial() { return *wall->getComponent<MeshRenderer>()->materials[0]; }
    void lookAway(const char* player) {
        // The eye moves from 4 behind the player to 1 in front. The player stands at z = 2 and the
        // wall at z = 0, so the ray from 3 to 2 no longer crosses the wall.
        findObject(std::string(player) + "/Eye")->transform().setLocalPosition({0, 0, 1});
    }
};

TEST_F(TransparentSurfacesTest, AWallStaysSeeThroughUntilBothPlayersHaveLeftItThenFadesBackAndIsForgotten) {
    run(0.5s);
    ASSERT_EQ(manager.surfaceInfoList.count(), 1);
    // Both players share one record, and the count tells the manager when the last of them has
    // left.
    EXPECT_EQ(manager.surfaceInfoList[0].numberOfPlayersFound, 2);
    EXPECT_EQ(wallMaterial().shading, Shading::Transparent);
    EXPECT_NEAR(wallMaterial().color.a, 0.2f, 1e-4f);

    lookAway("One");
    run(0.5s);
    EXPECT_EQ(manager.surfaceInfoList[0].numberOfPlayersFound, 1);
    // One player still looks through the wall, so it must not begin to fade back.
    EXPECT_NEAR(wallMaterial().color.a, 0.2f, 1e-4f);

    lookAway("Two");
    run(0.1s);
    // This reading falls inside the fade: the wall is already more opaque but not yet restored.
    EXPECT_GT(wallMaterial().color.a, 0.2f);
    run(0.3s);
    // The record goes once the fade is complete, and by then the material has its own shading
    // back.
    EXPECT_EQ(manager.surfaceInfoList.count(), 0);
    EXPECT_EQ(wallMaterial().shading, Shading::Lit);
    EXPECT_NEAR(wallMaterial().color.a, 1, 1e-4f);
}

TEST_F(TransparentSurfacesTest, AnUnseenWallThatDrawsNothingIsForgottenAsSoonAsNobodyLooksThroughIt) {
    SceneObject& glass = SceneObject::create("Glass");
    glass.transform().setPosition({-1, 1, 1});
    // The pane is 1 wide around x = -1, so it blocks the first player's ray and not the second's
    // at x = 1. It has a collider but no renderer.
    glass.addComponent<BoxCollider>([](BoxCollider& it) { it.setSize({1, 3, 0.3f}); });
    run(0.5s);
    // The pane and the wall lie one behind the other on the first player's ray, so the check has
    // to collect all the surfaces it crosses, not stop at the nearest.
    ASSERT_EQ(manager.surfaceInfoList.count(), 2);
    EXPECT_TRUE(manager.surfaceObjectList.contains(Ref(glass)));

    lookAway("One");
    // There is no material to fade back, so the pane's record is dropped without the delay that a
    // visible wall needs.
    run(0.1s);
    EXPECT_EQ(manager.surfaceObjectList, (List<Ref<SceneObject>>{wall})) << "the wall is still seen by the other";
    EXPECT_FALSE(findComponent<setTransparentSurfaces>()->currentSurfaceObjectFoundList.contains(Ref(glass)));
}

TEST_F(TransparentSurfacesTest, AWallSeenAgainWhileItFadesBackTurnsSeeThroughAgainInItsOwnRecord) {
    run(0.5s);
    findComponent<setTransparentSurfaces>()->setCheckSurfaceActiveState(false);
    findObject("Two")->getComponent<setTransparentSurfaces>()->setCheckSurfaceActiveState(false);
    // Short enough to stop in the middle of the fade, while the record still exists and is marked
    // as changing back.
    run(0.1s);
    ASSERT_EQ(manager.surfaceInfoList.count(), 1);
    EXPECT_TRUE(manager.surfaceInfoList[0].changingToOriginalActive);

    findObject("Two")->getComponent<setTransparentSurfaces>()->setCheckSurfaceActiveState(true);
    run(0.5s);
    // The count of one shows that the old record was turned round. A second record for the same
    // wall could take the half-faded look for the original one.
    ASSERT_EQ(manager.surfaceInfoList.count(), 1);
    EXPECT_FALSE(manager.surfaceInfoList[0].changingToOriginalActive);
    EXPECT_NEAR(wallMaterial().color.a, 0.2f, 1e-4f);
}

TEST_F(TransparentSurfacesTest, UsingADeviceShowsTheWallWhileInUseAndSeesThroughItAfterwards) {
    // With the second player's check off, the first player alone decides how the wall looks.
    findObject("Two")->getComponent<setTransparentSurfaces>()->setCheckSurfaceActiveState(false);
    run(0.5s);
    playerController& one = *findObject("One")->getComponent<playerController>();
    one.usingDevice = true;
    run(0.5s);
    EXPECT_EQ(wallMaterial().shading, Shading::Lit);
    EXPECT_NEAR(wallMaterial().color.a, 1, 1e-4f);
    // The wall is solid again, yet its record stays, unlike when a player looks away. That lets it
    // turn see-through again when the device is released.
    ASSERT_EQ(manager.surfaceInfoList.count(), 1) << "the claim outlasts the device";

    one.usingDevice = false;
    run(0.5s);
    EXPECT_EQ(wallMaterial().shading, Shading::Transparent);
    EXPECT_NEAR(wallMaterial().color.a, 0.2f, 1e-4f);
}

}  // namespace
}  // namespace Velmora
