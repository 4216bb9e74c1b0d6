#pragma once

#include <string>

#include "framework/Framework.h"
#include "framework/Player/CharacterBuilder/characterSettingsTemplate.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
}  // namespace engine

namespace Velmora {

class IKFootSystem;
class IKSystem;
class bodyMountPointsSystem;
class gravitySystem;
class headTrack;
class health;
class inventoryCharacterCustomizationSystem;
class mapSystem;
class otherPowers;
class playerCamera;
class playerController;
class playerWeaponsManager;
class ragdollActivator;
class upperBodyRotationSystem;

/// Scene-setup tool on a character template: "Build Character" puts a new humanoid model into the character, hands
/// its bones to every component that needs them, builds its ragdoll and applies the character's settings list. It
/// also keeps that list and saves it to, or loads it from, a settings template.
class buildPlayer : public engine::Component {
public:
    /// A named settings template to choose from.
    struct characterSettingsTemplateInfo {
        std::string Name;
        Shared<characterSettingsTemplate> templateAsset;
    };

    // Targets.
    Ref<SceneObject> player;  ///< The character's root, with its hub and animator.
    Ref<SceneObject> grabPhysicalObject;  ///< The object that carries the character's grab system.
    Ref<SceneObject> currentCharacterModel;
    Ref<SceneObject> newCharacterModel;
    LayerMask layerToPlaceNPC;
    bool buildPlayerType = false;  ///< A player character rather than an AI one.
    bool hasWeaponsEnabled = false;
    bool assignNewModelManually = false;  ///< Take the bone fields as they are assigned.

    // The new model's bones.
    Ref<Transform> head;
    Ref<Transform> neck;
    Ref<Transform> chest;
    Ref<Transform> spine;
    Ref<Transform> hips;
    Ref<Transform> rightLowerArm;
    Ref<Transform> leftLowerArm;
    Ref<Transform> rightHand;
    Ref<Transform> leftHand;
    Ref<Transform> rightLowerLeg;
    Ref<Transform> leftLowerLeg;
    Ref<Transform> rightFoot;
    Ref<Transform> leftFoot;
    Ref<Transform> rightToes;
    Ref<Transform> leftToes;

    // Settings.
    List<settingsInfoCategory> settingsInfoCategoryList;
    List<settingsInfo> temporalSettingsInfoList;  ///< A flat working copy for the editor.
    Shared<characterSettingsTemplate> newCharacterSettingsTemplate;
    List<characterSettingsTemplateInfo> characterSettingsTemplateInfoList;
    int characterTemplateID = 0;
    std::string characterTemplateName = "New Template";
    std::string characterTemplateDataPath;  ///< The editor folder for new templates.
    bool applyCharacterSettingsOnManualBuild = false;

    std::string characterSettingToConfigureIfAIIsEnemy = "AI Is Enemy";
    std::string characterSettingToConfigureIfAIIsNeutral = "AI Is Neutral";
    std::string characterSettingToConfigureFollowFactionPartnerOnTrigger = "Follow Faction Partner On Trigger";
    std::string characterSettingToConfigureAIType = "AI Type";

    CallbackList<> eventOnCreatePlayer;
    std::string helpText = "Assign the new model in the field New Character Model and press Build Character";

    // Working state.
    Ref<engine::Animator> newModelAnimator;
    Ref<Transform> playerCOM;
    Ref<engine::SkinnedMeshRenderer> currentSkinnedMeshRenderer;
    bool isInstantiated = false;
    bool newCharacterIsAI = false;
    bool newCharacterIsEnemy = false;
    bool newCharacterIsNeutral = false;
    bool useTemplateList = false;
    std::string templateNameToApply;
    bool characterHasBeenPreInstantiatedOnEditor = false;
    bool ignoreApplyCharacterSettings = false;
    int currentSettingsInfo = 0;
    int currentSettingsInfoCategory = 0;

    void buildCharacterByButton();
    void buildCharacter();
    void setCharacterVariables(bool playerType, bool weaponsEnabled, bool instantiated, Ref<SceneObject> model);
    void setCharacterSettingsStatus(bool preInstantiated, bool isAI, bool isEnemy, bool isNeutral,
                                    const std::string& templateName, bool templateList);
    void setCharacterValuesAndAdjustSettingsExternally(bool playerType, bool weaponsEnabled, bool instantiated,
                                                       bool preInstantiated, bool isAI, bool isEnemy, bool isNeutral,
                                                       const std::string& templateName, bool templateList);
    void setCharacterBones(Ref<Transform> newHead, Ref<Transform> newNeck, Ref<Transform> newChest,
                           Ref<Transform> newSpine, Ref<Transform> newHips, Ref<Transform> newRightLowerArm,
                           Ref<Transform> newLeftLowerArm, Ref<Transform> newRightHand, Ref<Transform> newLeftHand,
                           Ref<Transform> newRightLowerLeg, Ref<Transform> newLeftLowerLeg, Ref<Transform> newRightFoot,
                           Ref<Transform> newLeftFoot, Ref<Transform> newRightToes, Ref<Transform> newLeftToes);
    void getCharacterBones();
    bool checkAllBonesFound() const;

    void adjustSettings();
    void adjustSettingsFromList(const List<settingsInfo>& list) { characterSettings::applyList(list); }
    void saveSettingsListToFile();
    void loadSettingsListFromFile();
    void setTemplateFromListAsCurrentToApply(int index);
    void setTemplateFromListAsCurrentToApplyByName(const std::string& name);
    void setTemplateFromListAsCurrentToApplyOnCharacterCreatorEditor(int index) {
        setTemplateFromListAsCurrentToApply(index);
    }
    void createSettingsListTemplate();
    void setTemporalSettingsInfoList();
    void clearTemporalSettingsInfoList() { temporalSettingsInfoList.clear(); }
    void adjustSettingsFromEditor();
    void adjustSingleSettingsromEditor(int index);
    void placeCharacterInCameraPosition();

private:
    /// What the build hands the new model's bones to; all but the IK component and the controller may be missing.
    struct characterParts {
        Ref<mapSystem> map;
        Ref<playerController> controller;
        Ref<SceneObject> cameraObject;
        Ref<playerCamera> camera;
        Ref<gravitySystem> gravity;
        Ref<headTrack> headTracking;
        Ref<playerWeaponsManager> weapons;
        Ref<ragdollActivator> ragdoll;
        Ref<IKSystem> ik;
        Ref<bodyMountPointsSystem> mountPoints;
        Ref<otherPowers> powers;
        Ref<Velmora::health> health;
        Ref<inventoryCharacterCustomizationSystem> customization;
        Ref<upperBodyRotationSystem> upperBody;
        Ref<IKFootSystem> footIK;
    };

    characterParts findCharacterParts() const;
    void putNewModelInPlace(const characterParts& parts);
    void wireNewModel(const characterParts& parts);
    void wireGrabbing();
    /// The world's up in the chest's own axes, each rounded to a whole number.
    Vec3 chestUpVector() const;
    settingsInfo* findSettingIgnoringCase(const std::string& name);
    void useTemplate(const characterSettingsTemplateInfo& info);
    void clearBones();
};

}  // namespace Velmora
