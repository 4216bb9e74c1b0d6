/*
 * Checks the static shortcuts that reach a character's components from its object alone. The scene
 * offers three cases: a hero with a controller, crafting and remote events, a character driven by
 * the AI, and a crate with no components. Queries must answer a fixed value when the component
 * they need is missing, and actions must then do nothing. The remaining tests cover pausing with
 * and without priorities, remote events, blueprints and turning a skinned mesh into a plain one.
 */
#include "engine/Assets/Mesh.h"
#include "engine/Content/Content.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "framework/CraftingSystem/craftingSystem.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

class CharacterShortcutsTest : public EngineTest {
protected:
    // The scene has to stay the first member: members are initialised in the order they are
    // declared, and those below look up objects that this one spawns. In the scene's text a single
    // dot refers to the object the component is on.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Hero:
    playerController: {characterRadius: 0.4, originalAnimationSpeed: 1.2, animSpeedMultiplier: 1.2}
    craftingSystem: {blueprintsUnlockedList: [Rope]}
    remoteEventSystem:
      eventInfoList: [{Name: Wave, eventToActive: {Log.note: wave}}, {Name: Bow, eventToActive: {Log.note: bow}}]
    playerComponentsManager: {mainPlayerController: ., mainCraftingSystem: .}
  Zombie: {playerController: {usedByAI: true}}
  Crate: {}
)");
    Ref<SceneObject> hero = findObject("Hero");
    Ref<SceneObject> crate = findObject("Crate");
    playerController& heroController = *hero->getComponent<playerController>();
    playerController& zombie = *findObject("Zombie")->getComponent<playerController>();
    Recorder& log = *findComponent<Recorder>();
};

TEST_F(CharacterShortcutsTest, AnswersAFixedValueWhenTheComponentIsMissing) {
    // The loop runs once with a null reference and once with an object that has none of the
    // components, since both have to end in the same answer.
    for (const Ref<SceneObject>& nobody : {Ref<SceneObject>(), crate}) {
        EXPECT_EQ(VLM_Utils::getStateValueByName("Health", nobody), -1);
        EXPECT_EQ(VLM_Utils::getInventoryObjectAmountByName("Rope", nobody), -1);
        // The answer without a component is true here, unlike the other yes or no queries of this
        // loop.
        EXPECT_TRUE(VLM_Utils::checkIfObjectCanBePlaced(nobody, crate));
        EXPECT_FALSE(VLM_Utils::enableOrDisableIKOnWeaponsDuringAction(nobody, false));
        EXPECT_FALSE(VLM_Utils::getHudElementParent(nobody, "Ammo"));
        EXPECT_FALSE(VLM_Utils::getBlueprintsUnlockedListValue(nobody));
        EXPECT_FALSE(VLM_Utils::isUseOnlyBlueprintsUnlockedActive(nobody));
        EXPECT_TRUE(VLM_Utils::getCraftObjectInTimeInfoList(nobody).empty());
        // A null reference has no transform to ask for, so the null is passed on by hand.
        EXPECT_FALSE(
            VLM_Utils::getMountPointTransformByName("Back", nobody ? Ref<Transform>(nobody->transform()) : nullptr));
        EXPECT_FALSE(
            VLM_Utils::checkIfAbilitiesOnUseOrCooldown(nobody ? Ref<Transform>(nobody->transform()) : nullptr, "Dash"));
        // Those that act do nothing.
        VLM_Utils::dropObject(nobody);
        VLM_Utils::keepMeleeWeaponGrabbed(nobody);
        VLM_Utils::useObjectExternally(nobody, crate);
        VLM_Utils::activateBrainWashOnCharacter(nobody, "Friends", "friend", true, "Ann", true, true, false, nullptr,
                                                false, {});
        VLM_Utils::addElementToPlayerScreenObjectivesManager(nobody, crate, "Enemy");
        VLM_Utils::activateRemoteEvent("Wave", nobody);
    }
    // The hero's own radius shows that the zeros below come from the missing controller and not
    // from the method.
    EXPECT_EQ(VLM_Utils::getCharacterRadius(hero->transform()), 0.4f);
    EXPECT_EQ(VLM_Utils::getCharacterRadius(crate->transform()), 0);
    EXPECT_EQ(VLM_Utils::getCharacterRadius(nullptr), 0);
    // The call above was given the tag "friend" for the crate. The old tag shows that it stopped
    // before changing it.
    EXPECT_EQ(crate->tag(), "Untagged");
}

TEST_F(CharacterShortcutsTest, ALowerPriorityCannotResumeAHigherPause) {
    // Pausing stores its priority on the controller and sets the animation speed to 0.
    VLM_Utils::pauseOrResumeCharacter(true, heroController, 2);
    EXPECT_EQ(heroController.pauseCharacterPriority, 2);
    EXPECT_EQ(heroController.animSpeedMultiplier, 0);
    EXPECT_FALSE(heroController.canMoveAI);
    EXPECT_TRUE(heroController.overrideAnimationSpeedActive);
    EXPECT_TRUE(heroController.addExtraRotationPaused);

    // 1 is below the stored 2, so the call is ignored and the character stays paused.
    VLM_Utils::pauseOrResumeCharacter(false, heroController, 1);
    EXPECT_EQ(heroController.pauseCharacterPriority, 2);
    EXPECT_FALSE(heroController.canMoveAI);

    // An equal priority is enough to resume. The stored priority returns to 0 and the speed to the
    // character's original 1.2, so the next pause starts afresh.
    VLM_Utils::pauseOrResumeCharacter(false, heroController, 2);
    EXPECT_EQ(heroController.pauseCharacterPriority, 0);
    EXPECT_EQ(heroController.animSpeedMultiplier, 1.2f);
    EXPECT_TRUE(heroController.canMoveAI);
    EXPECT_FALSE(heroController.ignoreCameraDirectionOnStrafeMovement);
}

TEST_F(CharacterShortcutsTest, PausesTheAIOnlyOrEveryCharacter) {
    // Only the zombie is marked as used by the AI, so the hero keeps moving.
    VLM_Utils::pauseOrResumeAIOnScene(true, 1);
    EXPECT_FALSE(zombie.canMoveAI);
    EXPECT_EQ(zombie.pauseCharacterPriority, 1);
    EXPECT_TRUE(heroController.canMoveAI);

    VLM_Utils::pauseOrResumeAllCharactersScene(true);
    EXPECT_FALSE(heroController.canMoveAI);
    EXPECT_EQ(heroController.animSpeedMultiplier, 0);
    EXPECT_EQ(heroController.pauseCharacterPriority, 0) << "no priorities here";
    // The zombie was also paused with priority 1 above. This call frees it all the same, as it
    // does not compare priorities.
    VLM_Utils::pauseOrResumeAllCharactersScene(false);
    EXPECT_TRUE(zombie.canMoveAI);
    EXPECT_EQ(heroController.animSpeedMultiplier, 1.2f);
}

TEST_F(CharacterShortcutsTest, FiresTheCharactersRemoteEventsInOrder) {
    // The events fire in the order of the names passed in, not in that of the character's list,
    // where Wave comes first. "Nod" is not in the list and is passed over.
    VLM_Utils::activateRemoteEvents({"Bow", "Wave", "Nod"}, hero);
    VLM_Utils::activateRemoteEvent("Wave", hero);
    EXPECT_EQ(log.heard, (List<std::string>{"bow", "wave", "wave"}));
}

TEST_F(CharacterShortcutsTest, UnlocksBlueprintsThroughTheCharactersHub) {
    // Rope is unlocked already and Axe is given twice, yet each ends up in the list once, with the
    // new name at the end.
    VLM_Utils::addNewBlueprintsUnlockedList(hero, {"Axe", "Rope", "Axe"});
    EXPECT_EQ(*VLM_Utils::getBlueprintsUnlockedListValue(hero), (List<std::string>{"Rope", "Axe"}));
    VLM_Utils::setUseOnlyBlueprintsUnlockedState(hero, true);
    EXPECT_TRUE(VLM_Utils::isUseOnlyBlueprintsUnlockedActive(hero));
    VLM_Utils::setObjectCategoriesToCraftAvailableAtAnyMomentValue(hero, {"Tools"});
    EXPECT_EQ(*VLM_Utils::getObjectCategoriesToCraftAvailableAtAnyMomentValue(hero), (List<std::string>{"Tools"}));
}

TEST_F(CharacterShortcutsTest, MakesAPlainPieceOfASkinnedSet) {
    SceneObject& arm = SceneObject::create("Arm");
    // The set is switched off, yet the piece made from it is found below by a lookup that does not
    // ask for inactive objects.
    arm.setActive(false);
    SkinnedMeshRenderer& skin = arm.addComponent<SkinnedMeshRenderer>();
    skin.mesh = Mesh::primitive(Primitive::Cube);
    const Shared<Material> steel = Material::standard().copy();
    steel->name = "Steel";
    // The second slot is empty. It is skipped, so the piece has one material and not two.
    skin.materials = {steel, nullptr};

    VLM_Utils::createPieceMeshesObjectsFromSetByName(arm, "Left Arm");
    const Ref<SceneObject> piece = findObject("Left Arm");
    ASSERT_TRUE(piece);
    EXPECT_FALSE(piece->getComponent<SkinnedMeshRenderer>());
    const Ref<MeshRenderer> plain = piece->getComponent<MeshRenderer>();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->mesh(), skin.mesh);
    ASSERT_EQ(plain->materials.count(), 1);
    EXPECT_EQ(plain->materials[0]->name, "Steel");
    // The piece gets a copy under the same name. Sharing the material would make a later change to
    // the piece show on the set as well.
    EXPECT_NE(plain->materials[0], steel);
    EXPECT_TRUE(arm.getComponent<SkinnedMeshRenderer>()) << "the set keeps its own";
    EXPECT_EQ(timesLogged("Steel"), 1);
    // Without a set no object is made, not even an empty one with the name.
    VLM_Utils::createPieceMeshesObjectsFromSetByName(nullptr, "Nothing");
    EXPECT_FALSE(findObject("Nothing"));

    // Without a catalogue in the scene no ammunition is made.
    VLM_Utils::createInventoryWeaponAmmo("Pistol", "Pistol Ammo", crate, nullptr, "Ammo", 10, "Bullets");
    EXPECT_FALSE(findComponent<inventoryListManager>());
}

}  // namespace
}  // namespace Velmora
