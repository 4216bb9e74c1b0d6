/*
 * Covers the character builder in two parts. The first fixture stays in play mode and works on the
 * settings: named values whose events land on a recorder, templates that are saved and loaded, and
 * the faction and name of a new AI. The second leaves play mode and runs whole builds, in which
 * the bones of a new model go to the camera, IK, ragdoll and other parts before the settings are
 * applied and the creation event fires. Results are read from the changed components, the
 * recorder's heard list and the count of log messages.
 */
#include <limits>

#include "engine/Animation/Animator.h"
#include "engine/Animation/Humanoid.h"
#include "engine/Content/Content.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Application.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Camera/playerCullingSystem.h"
#include "framework/CharacterAspectCustomizationSystem/characterCustomizationManager.h"
#include "framework/CharacterAspectCustomizationSystem/inventoryCharacterCustomizationSystem.h"
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"
#include "framework/Player/AnimatorIK/IKFootSystem.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"
#include "framework/Player/CharacterBuilder/AvatarIgnoreTransformAndChilds.h"
#include "framework/Player/CharacterBuilder/buildPlayer.h"
#include "framework/Player/CharacterBuilder/customCharacterControllerBaseBuilder.h"
#include "framework/Player/GenericModelController/basicAnimatorController.h"
#include "framework/Player/playerController.h"
#include "framework/Player/ragdollActivator.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

// A character template's builder with two categories of settings: "Movement" sets values of every kind on a
// recorder, "AI" holds the faction switches that a new AI character gets.
constexpr const char* scene = R"(
objects:
  Log: {Recorder: }
  Builder:
    buildPlayer:
      characterTemplateID: 7
      settingsInfoCategoryList:
        - Name: Movement
          settingsInfoList:
            - Name: Everything
              useBoolState: true
              boolState: true
              eventToSetBoolState: {Log.noteBool: }
              useFloatValue: true
              floatValue: 2.5
              eventToSetFloatValue: {Log.noteAmount: }
              useStringValue: true
              stringValue: Fast
              eventToSetStringValue: {Log.note: }
              useVector3Value: true
              vector3Value: [1, 2, 3]
              eventToSetVector3Value: {Log.note: vector}
              useRegularValue: true
              regularValue: false
              eventToEnableActiveValue: {Log.note: on}
              eventToDisableActiveValue: {Log.note: off}
            - {Name: Skipped, settingEnabled: false, useRegularValue: true, eventToDisableActiveValue: {Log.note: skipped}}
        - Name: AI
          settingsInfoList:
            - {Name: AI Is Enemy, useRegularValue: true, eventToEnableActiveValue: {Log.note: enemy}, eventToDisableActiveValue: {Log.note: not enemy}}
            - {Name: AI Is Neutral, useRegularValue: true}
            - {Name: Follow Faction Partner On Trigger, useBoolState: true, boolState: true}
            - {Name: AI Type, useStringValue: true, stringValue: Guard}
)";

// Leaves play mode on. The settings can be applied in it, but a build by button does nothing.
class BuildPlayerTest : public EngineTest {
protected:
    // Must be the first member: log and builder are looked up in this scene, and members are built
    // in the order of their declaration.
    Ref<SceneObject> stage = spawnFromText(scene);
    Recorder& log = *findComponent<Recorder>();
    buildPlayer& builder = *findComponent<buildPlayer>();

    // Gives a reference into the builder's own list, not into the working copy. Category 0 is
    // Movement and 1 is AI.
    settingsInfo& setting(int category, int index) {
        return builder.settingsInfoCategoryList[category].settingsInfoList[index];
    }
};

TEST_F(BuildPlayerTest, AppliesEveryValueKindOfAnEnabledSettingInOrder) {
    builder.adjustSettingsFromList(builder.settingsInfoCategoryList[0].settingsInfoList);
    // The events fire in a fixed order: bool, float, string, vector, regular value. The regular
    // value is false, so its disable event sends "off" and "on" is not heard. "skipped" is missing
    // because that setting is disabled.
    EXPECT_EQ(log.heard, (List<std::string>{"True", "amount 2.5", "Fast", "vector", "off"}));
    EXPECT_EQ(timesLogged("Setting Everything set as 2.5"), 1);
    // This message comes from the regular value, since the setting's bool state is true.
    EXPECT_EQ(timesLogged("Setting Everything set as False"), 1);
    EXPECT_EQ(timesLogged("Character Settings Applied"), 1);
}

TEST_F(BuildPlayerTest, SavesToATemplateAndLoadsByNameIgnoringCase) {
    // Saving writes into a template that already exists, so an empty one is assigned first.
    builder.newCharacterSettingsTemplate = std::make_shared<characterSettingsTemplate>();
    builder.saveSettingsListToFile();
    characterSettingsTemplate& saved = *builder.newCharacterSettingsTemplate;
    // The template takes over the builder's ID, which is what a later load compares.
    EXPECT_EQ(saved.characterTemplateID, 7);
    ASSERT_EQ(saved.settingsInfoCategoryList.count(), 2);
    EXPECT_FLOAT_EQ(saved.settingsInfoCategoryList[0].settingsInfoList[0].floatValue, 2.5f);

    // Another template with other values, names in other case, one setting missing and another ID.
    const Shared<characterSettingsTemplate> other = std::make_shared<characterSettingsTemplate>();
    // Differs from the builder's 7 so that the load has a mismatch to report.
    other->characterTemplateID = 3;
    settingsInfoCategory movement;
    movement.Name = "MOVEMENT";
    settingsInfo everything;
    everything.Name = "everything";
    // The only value pair switched on. The others keep their defaults, and those are copied as
    // well.
    everything.useFloatValue = true;
    everything.floatValue = 9;
    everything.settingEnabled = true;
    movement.settingsInfoList.add(everything);
    other->settingsInfoCategoryList.add(movement);
    builder.characterSettingsTemplateInfoList.add({"Scout", other});

    // The list entry is called "Scout"; the name is found in spite of the small letter, as are
    // "MOVEMENT" and "everything" inside the template.
    builder.setTemplateFromListAsCurrentToApplyByName("scout");
    EXPECT_EQ(timesLogged("Adjusting template on character as Scout"), 1);
    // A wrong ID is reported but does not stop the load: the value 9 arrives all the same.
    EXPECT_EQ(timesLogged("The character template id don't match"), 1);
    EXPECT_FLOAT_EQ(setting(0, 0).floatValue, 9);
    EXPECT_FALSE(setting(0, 0).useBoolState) << "a copy takes every value pair";
    EXPECT_TRUE(setting(0, 0).eventToSetFloatValue.authoredCount() == 1) << "the callbacks stay";
    EXPECT_EQ(setting(1, 3).stringValue, "Guard") << "a setting the template lacks is left alone";
    // The working copy is one flat list over all categories: 2 settings from Movement and 4 from
    // AI.
    EXPECT_EQ(builder.temporalSettingsInfoList.count(), 6);
}

TEST_F(BuildPlayerTest, ANewAICharacterTakesItsFactionFromTheBuildAndIsNamedForIt) {
    // This template has no categories, so loading it changes no setting, and what the test sees
    // comes from the faction alone.
    builder.characterSettingsTemplateInfoList.add({"Guard", std::make_shared<characterSettingsTemplate>()});
    builder.newCharacterSettingsTemplate = builder.characterSettingsTemplateInfoList[0].templateAsset;
    // The same ID as the builder's, so this load has no mismatch.
    builder.characterSettingsTemplateInfoList[0].templateAsset->characterTemplateID = 7;
    builder.setCharacterValuesAndAdjustSettingsExternally(false, false, false, false, true, false, true, "Guard",
                                                          false);
    EXPECT_EQ(builder.object().name(), "AI Neutral Guard");
    // The faction is written into the two AI switches: enemy off, neutral on.
    EXPECT_FALSE(setting(1, 0).regularValue);
    EXPECT_TRUE(setting(1, 1).regularValue);
    EXPECT_FALSE(setting(1, 2).boolState) << "a neutral character follows no faction partner";
    // Heard once, so the new values were also applied through their events and not only stored.
    EXPECT_EQ(log.count("not enemy"), 1);
    EXPECT_EQ(timesLogged("Created new AI Neutral of type Guard"), 1);

    // A character already placed in the scene keeps its settings and reads its faction back from them.
    setting(1, 0).regularValue = true;
    // The switches now say enemy, and the call below has to take the faction from them and leave
    // them as they are.
    setting(1, 1).regularValue = false;
    builder.setCharacterValuesAndAdjustSettingsExternally(false, false, false, true, true, false, false, "", false);
    EXPECT_EQ(builder.object().name(), "AI Enemy Guard");
}

TEST_F(BuildPlayerTest, TheWorkingCopyGoesBackIntoTheListWhenApplied) {
    // Fills the flat working copy from the categories. Index 0 is therefore Movement's first
    // setting, Everything.
    builder.setTemporalSettingsInfoList();
    builder.temporalSettingsInfoList[0].floatValue = 4;
    // Writes this one entry back into its category and fires its events. Until then the change to
    // 4 exists only in the copy.
    builder.adjustSingleSettingsromEditor(0);
    EXPECT_FLOAT_EQ(setting(0, 0).floatValue, 4);
    EXPECT_EQ(log.count("amount 4"), 1);
    EXPECT_EQ(timesLogged("Single Setting applied correctly"), 1);
    builder.clearTemporalSettingsInfoList();
    EXPECT_TRUE(builder.temporalSettingsInfoList.empty());
}

TEST_F(BuildPlayerTest, FindsTheBonesOfTheNewModel) {
    // No neck, and a spine with an extra bone between it and the chest.
    builder.newCharacterModel = spawnFromText(R"(
Animator: {}
children:
  Hips:
    children:
      Spine:
        children:
          UpperSpine:
            children:
              Chest:
                children:
                  Collar: {children: {Head: {}}}
                  LeftUpperArm: {children: {LeftLowerArm: {children: {LeftHand: {}}}}}
                  RightUpperArm: {children: {RightLowerArm: {children: {RightHand: {}}}}}
      LeftUpperLeg: {children: {LeftLowerLeg: {children: {LeftFoot: {children: {LeftToes: {}}}}}}}
      RightUpperLeg: {children: {RightLowerLeg: {children: {RightFoot: {children: {RightToes: {}}}}}}}
)");
    // Needs the model's Animator, which supplies the human bones that the search starts from.
    builder.getCharacterBones();
    EXPECT_TRUE(builder.checkAllBonesFound());
    // The model has no Neck, so the head's parent takes its place.
    EXPECT_EQ(builder.neck->object().name(), "Collar");
    // The spine is the direct parent of the chest, here UpperSpine, although a bone called Spine
    // exists further down.
    EXPECT_EQ(builder.spine->object().name(), "UpperSpine");
    EXPECT_EQ(builder.leftToes->object().name(), "LeftToes");

    // Log has no Animator, so the search ends with a warning and no bones can be read.
    builder.newCharacterModel = findObject("Log");
    builder.getCharacterBones();
    EXPECT_EQ(timesLogged("WARNING: There is no animator configured in the model assigned"), 1);
}

TEST_F(BuildPlayerTest, BuildingWhileTheGameIsPlayedDoesNothing) {
    builder.newCharacterModel = findObject("Log");
    builder.buildCharacterByButton();
    // A finished build clears the model field and a manual one also drops the ignore flag, so
    // finding both untouched shows that no build ran.
    EXPECT_TRUE(builder.newCharacterModel);
    EXPECT_TRUE(builder.ignoreApplyCharacterSettings);
}

TEST_F(BuildPlayerTest, ABodysBuilderSetsItsValuesThroughTheSetters) {
    spawnFromText(R"(
objects:
  Wolf:
    basicAnimatorController: {}
    customCharacterControllerBaseBuilder:
      mainCustomCharacterControllerBase: .
      settingsInfoCategoryList:
        - Name: Shape
          settingsInfoList:
            - {Name: Radius, useFloatValue: true, floatValue: 0.45, eventToSetFloatValue: {Wolf.setCapsuleColliderRadiusValue: }}
            - {Name: Axis, useFloatValue: true, floatValue: 2.9, eventToSetFloatValue: {Wolf.setCapsuleColliderDirectionValue: }}
            - {Name: Camera, useStringValue: true, stringValue: Wolf View, eventToSetStringValue: {Wolf.setNewCameraStateThirdPersonValue: }}
            - {Name: AI, useBoolState: true, boolState: true, eventToSetBoolState: {Wolf.setSetAIValuesValue: }}
)");
    const Ref<SceneObject> wolf = findObject("Wolf");
    // Applies the list as the character builder does: each value goes through its event to a
    // setter on the wolf's controller.
    wolf->getComponent<customCharacterControllerBaseBuilder>()->adjustSettings();
    basicAnimatorController& body = *wolf->getComponent<basicAnimatorController>();
    EXPECT_FLOAT_EQ(body.capsuleColliderRadius, 0.45f);
    // 2.9 would become 3 if it were rounded.
    EXPECT_EQ(body.capsuleColliderDirection, 2) << "the fraction is dropped";
    EXPECT_EQ(body.newCameraStateThirdPerson, "Wolf View");
    EXPECT_TRUE(body.setAIValues);
    // Converting NaN to an integer is undefined in C++, so the result of 0 cannot be left to a
    // plain cast.
    body.setCombatTypeIDValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(body.combatTypeID, 0) << "a value that is no number gives 0";
}

TEST_F(BuildPlayerTest, AnAvatarIgnoresTransformsWithAllTheirDescendants) {
    spawnFromText(R"(
objects:
  Tail: {children: {Tip: {active: false, children: {End: {}}}}}
  Ears: {}
  Avatar: {AvatarIgnoreTransformAndChilds: {childsToIgnore: [Tail, Ears]}}
)");
    AvatarIgnoreTransformAndChilds& avatar = *findComponent<AvatarIgnoreTransformAndChilds>();
    avatar.setChildrenList();
    // Two roots are listed, but Tail brings Tip and End with it. Tip is inactive and still counts,
    // and so does the child below it.
    ASSERT_EQ(avatar.numberOfChilds, 4);
    List<std::string> names;
    for (const Ref<Transform>& each : avatar.getChildrenList()) names.add(each->object().name());
    // Depth first, each parent before its children, and the roots in the order of childsToIgnore.
    EXPECT_EQ(names, (List<std::string>{"Tail", "Tip", "End", "Ears"}));
    avatar.removeChildList();
    // The count is a field of its own beside the list, so clearing has to reset both.
    EXPECT_EQ(avatar.numberOfChilds, 0);
    EXPECT_TRUE(avatar.getChildrenList().empty());
}

// A character template whose model is a stand-in skeleton, and the game's bare worker model beside it. The hub lists
// the parts that the build hands bones to; weapons, powers, gravity, map, health and customization are left out.
constexpr const char* workerTemplate = R"(
objects:
  Floor: {BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}
  Worker Template:
    buildPlayer:
      player: Character
      grabPhysicalObject: Crate
      currentCharacterModel: Character/COM/Old Model
      eventOnCreatePlayer: {Log.note: built}
      settingsInfoCategoryList:
        - {Name: Body, settingsInfoList: [{Name: Ready, useBoolState: true, boolState: true, eventToSetBoolState: {Log.noteBool: }}]}
    ragdollBuilder: {totalMass: 70}
    children:
      Log: {Recorder: }
      Character:
        playerComponentsManager:
          mainPlayerController: .
          mainIKSystem: .
          mainHeadTrack: .
          mainRagdollActivator: .
          mainBodyMountPointsSystem: .
          mainPlayerCamera: ../Camera Rig
          mainInventoryCharacterCustomizationSystem: .
        playerController: {enabled: false, playerCameraGameObject: ../Camera Rig}
        Animator: {skeleton: COM/Old Model}
        IKSystem: {enabled: false, IKBodyCOM: COM}
        upperBodyRotationSystem: {enabled: false}
        headTrack: {enabled: false}
        ragdollActivator: {mainRagdollBuilder: ..}
        inventoryCharacterCustomizationSystem: {}
        bodyMountPointsSystem:
          bodyMountPointInfoList: [{Name: Back, boneToAttach: Chest, objectPointInfoList: [{objectTransform: Holster}]}]
        children:
          Holster: {}
          COM:
            children:
              Old Model: {children: {Hips: {children: {Chest: {}}}}}
          Feet: {IKFootSystem: {enabled: false, legInfoList: [{IKGoal: LeftFoot}, {IKGoal: RightFoot}]}}
      Camera Rig: {playerCamera: {enabled: false}, playerCullingSystem: {enabled: false}}
      Wardrobe: {characterCustomizationManager: }
  Crate: {grabPhysicalObjectSystem: }
  Worker: {from: game/art/characters/humanWorker.glb, Animator: , position: [3, 0, 0]}
)";

// Fixture for whole builds. They run outside play mode, and a test that needs motion afterwards
// switches it on again.
class BuildCharacterTest : public EngineTest {
protected:
    // The controller, IK, head tracking and camera parts are disabled in this scene: a build wires
    // them up, but their updates do not move the body.
    Ref<SceneObject> stage = spawnFromText(workerTemplate);
    buildPlayer& builder = *findComponent<buildPlayer>();
    Ref<SceneObject> worker = findObject("Worker");
    // Stays valid through a build, because the model itself is moved into the character and not
    // copied.
    Animator& workerAnimator = *worker->getComponent<Animator>();
    Ref<SceneObject> character = findObject("Character");

    BuildCharacterTest() {
        builder.newCharacterModel = worker;
        // A build is refused while the game is played, so play mode ends here, once the scene is
        // in place.
        Application::setPlaying(false);
    }
    // Asks the worker's own Animator for the bone, so the tests depend on its human role and not
    // on a name inside the model file.
    Ref<Transform> workerBone(HumanBone which) { return workerAnimator.bone(which); }
};

TEST_F(BuildCharacterTest, PutsTheBareModelInAndHandsItsBonesToTheCharacter) {
    builder.buildCharacter();
    // The ragdoll at the end of this test has to fall, which takes play mode; the build itself is
    // over by now.
    Application::setPlaying(true);
    EXPECT_EQ(timesLogged("CREATING NEW CHARACTER"), 1);
    EXPECT_EQ(findComponent<Recorder>()->heard, (List<std::string>{"True", "built"})) << "settings, then the event";

    // The model hangs under the body's centre of mass, the old one is gone, and the character's animator plays on
    // the new skeleton while the model's own plays nothing.
    EXPECT_EQ(worker->transform().parent(), findObject("COM")->transform());
    // The old model is really destroyed and not just hidden or unparented.
    EXPECT_FALSE(findObject("Old Model"));
    EXPECT_EQ(builder.currentCharacterModel, worker);
    EXPECT_FALSE(builder.newCharacterModel);
    EXPECT_FALSE(builder.head) << "the bone fields are cleared";
    EXPECT_EQ(character->getComponent<Animator>()->skeleton(), worker->transform());
    EXPECT_FALSE(workerAnimator.graph());
    // Stops the test if there is no renderer, because the next line reaches through it.
    ASSERT_TRUE(builder.currentSkinnedMeshRenderer);
    EXPECT_TRUE(builder.currentSkinnedMeshRenderer->object().transform().isWithin(worker->transform()));

    const Ref<Transform> chest = workerBone(HumanBone::Chest);
    // The mount point names Chest as its bone, so its holster moves from the character to the new
    // chest.
    EXPECT_EQ(findObject("Holster")->transform().parent(), chest);
    EXPECT_EQ(findComponent<playerCamera>()->hipsTransform, workerBone(HumanBone::Hips));
    const IKFootSystem& feet = *findComponent<IKFootSystem>();
    EXPECT_EQ(feet.hips, workerBone(HumanBone::Hips));
    // Legs are matched by their IKGoal: entry 0 is the left foot in the scene, entry 1 the right.
    EXPECT_EQ(feet.legInfoList[0].foot, workerBone(HumanBone::LeftFoot));
    EXPECT_EQ(feet.legInfoList[1].toes, workerBone(HumanBone::RightToes));
    const upperBodyRotationSystem& upperBody = *findComponent<upperBodyRotationSystem>();
    EXPECT_EQ(upperBody.chestTransform, chest);
    // The spine is again the bone directly above the chest, whatever the model calls it.
    EXPECT_EQ(upperBody.spineTransform, chest->parent());
    EXPECT_TRUE(isNear(upperBody.chestUpVector, Vec3::up)) << "the T-pose chest is upright";
    EXPECT_EQ(findComponent<headTrack>()->head, workerBone(HumanBone::Head));
    EXPECT_EQ(character->getComponent<playerController>()->getCharacterMeshObject(),
              builder.currentSkinnedMeshRenderer->object());
    const playerCullingSystem& culling = *findComponent<playerCullingSystem>();
    // Without this stop, a missing entry would make the checks on the culling parts harder to
    // read.
    ASSERT_EQ(culling.playerObjectList.count(), 1);
    EXPECT_EQ(culling.rendererParts.count(), 1);
    const grabPhysicalObjectSystem& crate = *findComponent<grabPhysicalObjectSystem>();
    // The crate stands outside the template, so the build reaches it only through the builder's
    // grabPhysicalObject field.
    EXPECT_EQ(crate.character, character);
    EXPECT_EQ(crate.objectToGrabParent, workerBone(HumanBone::Hips)->object());
    EXPECT_TRUE(crate.characterBody->isWithin(worker->transform()));
    // The customization manager sits on a separate object, Wardrobe, and the build links it to the
    // inventory part on the character.
    EXPECT_EQ(findComponent<inventoryCharacterCustomizationSystem>()->mainCharacterCustomizationManager,
              findComponent<characterCustomizationManager>());

    // The ragdoll is built on the new bones, and the body falls limp on the floor when the character dies.
    ragdollActivator& ragdoll = *findComponent<ragdollActivator>();
    // The check below reads element 0, so the count is asserted first.
    ASSERT_EQ(ragdoll.rigidbodyBodyParts.count(), 11);
    EXPECT_TRUE(ragdoll.rigidbodyBodyParts[0]->object().transform().isWithin(worker->transform()));
    EXPECT_EQ(ragdoll.characterBody, worker);
    Transform& head = *workerBone(HumanBone::Head);
    // Taken before the fall, as the measure for the limits at the end.
    const float standingHeight = head.position().y;
    // Gives the components a few frames in play mode to start before the character dies.
    runFrames(2);
    ragdoll.die(head.position());
    run(3s);
    // Below half its standing height the head can only belong to a body that has gone down.
    EXPECT_LT(head.position().y, standingHeight / 2);
    // The floor's top is at y = 0 (centre -0.5, thickness 1), so a body that fell through it would
    // end far below this limit.
    EXPECT_GT(head.position().y, -0.1f);
}

TEST_F(BuildCharacterTest, ChecksItsBonesAndModelFirst) {
    // A model without a skeleton finds no bones and builds nothing.
    builder.newCharacterModel = findObject("Holster");
    builder.buildCharacter();
    EXPECT_EQ(timesLogged("WARNING: not all bones necessary for the new player has been found"), 1);
    // The check comes before anything is removed: after a failed build the old model is still in
    // place.
    EXPECT_TRUE(findObject("Old Model"));

    // Bones assigned by hand without a model to take them from.
    builder.newCharacterModel = worker;
    // The bones are fetched while the model is still assigned. The bone check then passes, and the
    // build gets as far as noticing that the model is missing.
    builder.getCharacterBones();
    builder.newCharacterModel = nullptr;
    // Tells the builder that bones and model are assigned by hand, so the bones found above are
    // used.
    builder.assignNewModelManually = true;
    builder.buildCharacter();
    EXPECT_EQ(timesLogged("WARNING: Assign the New Character Model in the inspector"), 1);
    // Neither of the two attempts so far got as far as creating anything.
    EXPECT_EQ(timesLogged("CREATING NEW CHARACTER"), 0);

    // By hand, the new model takes the place of the old one.
    findObject("Old Model")->transform().setPosition({1, 2, 3});
    builder.newCharacterModel = worker;
    builder.buildCharacter();
    // The worker started at (3, 0, 0), so this position can only come from the old model.
    EXPECT_TRUE(isNear(worker->transform().position(), {1, 2, 3}));
    // The flag holds for one build; the next one finds the bones by itself again unless it is set
    // anew.
    EXPECT_FALSE(builder.assignNewModelManually);
}

TEST_F(BuildCharacterTest, AManualBuildAppliesTheSettingsOnlyWhenAskedTo) {
    // Selects the manual kind of build that this test is about.
    builder.buildPlayerType = true;

    // ignoreApplyCharacterSettings is on from the start, so the first manual build leaves the
    // settings out.
    builder.buildCharacterByButton();
    EXPECT_EQ(timesLogged("Character settings not applied due to use the manual build with the ignore option active"),
              1);
    // "True" is what the setting Ready would send, so its event did not fire.
    EXPECT_EQ(findComponent<Recorder>()->count("True"), 0);
    // Skipping uses the flag up: it is off after the build, and a later one would apply the
    // settings.
    EXPECT_FALSE(builder.ignoreApplyCharacterSettings);
    EXPECT_EQ(timesLogged("Creating new player, adding all main managers into scene"), 1);
}

}  // namespace
}  // namespace Velmora
