#include "engine/Content/Content.h"
#include "engine/Scene/Application.h"
#include "framework/Player/CharacterBuilder/AvatarIgnoreTransformAndChilds.h"
#include "framework/Player/CharacterBuilder/buildPlayer.h"
#include "framework/Player/CharacterBuilder/customCharacterControllerBaseBuilder.h"
#include "framework/Player/GenericModelController/basicAnimatorController.h"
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

class BuildPlayerTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(scene);
    Recorder& log = *findComponent<Recorder>();
    buildPlayer& builder = *findComponent<buildPlayer>();

    settingsInfo& setting(int category, int index) {
        return builder.settingsInfoCategoryList[category].settingsInfoList[index];
    }
};

TEST_F(BuildPlayerTest, AppliesEveryValueKindOfAnEnabledSettingInOrder) {
    builder.adjustSettingsFromList(builder.settingsInfoCategoryList[0].settingsInfoList);
    EXPECT_EQ(log.heard, (List<std::string>{"True", "amount 2.5", "Fast", "vector", "off"}));
    EXPECT_EQ(timesLogged("Setting Everything set as 2.5"), 1);
    EXPECT_EQ(timesLogged("Setting Everything set as False"), 1);
    EXPECT_EQ(timesLogged("Character Settings Applied"), 1);
}

TEST_F(BuildPlayerTest, SavesToATemplateAndLoadsByNameIgnoringCase) {
    builder.newCharacterSettingsTemplate = std::make_shared<characterSettingsTemplate>();
    builder.saveSettingsListToFile();
    characterSettingsTemplate& saved = *builder.newCharacterSettingsTemplate;
    EXPECT_EQ(saved.characterTemplateID, 7);
    ASSERT_EQ(saved.settingsInfoCategoryList.count(), 2);
    EXPECT_FLOAT_EQ(saved.settingsInfoCategoryList[0].settingsInfoList[0].floatValue, 2.5f);

    // Another template with other values, names in other case, one setting missing and another ID.
    const Shared<characterSettingsTemplate> other = std::make_shared<characterSettingsTemplate>();
    other->characterTemplateID = 3;
    settingsInfoCategory movement;
    movement.Name = "MOVEMENT";
    settingsInfo everything;
    everything.Name = "everything";
    everything.useFloatValue = true;
    everything.floatValue = 9;
    everything.settingEnabled = true;
    movement.settingsInfoList.add(everything);
    other->settingsInfoCategoryList.add(movement);
    builder.characterSettingsTemplateInfoList.add({"Scout", other});

    builder.setTemplateFromListAsCurrentToApplyByName("scout");
    EXPECT_EQ(timesLogged("Adjusting template on character as Scout"), 1);
    EXPECT_EQ(timesLogged("The character template id don't match"), 1);
    EXPECT_FLOAT_EQ(setting(0, 0).floatValue, 9);
    EXPECT_FALSE(setting(0, 0).useBoolState) << "a copy takes every value pair";
    EXPECT_TRUE(setting(0, 0).eventToSetFloatValue.authoredCount() == 1) << "the callbacks stay";
    EXPECT_EQ(setting(1, 3).stringValue, "Guard") << "a setting the template lacks is left alone";
    EXPECT_EQ(builder.temporalSettingsInfoList.count(), 6);
}

TEST_F(BuildPlayerTest, ANewAICharacterTakesItsFactionFromTheBuildAndIsNamedForIt) {
    builder.characterSettingsTemplateInfoList.add({"Guard", std::make_shared<characterSettingsTemplate>()});
    builder.newCharacterSettingsTemplate = builder.characterSettingsTemplateInfoList[0].templateAsset;
    builder.characterSettingsTemplateInfoList[0].templateAsset->characterTemplateID = 7;
    builder.setCharacterValuesAndAdjustSettingsExternally(false, false, false, false, true, false, true, "Guard",
                                                          false);
    EXPECT_EQ(builder.object().name(), "AI Neutral Guard");
    EXPECT_FALSE(setting(1, 0).regularValue);
    EXPECT_TRUE(setting(1, 1).regularValue);
    EXPECT_FALSE(setting(1, 2).boolState) << "a neutral character follows no faction partner";
    EXPECT_EQ(log.count("not enemy"), 1);
    EXPECT_EQ(timesLogged("Created new AI Neutral of type Guard"), 1);

    // A character already placed in the scene keeps its settings and reads its faction back from them.
    setting(1, 0).regularValue = true;
    setting(1, 1).regularValue = false;
    builder.setCharacterValuesAndAdjustSettingsExternally(false, false, false, true, true, false, false, "", false);
    EXPECT_EQ(builder.object().name(), "AI Enemy Guard");
}

TEST_F(BuildPlayerTest, TheWorkingCopyGoesBackIntoTheListWhenApplied) {
    builder.setTemporalSettingsInfoList();
    builder.temporalSettingsInfoList[0].floatValue = 4;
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
    builder.getCharacterBones();
    EXPECT_TRUE(builder.checkAllBonesFound());
    EXPECT_EQ(builder.neck->object().name(), "Collar");
    EXPECT_EQ(builder.spine->object().name(), "UpperSpine");
    EXPECT_EQ(builder.leftToes->object().name(), "LeftToes");

    builder.newCharacterModel = findObject("Log");
    builder.getCharacterBones();
    EXPECT_EQ(timesLogged("WARNING: There is no animator configured in the model assigned"), 1);
}

TEST_F(BuildPlayerTest, BuildingWhileTheGameIsPlayedDoesNothing) {
    builder.newCharacterModel = findObject("Log");
    builder.buildCharacterByButton();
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
    wolf->getComponent<customCharacterControllerBaseBuilder>()->adjustSettings();
    const basicAnimatorController& body = *wolf->getComponent<basicAnimatorController>();
    EXPECT_FLOAT_EQ(body.capsuleColliderRadius, 0.45f);
    EXPECT_EQ(body.capsuleColliderDirection, 2) << "the fraction is dropped";
    EXPECT_EQ(body.newCameraStateThirdPerson, "Wolf View");
    EXPECT_TRUE(body.setAIValues);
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
    ASSERT_EQ(avatar.numberOfChilds, 4);
    List<std::string> names;
    for (const Ref<Transform>& each : avatar.getChildrenList()) names.add(each->object().name());
    EXPECT_EQ(names, (List<std::string>{"Tail", "Tip", "End", "Ears"}));
    avatar.removeChildList();
    EXPECT_EQ(avatar.numberOfChilds, 0);
    EXPECT_TRUE(avatar.getChildrenList().empty());
}

}  // namespace
}  // namespace Velmora
