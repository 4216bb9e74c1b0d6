/*
 * Turns a bare humanoid model into a sliceable ragdoll template and checks that neither the model
 * nor the scene is changed by the work. The outcome is read from the log, from a search of the
 * scene and from the components on the loaded model. Log counts add up over the whole test, so the
 * second half depends on what the first half has logged.
 */
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Physics/Rigidbody.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Weapons/Slice/simpleSliceSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A bare humanoid model: an animator over the bones that the ragdoll needs.
constexpr const char* model = R"(
Animator: {}
children:
  Hips:
    position: [0, 1, 0]
    children:
      LeftUpperLeg: {position: [-0.1, -0.05, 0], children: {LeftLowerLeg: {position: [0, -0.45, 0]}}}
      RightUpperLeg: {position: [0.1, -0.05, 0], children: {RightLowerLeg: {position: [0, -0.45, 0]}}}
      Chest:
        position: [0, 0.3, 0]
        children:
          Head: {position: [0, 0.3, 0]}
          LeftUpperArm: {position: [-0.2, 0.15, 0], children: {LeftLowerArm: {position: [-0.3, 0, 0]}}}
          RightUpperArm: {position: [0.2, 0.15, 0], children: {RightLowerArm: {position: [0.3, 0, 0]}}}
)";

class SliceRagdollPrefabTest : public EngineTest {};

TEST_F(SliceRagdollPrefabTest, BuildsTheTemplateOnACopyAndLeavesNothingInTheGame) {
    ContentFiles::provide("dummy.yaml", model);
    const Ref<SceneObject> prefab = loadTemplate("dummy.yaml");
    // The returned reference is empty even though the work succeeds, so the log line below is what
    // proves that a ragdoll was made.
    EXPECT_FALSE(VLM_Utils::createSliceRagdollPrefab(prefab, "Ragdolls", nullptr, true, "box"));
    EXPECT_EQ(timesLogged("Ragdoll prefab created dummy Ragdoll (With Slice System)"), 1);
    EXPECT_EQ(timesLogged("Some bone is not placed"), 0);
    EXPECT_EQ(timesLogged("WARNING"), 0);
    // Inactive objects are searched too, since a working copy that was merely switched off would
    // otherwise go unnoticed.
    EXPECT_FALSE(findObject("dummy Ragdoll (With Slice System)", Inactive::Include));
    EXPECT_FALSE(prefab->transform().findDescendant("Hips")->object().getComponent<Rigidbody>());
    EXPECT_FALSE(prefab->getComponent<simpleSliceSystem>());
    runFrames(1);

    // A model that is already sliceable is left as it is.
    prefab->addComponent<simpleSliceSystem>();
    VLM_Utils::createSliceRagdollPrefab(prefab, "Ragdolls", nullptr, true, "box");
    EXPECT_EQ(timesLogged("Ragdoll was already configured for this prefab"), 1);
    // Still 1, from the first call: the refused call added no second creation.
    EXPECT_EQ(timesLogged("Ragdoll prefab created"), 1);
    EXPECT_FALSE(VLM_Utils::createSliceRagdollPrefab(nullptr, "Ragdolls", nullptr, true, "box"));
}

}  // namespace
}  // namespace Velmora
