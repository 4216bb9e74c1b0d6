/*
 * Swaps a character's model for a new one outside a running game, then applies the character's
 * settings. A build resolves the bones, collects the components to serve, puts the new model in
 * the old one's place, hands out bones and renderer, applies the settings and destroys the old
 * model; the steps pass results on through member fields, so their order matters. Settings live in
 * a list of categories, which can be stored in or filled from a template, and in a flat copy for
 * editing that is joined back by setting name. Either form takes effect through
 * adjustSettingsFromList.
 */
#include "framework/Player/CharacterBuilder/buildPlayer.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RayHit.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Camera/playerCullingSystem.h"
#include "framework/CharacterAspectCustomizationSystem/characterCustomizationManager.h"
#include "framework/CharacterAspectCustomizationSystem/inventoryCharacterCustomizationSystem.h"
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"
#include "framework/Gravity/gravitySystem.h"
#include "framework/Health/health.h"
#include "framework/Map/mapSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/AnimatorIK/IKFootSystem.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"
#include "framework/Player/CharacterBuilder/ragdollBuilder.h"
#include "framework/Player/bodyMountPointsSystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/ragdollActivator.h"
#include "framework/Powers/otherPowers.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

// Building.

void buildPlayer::buildCharacterByButton() {
    // The option inverted. buildCharacter resets the flag after its settings step, so a later
    // direct call applies the settings again.
    ignoreApplyCharacterSettings = !applyCharacterSettingsOnManualBuild;
    buildCharacter();
}

// Tests the bones and the new model before it touches the scene, so a build that is turned down
// leaves the current character as it was. player and currentCharacterModel must be set beforehand.
void buildPlayer::buildCharacter() {
    if (VLM_Utils::isApplicationPlaying()) return;

    // Without a model or an animator the lookup returns before it touches the bones, and fields
    // that clearBones emptied after the last build then fail the check below. Manual mode takes
    // the fields as assigned, so all bones can be present while the model is still missing; hence
    // the separate test for it.
    if (!assignNewModelManually) getCharacterBones();
    if (!checkAllBonesFound()) {
        Log::debug(
            "WARNING: not all bones necessary for the new player has been found, assign them manually to make sure "
            "all of them are configured correctly");
        return;
    }
    if (!newCharacterModel) {
        Log::debug("WARNING: Assign the New Character Model in the inspector");
        return;
    }
    Log::debug("CREATING NEW CHARACTER");

    // getCharacterBones also fetches the animator, so manual mode, which skips it, has to fetch it
    // here. The new model is laid over the old one as well, whose position and rotation can still
    // be read at this point.
    if (assignNewModelManually) {
        newModelAnimator = newCharacterModel->getComponent<Animator>();
        const Transform& current = currentCharacterModel->transform();
        newCharacterModel->transform().setPosition(current.position());
        newCharacterModel->transform().setRotation(current.rotation());
    }

    const characterParts parts = findCharacterParts();
    // Must come before wireNewModel, which uses the renderer found here.
    putNewModelInPlace(parts);
    wireNewModel(parts);

    if (buildPlayerType) {
        Log::debug("Creating new player, adding all main managers into scene");
        VLM_Utils::addAllMainManagersToScene();
    }

    if (ignoreApplyCharacterSettings)
        Log::debug("Character settings not applied due to use the manual build with the ignore option active");
    else
        adjustSettings();
    ignoreApplyCharacterSettings = false;

    // The old model had to live until here, because its pose was read and it was detached in the
    // steps above. The new one takes over its field, so that the next build replaces this one.
    destroyNow(currentCharacterModel);
    currentCharacterModel = newCharacterModel;
    // The player's own animator was given this skeleton in putNewModelInPlace, so the model's
    // animator gives up its graph; otherwise both could drive the same bones.
    newModelAnimator->setGraph(nullptr);
    if (isInstantiated) placeCharacterInCameraPosition();

    // Left in place, these bones could let a later build pass the bone check with the bones of
    // this model. The clearing comes before the callbacks, so a listener finds the new model in
    // currentCharacterModel, while newCharacterModel and the bone fields are already null.
    clearBones();
    assignNewModelManually = false;
    newCharacterModel = nullptr;
    eventOnCreatePlayer();
    Log::debug(
        "New character created. Check the chest up vector of the upper body rotation component on the player "
        "controller, so the upper body bends the right way while aiming");
}

// Most parts come from the hub on the player's root; the upper body component is read from the
// player directly, and the foot IK is searched for beneath this tool's own object. The hub and the
// controller must exist, as the controller is asked for the camera object at once.
buildPlayer::characterParts buildPlayer::findCharacterParts() const {
    const playerComponentsManager& hub = *player->getComponent<playerComponentsManager>();
    characterParts parts;
    parts.map = hub.getMapSystem();
    parts.controller = hub.getPlayerController();
    parts.cameraObject = parts.controller->getPlayerCameraObject();
    parts.camera = hub.getPlayerCamera();
    parts.gravity = hub.getGravitySystem();
    parts.headTracking = hub.getHeadTrack();
    parts.weapons = hub.getPlayerWeaponsManager();
    parts.ragdoll = hub.getRagdollActivator();
    parts.ik = hub.getIKSystem();
    parts.mountPoints = hub.getBodyMountPointsSystem();
    parts.powers = hub.getOtherPowers();
    parts.health = hub.getHealth();
    parts.customization = hub.getInventoryCharacterCustomizationSystem();
    parts.upperBody = player->getComponent<upperBodyRotationSystem>();
    parts.footIK = object().getComponentInChildren<IKFootSystem>();
    return parts;
}

void buildPlayer::putNewModelInPlace(const characterParts& parts) {
    if (parts.mountPoints) {
        parts.mountPoints->setNewAnimator(newModelAnimator);
        parts.mountPoints->setCharacterBodyMountPointsInfoList();
    }
    playerCOM = parts.ik->getIKBodyCOM();

    // The old model leaves the hierarchy before the renderer is looked up under playerCOM;
    // otherwise the search could return the old mesh and every later step would be wired to an
    // object about to be destroyed.
    currentCharacterModel->transform().setParent(nullptr);
    newCharacterModel->transform().setParent(playerCOM);
    // The avatar is the skeleton that the model's own animator plays on.
    const Ref<Transform> avatar = newModelAnimator->skeleton();
    // If the model's animator names no skeleton, the transform it sits on is used as the root to
    // animate.
    player->getComponent<Animator>()->setSkeleton(avatar ? avatar : Ref<Transform>(newModelAnimator->transform()));
    // The model needs a skinned mesh renderer beneath it, since wireNewModel reads its materials
    // and its object. If it has several, the one returned here stands for the whole character.
    currentSkinnedMeshRenderer = playerCOM->object().getComponentInChildren<SkinnedMeshRenderer>();
}

// Gives each component the character has its share of the new model, and passes over the optional
// ones that are absent. All bone fields must be filled, which checkAllBonesFound has made sure of
// during a build.
void buildPlayer::wireNewModel(const characterParts& parts) {
    if (parts.powers) {
        parts.powers->aimsettings.leftHand = leftHand->object();
        parts.powers->aimsettings.rightHand = rightHand->object();
    }
    if (parts.gravity) {
        // Rebuilt from nothing because the new mesh may have another number of materials. A mesh
        // with 3 materials gives three entries, all true.
        parts.gravity->materialToChange.clear();
        for (int index = 0; index < currentSkinnedMeshRenderer->materials.count(); index++)
            parts.gravity->materialToChange.add(true);
        parts.gravity->setMeshCharacter(currentSkinnedMeshRenderer);
    }
    // The ragdoll builder is optional and sits on the same object as this tool. It gets the
    // animator and the activator before it creates anything.
    if (const Ref<ragdollBuilder> ragdollMaker = getComponent<ragdollBuilder>()) {
        ragdollMaker->getAnimator(newModelAnimator);
        ragdollMaker->setRagdollActivator(parts.ragdoll);
        ragdollMaker->createRagdoll();
    }
    if (parts.ragdoll) parts.ragdoll->setCharacterBody(newCharacterModel, newModelAnimator);
    if (parts.camera) parts.camera->setHipsTransform(hips);
    if (parts.footIK)
        parts.footIK->setLegsInfo(hips, rightLowerLeg, leftLowerLeg, rightFoot, leftFoot, rightToes, leftToes);
    if (parts.weapons) {
        parts.weapons->setThirdPersonParent(chest);
        parts.weapons->setRightHandTransform(rightHand);
        parts.weapons->setLeftHandTransform(leftHand);
        parts.weapons->setWeaponList();
        // The weapons list is only switched off here. With hasWeaponsEnabled set, it stays as
        // setWeaponList left it.
        if (!hasWeaponsEnabled) parts.weapons->enableOrDisableWeaponsList(false);
    }
    if (parts.upperBody) {
        parts.upperBody->spineTransform = spine;
        parts.upperBody->chestTransform = chest;
        parts.upperBody->chestUpVector = chestUpVector();
        VLM_Utils::updateComponent(Ref<Component>(parts.upperBody));
    }
    if (parts.map) parts.map->searchBuildingList();
    if (parts.health && !buildPlayerType) parts.health->setHumanoidWeaKSpots();
    if (parts.headTracking) {
        parts.headTracking->head = head;
        VLM_Utils::updateComponent(Ref<Component>(parts.headTracking));
    }
    parts.controller->setCharacterMeshObject(currentSkinnedMeshRenderer->object());
    wireGrabbing();
    if (parts.cameraObject)
        if (const Ref<playerCullingSystem> culling = parts.cameraObject->getComponent<playerCullingSystem>()) {
            // Replaces the whole list, so that no object of the old model stays in it after that
            // model is destroyed.
            culling->playerObjectList = {currentSkinnedMeshRenderer->object()};
            culling->storePlayerRendererFromEditor();
        }
    // The old model is out of the hierarchy by now, so a customization manager that it carried
    // can't be picked up by this search.
    if (parts.customization)
        parts.customization->mainCharacterCustomizationManager =
            object().getComponentInChildren<characterCustomizationManager>();
}

void buildPlayer::wireGrabbing() {
    if (!grabPhysicalObject) return;
    const Ref<grabPhysicalObjectSystem> grabbing = grabPhysicalObject->getComponent<grabPhysicalObjectSystem>();
    if (!grabbing) return;
    grabbing->setCharacter(player);
    // The body is what the hips hang from, as long as that is part of the model.
    const Ref<Transform> hipsParent = hips->parent();
    // If the hips hang from a node inside the model, that node becomes the body. If the hips are
    // the model's own root, their parent is playerCOM, which lies outside the model, and the model
    // itself is used instead.
    const bool insideModel = hipsParent && hipsParent->isWithin(newCharacterModel->transform());
    grabbing->setCharacterBody(insideModel ? hipsParent : Ref<Transform>(newCharacterModel->transform()));
    grabbing->setObjectToGrabParent(hips->object());
}

// The result depends on the chest's pose at the time of the build. A local up of (0.05, 0.1, 0.99)
// becomes (0, 0, 1), a single axis for the extra chest turn. A chest tilted by 45 degrees has
// about 0.71 on two axes; both round to 1, so the result is a diagonal such as (0, 1, 1).
Vec3 buildPlayer::chestUpVector() const {
    const Vec3 up = chest->directionToLocal(Vec3::up);
    return {roundToEven(up.x), roundToEven(up.y), roundToEven(up.z)};
}

// Only stores the choices; buildCharacter and adjustSettings act on them later.
void buildPlayer::setCharacterVariables(bool playerType, bool weaponsEnabled, bool instantiated,
                                        Ref<SceneObject> model) {
    buildPlayerType = playerType;
    hasWeaponsEnabled = weaponsEnabled;
    isInstantiated = instantiated;
    newCharacterModel = model;
}

// Stores what adjustSettings starts from. When that method takes the settings list as its source,
// it overwrites the enemy and neutral flags and may replace the template name.
void buildPlayer::setCharacterSettingsStatus(bool preInstantiated, bool isAI, bool isEnemy, bool isNeutral,
                                             const std::string& templateName, bool templateList) {
    characterHasBeenPreInstantiatedOnEditor = preInstantiated;
    newCharacterIsAI = isAI;
    newCharacterIsEnemy = isEnemy;
    newCharacterIsNeutral = isNeutral;
    templateNameToApply = templateName;
    useTemplateList = templateList;
}

void buildPlayer::setCharacterValuesAndAdjustSettingsExternally(bool playerType, bool weaponsEnabled, bool instantiated,
                                                                bool preInstantiated, bool isAI, bool isEnemy,
                                                                bool isNeutral, const std::string& templateName,
                                                                bool templateList) {
    // No model is swapped on this path, only settings are applied. The null also drops any model
    // left in newCharacterModel from before.
    setCharacterVariables(playerType, weaponsEnabled, instantiated, nullptr);
    setCharacterSettingsStatus(preInstantiated, isAI, isEnemy, isNeutral, templateName, templateList);
    adjustSettings();
}

// Bones.

void buildPlayer::setCharacterBones(Ref<Transform> newHead, Ref<Transform> newNeck, Ref<Transform> newChest,
                                    Ref<Transform> newSpine, Ref<Transform> newHips, Ref<Transform> newRightLowerArm,
                                    Ref<Transform> newLeftLowerArm, Ref<Transform> newRightHand,
                                    Ref<Transform> newLeftHand, Ref<Transform> newRightLowerLeg,
                                    Ref<Transform> newLeftLowerLeg, Ref<Transform> newRightFoot,
                                    Ref<Transform> newLeftFoot, Ref<Transform> newRightToes,
                                    Ref<Transform> newLeftToes) {
    head = newHead;
    neck = newNeck;
    chest = newChest;
    spine = newSpine;
    hips = newHips;
    rightLowerArm = newRightLowerArm;
    leftLowerArm = newLeftLowerArm;
    rightHand = newRightHand;
    leftHand = newLeftHand;
    rightLowerLeg = newRightLowerLeg;
    leftLowerLeg = newLeftLowerLeg;
    rightFoot = newRightFoot;
    leftFoot = newLeftFoot;
    rightToes = newRightToes;
    leftToes = newLeftToes;
}

// Fills the bone fields from the animator's humanoid mapping. A bone that the rig doesn't map ends
// up null and is caught by checkAllBonesFound, apart from the neck, which has a substitute.
void buildPlayer::getCharacterBones() {
    if (!newCharacterModel) {
        Log::debug(
            "WARNING: There is not new character model to use, assign it on the inspector or select a valid "
            "model on the character creator window");
        return;
    }
    newModelAnimator = newCharacterModel->getComponent<Animator>();
    const Ref<Animator> animator = newModelAnimator;
    if (!animator) {
        Log::debug(
            "WARNING: There is no animator configured in the model assigned, make sure to check that the model "
            "rig is configured as humanoid and the model dropped in the scene has an animator component "
            "attached");
        return;
    }

    head = animator->bone(HumanBone::Head);
    neck = animator->bone(HumanBone::Neck);
    // For a rig without a mapped neck, the bone above the head in the hierarchy stands in, so a
    // missing neck alone doesn't stop the build.
    if (!neck) {
        if (head)
            neck = head->parent();
        else
            Log::debug("WARNING: no head found, assign it manually to make sure all of them are configured correctly");
    }
    // The mapped spine may lie further down than the chest's direct parent. With a chain of hips,
    // spine, a middle bone and chest, the rig maps spine, but the field ends up holding the middle
    // bone. The correction needs both bones: a missing spine is only reported, even when the chest
    // is there.
    chest = animator->bone(HumanBone::Chest);
    spine = animator->bone(HumanBone::Spine);
    if (!spine) {
        Log::debug("WARNING: no spine found, assign it manually to make sure all of them are configured correctly");
    } else if (chest) {
        // The spine is the bone the chest hangs from.
        if (chest->parent() != spine) spine = chest->parent();
    } else {
        Log::debug("WARNING: no chest found, assign it manually to make sure all of them are configured correctly");
    }
    hips = animator->bone(HumanBone::Hips);
    rightLowerArm = animator->bone(HumanBone::RightLowerArm);
    leftLowerArm = animator->bone(HumanBone::LeftLowerArm);
    rightHand = animator->bone(HumanBone::RightHand);
    leftHand = animator->bone(HumanBone::LeftHand);
    rightLowerLeg = animator->bone(HumanBone::RightLowerLeg);
    leftLowerLeg = animator->bone(HumanBone::LeftLowerLeg);
    rightFoot = animator->bone(HumanBone::RightFoot);
    leftFoot = animator->bone(HumanBone::LeftFoot);
    rightToes = animator->bone(HumanBone::RightToes);
    leftToes = animator->bone(HumanBone::LeftToes);
}

// All fifteen bones are required, toes included, so a rig without toe bones can't be built until
// those fields are assigned by hand in manual mode.
bool buildPlayer::checkAllBonesFound() const {
    return head && neck && chest && spine && hips && rightLowerArm && leftLowerArm && rightHand && leftHand &&
           rightLowerLeg && leftLowerLeg && rightFoot && leftFoot && rightToes && leftToes;
}

void buildPlayer::clearBones() {
    setCharacterBones(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr);
}

// Settings.

void buildPlayer::adjustSettings() {
    // A player character without a template list only applies its list.
    if (!buildPlayerType || useTemplateList) {
        if (useTemplateList)
            Log::debug("{}{}",
                       newCharacterIsAI ? "Creating New AI Using Template " : "Creating New Player Using Template ",
                       templateNameToApply);

        if (!characterHasBeenPreInstantiatedOnEditor || useTemplateList) {
            if (newCharacterIsAI) {
                Log::debug("{}", newCharacterIsEnemy     ? "New character is AI, adjusting its value as Enemy"
                                 : newCharacterIsNeutral ? "New character is AI, adjusting its value as Neutral"
                                                         : "New character is AI, adjusting its value as Friend");
            }
            // Must run before the loop, because loading copies the template's values over the list
            // and would undo the flags written there. An unknown name loads nothing, and the flags
            // then go onto the list as it stands.
            setTemplateFromListAsCurrentToApplyByName(templateNameToApply);
            for (settingsInfoCategory& category : settingsInfoCategoryList)
                for (settingsInfo& setting : category.settingsInfoList) {
                    if (setting.Name == characterSettingToConfigureIfAIIsEnemy)
                        setting.regularValue = newCharacterIsEnemy;
                    if (setting.Name == characterSettingToConfigureIfAIIsNeutral)
                        setting.regularValue = newCharacterIsNeutral;
                    // Only a neutral character has this setting forced off; for others the value
                    // from the list or template stays.
                    if (newCharacterIsNeutral &&
                        setting.Name == characterSettingToConfigureFollowFactionPartnerOnTrigger)
                        setting.boolState = false;
                }
            // Once this is cleared, a further call without a new status takes this branch again
            // and writes the flags into the list once more.
            characterHasBeenPreInstantiatedOnEditor = false;
        } else {
            // The character already stood in the scene and no template list is in use, so its own
            // settings are the source. The flags and the type are read back from them, which keeps
            // the name given below in line with the list.
            for (const settingsInfoCategory& category : settingsInfoCategoryList)
                for (const settingsInfo& setting : category.settingsInfoList) {
                    if (setting.Name == characterSettingToConfigureIfAIIsEnemy)
                        newCharacterIsEnemy = setting.regularValue;
                    if (setting.Name == characterSettingToConfigureIfAIIsNeutral)
                        newCharacterIsNeutral = setting.regularValue;
                    if (setting.Name == characterSettingToConfigureAIType) templateNameToApply = setting.stringValue;
                }
        }
    }

    if (newCharacterIsAI) {
        // Enemy wins if both flags are set. A neutral character with the template name Guard is
        // renamed to AI Neutral Guard.
        const char* faction = newCharacterIsEnemy ? "Enemy" : newCharacterIsNeutral ? "Neutral" : "Friend";
        object().setName(fmt::format("AI {} {}", faction, templateNameToApply));
        Log::debug("Created new AI {} of type {}", faction, templateNameToApply);
    }

    for (int index = 0; index < settingsInfoCategoryList.count(); index++)
        adjustSettingsFromList(settingsInfoCategoryList[index].settingsInfoList);
}

// Replaces the template's whole category list and its ID. Each setting passes on its name and what
// copyValuesFrom transfers; other fields of the copy keep their defaults. The copies are built
// aside and moved in at the end.
void buildPlayer::saveSettingsListToFile() {
    if (!newCharacterSettingsTemplate) {
        Log::debug("WARNING: no character template has been assigned in the character settings template field");
        return;
    }
    newCharacterSettingsTemplate->characterTemplateID = characterTemplateID;
    List<settingsInfoCategory> copies;
    for (const settingsInfoCategory& category : settingsInfoCategoryList) {
        settingsInfoCategory copy;
        copy.Name = category.Name;
        for (const settingsInfo& setting : category.settingsInfoList) {
            settingsInfo settingCopy;
            settingCopy.Name = setting.Name;
            settingCopy.copyValuesFrom(setting);
            copy.settingsInfoList.add(std::move(settingCopy));
        }
        copies.add(std::move(copy));
    }
    newCharacterSettingsTemplate->settingsInfoCategoryList = std::move(copies);
    Log::debug("Settings list saved to file");
}

// Merges by name, ignoring case. The character's own list decides which settings exist: one that
// the template lacks keeps its value, and one found only in the template is ignored.
void buildPlayer::loadSettingsListFromFile() {
    if (!newCharacterSettingsTemplate) {
        Log::debug("WARNING: no character template has been assigned in the character settings template field");
        return;
    }
    // A different ID only warns; whatever matches by name is still loaded.
    if (newCharacterSettingsTemplate->characterTemplateID != characterTemplateID)
        Log::debug(
            "WARNING: The character template id don't match, make sure to use a compatible template with this "
            "character ID, which is {}",
            characterTemplateID);

    const List<settingsInfoCategory>& stored = newCharacterSettingsTemplate->settingsInfoCategoryList;
    for (settingsInfoCategory& category : settingsInfoCategoryList) {
        const settingsInfoCategory* match = stored.find(
            [&](const settingsInfoCategory& other) { return equalIgnoringCase(other.Name, category.Name); });
        if (!match) continue;
        for (settingsInfo& setting : category.settingsInfoList) {
            const settingsInfo* source = match->settingsInfoList.find(
                [&](const settingsInfo& other) { return equalIgnoringCase(other.Name, setting.Name); });
            if (source) setting.copyValuesFrom(*source);
        }
    }
    // Refreshes the flat copy, which would otherwise still hold the values from before the load
    // and could write them back when applied from the editor.
    setTemporalSettingsInfoList();
    Log::debug("Settings list loaded from file");
}

// The chosen template stays assigned, so a later saveSettingsListToFile writes into it. An entry
// without an asset only leads to the warning in the load, and the list stays as it was.
void buildPlayer::useTemplate(const characterSettingsTemplateInfo& info) {
    Log::debug("Adjusting template on character as {}", info.Name);
    newCharacterSettingsTemplate = info.templateAsset;
    loadSettingsListFromFile();
}

void buildPlayer::setTemplateFromListAsCurrentToApply(int index) {
    if (!characterSettingsTemplateInfoList.hasIndex(index)) return;
    useTemplate(characterSettingsTemplateInfoList[index]);
}

// A name that isn't in the list changes nothing and logs nothing.
void buildPlayer::setTemplateFromListAsCurrentToApplyByName(const std::string& name) {
    const characterSettingsTemplateInfo* info = characterSettingsTemplateInfoList.find(
        [&](const characterSettingsTemplateInfo& entry) { return equalIgnoringCase(entry.Name, name); });
    if (info) useTemplate(*info);
}

void buildPlayer::createSettingsListTemplate() {
    VLM_Utils::createSettingsListTemplate(characterTemplateDataPath, characterTemplateName, characterTemplateID,
                                          settingsInfoCategoryList);
}

// The working copy.

void buildPlayer::setTemporalSettingsInfoList() {
    temporalSettingsInfoList.clear();
    for (const settingsInfoCategory& category : settingsInfoCategoryList)
        for (const settingsInfo& setting : category.settingsInfoList) temporalSettingsInfoList.add(setting);
    VLM_Utils::updateDirtyScene();
}

// The first category that holds the name wins, so a name used in two categories reaches only the
// first. The pointer leads into the list itself and holds only while that list isn't rebuilt.
settingsInfo* buildPlayer::findSettingIgnoringCase(const std::string& name) {
    for (settingsInfoCategory& category : settingsInfoCategoryList)
        if (settingsInfo* found = category.settingsInfoList.find(
                [&](const settingsInfo& setting) { return equalIgnoringCase(setting.Name, name); }))
            return found;
    return nullptr;
}

// The edits go back into the categories as well as to the character; otherwise the next
// adjustSettings would apply the old values again.
void buildPlayer::adjustSettingsFromEditor() {
    for (const settingsInfo& working : temporalSettingsInfoList)
        if (settingsInfo* setting = findSettingIgnoringCase(working.Name)) setting->copyValuesFrom(working);
    adjustSettingsFromList(temporalSettingsInfoList);
    Log::debug("Settings applied correctly");
}

// The index counts in the flat copy, not within a category, and one out of range is ignored. Other
// pending edits in the copy are neither stored nor applied.
void buildPlayer::adjustSingleSettingsromEditor(int index) {
    if (!temporalSettingsInfoList.hasIndex(index)) return;
    const settingsInfo& working = temporalSettingsInfoList[index];
    if (settingsInfo* setting = findSettingIgnoringCase(working.Name)) setting->copyValuesFrom(working);
    adjustSettingsFromList({working});
    Log::debug("Single Setting applied correctly");
}

// Puts the character where the editor camera looks, on the first surface in layerToPlaceNPC.
// Without an editor camera or a hit it stays where it is.
void buildPlayer::placeCharacterInCameraPosition() {
    const Ref<Camera> editorCamera = VLM_Utils::getCameraEditor();
    if (!editorCamera) return;
    const Transform& view = editorCamera->transform();
    const std::optional<RayHit> hit = Physics::castRay(view.position(), view.forward(), infinity, layerToPlaceNPC);
    if (!hit) return;
    if (buildPlayerType) {
        player->transform().setPosition(hit->point);
        // The camera object is moved separately to the player's new position, so that it doesn't
        // stay behind at the old place.
        if (const Ref<playerController> controller = player->getComponent<playerController>())
            if (const Ref<SceneObject> cameraObject = controller->getPlayerCameraObject())
                cameraObject->transform().setPosition(player->transform().position());
    } else {
        // For other characters the object that carries this tool is moved, rather than the player
        // object.
        transform().setPosition(hit->point);
    }
}

}  // namespace Velmora
