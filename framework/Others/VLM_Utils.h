#pragma once

#include "engine/Scene/SceneNode.h"
#include "engine/Scene/Search.h"
#include "framework/CraftingSystem/craftingSystem.h"
#include "framework/ExperienceSystem/objectExperienceSystem.h"
#include "framework/Framework.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace Velmora {

class artificialObjectGravity;
class mainManagerAdministrator;
class meleeWeaponsGrabbedManager;

/// The framework's stateless helpers, called from nearly every component: the main player, managers made on demand,
/// maths, time, scenes and languages. Whatever looks a scene object up answers a fixed value when there is none.
class VLM_Utils {
public:
    /// The four directions of a swipe on the screen.
    struct swipeDirections {
        static const Vec2 up, down, right, left;
    };

    // The main player: entry 0 of the scene's registry.
    static Ref<SceneObject> findMainPlayerOnScene();
    static Ref<Transform> findMainPlayerTransformOnScene();
    static Ref<playerCamera> findMainPlayerCameraOnScene();
    static Ref<engine::Camera> findMainPlayerCameraComponentOnScene();
    static Ref<Transform> findMainPlayerCameraTransformOnScene();

    // Passed on to the registry.
    static void updateCanvasValuesByPlayer(Ref<SceneObject> playerObject, Ref<SceneObject> pauseManagerObject,
                                           Ref<SceneObject> canvasPanel);
    static void eventOnPressingKeyboardInput(int controllerNumber);
    static void eventOnPressingGamepadInput(int controllerNumber);

    // Main managers and templates. Callers find their manager by type afterwards.
    template <class T>
    static void instantiateMainManagerOnSceneWithType(const std::string& mainManagerName) {
        instantiateMainManagerOnSceneWithTest(mainManagerName, engine::SceneNode::isA<T>);
    }
    static void instantiateMainManagerOnSceneWithTest(const std::string& mainManagerName,
                                                      engine::SceneNode::ComponentTest isOfType);
    static void addAllMainManagersToScene();
    /// The template itself, not a copy.
    static Ref<SceneObject> spawnObjectFromPrefabsManager(const std::string& name);
    static bool checkIfInventoryObjectNameExits(const std::string& name);

    // Maths.
    static float distance(Vec3 a, Vec3 b);
    /// Degrees in [0, 90]: an acute angle and its obtuse supplement answer alike.
    static float getAngle(Vec3 a, Vec3 b);
    static Vec3 ClampMagnitude(Vec3 v, float max, float min);
    static float Abs(float f);
    /// The launch velocity that carries a body from origin to target on a ballistic arc at 20 units a second along
    /// the straight line; (-1, -1, -1) when there is no target to reach.
    static Vec3 getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection, Ref<Transform> cameraDirectoinTransform,
                                bool objectiveFoundOnRaycast, bool useMaxDistanceWhenNoSurfaceFound,
                                float maxDistanceWhenNoSurfaceFound);

    // Time.
    /// 1 / the time scale, or 1 when it is 0 or less. Components multiply their speeds by it.
    static float getCurrentDeltaTime();
    static float getCurrentScaleTime();
    static void checkAudioSourcePitch(Ref<engine::AudioSource> audioSource);
    static void activateTimeBulletXSeconds(float timeBulletDuration, float timeScale);

    // Scenes and files.
    /// The preference key through which a loading screen learns what to load.
    static constexpr const char* defaultSceneToLoadAsyncPrefsName = "SceneToLoadAsync";
    static void loadScene(int newSceneIndex, bool useLoadScreen, int loadScreenScene,
                          const std::string& sceneToLoadAsyncPrefsName, bool useLastSceneIndexAsLoadScreen,
                          bool checkLoadingScreenSceneConfigured, const std::string& loadingScreenSceneName);
    /// "" when the build has no scene at that index.
    static std::string getSceneNameFromIndex(int index);
    static std::string getMainDataPath();
    static bool isApplicationPlaying();

    // Languages, through the scene's language selector.
    static std::string getCurrentLanguage();
    static void setCurrentLanguage(const std::string& name);
    static bool isUpdateElementsOnLanguageChangeActive();
    /// Null without a selector.
    static const List<std::string>* getCurrentLanguageList();
    static void addLanguage(const std::string& name);
    static void removeLanguage(const std::string& name);

    // User interface and objects.
    /// Clears the selection; then, only for a gamepad that is not to be ignored, selects the object.
    static void setSelectedGameObjectOnUI(bool ignoreCheckGamepad, bool isUsingGamepad, Ref<SceneObject> newGameObject,
                                          bool showDebugPrint);
    static Vec2 getScreenResolution();
    /// From the last entry to the first, drops those that are unset or destroyed.
    static void removeNullGameObjectsFromList(List<Ref<SceneObject>>& list);
    /// Inactive objects included, root by root.
    template <class T>
    static List<Ref<T>> FindObjectsOfTypeAll() {
        return engine::findComponents<T>(engine::Inactive::Include);
    }

    /// The first root of the scene that holds a component of that type, inactive ones included, answers its first.
    template <class T>
    static Ref<T> FindObjectOfTypeAll() {
        return Ref<T>::fromId(firstInFirstRootHolding(engine::SceneNode::isA<T>));
    }
    static engine::ObjectId firstInFirstRootHolding(engine::SceneNode::ComponentTest isOfType);

    // One component of one character, reached for the caller; a fixed answer when the character, its hub or the
    // component is missing.

    // Grabbing and carried melee weapons, through the character's grabber.
    static void checkDropObject(Ref<SceneObject> objectToDrop);
    static void dropObject(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToDrop);
    static void dropObject(Ref<SceneObject> currentPlayer);
    /// True when the character or its grabber is missing.
    static bool checkIfObjectCanBePlaced(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToCheck);
    static void dropObjectIfNotGrabbedPhysically(Ref<SceneObject> currentPlayer, bool dropIfGrabbedPhysicallyWithIK);
    static void checkIfKeepGrabbedObjectDuringAction(Ref<SceneObject> currentPlayer,
                                                     bool keepGrabbedObjectOnActionIfNotDropped,
                                                     bool keepGrabbedObject);
    static void disableKeepGrabbedObjectStateAfterAction(Ref<SceneObject> currentPlayer);
    static void keepMeleeWeaponGrabbed(Ref<SceneObject> currentPlayer);
    static void drawMeleeWeaponGrabbed(Ref<SceneObject> currentPlayer);
    static void drawMeleeWeaponGrabbedCheckingAnimationDelay(Ref<SceneObject> currentPlayer);
    static void grabPhysicalObjectExternally(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToGrab);

    // Weapon meshes and hand IK.
    static void enableOrDisableMeleeWeaponMeshActiveState(Ref<SceneObject> currentPlayer, bool state);
    static void enableOrDisableFireWeaponMeshActiveState(Ref<SceneObject> currentPlayer, bool state);
    /// True only when it switched the IK of a carried weapon off.
    static bool enableOrDisableIKOnWeaponsDuringAction(Ref<SceneObject> currentPlayer, bool state);
    static Ref<SceneObject> getMeleeWeaponObjectInfo(const std::string& weaponName,
                                                     Ref<meleeWeaponsGrabbedManager> weaponsManager);

    /// Makes the character use the object at once, as if it were the device in reach.
    static void useObjectExternally(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToUse);

    // Pausing characters. A pause of a higher priority cannot be lifted by a lower one.
    static void pauseOrResumeCharacter(bool state, Ref<playerController> controller, int pauseCharacterPriority);
    static void pauseOrResumeAIOnScene(bool state, int pauseCharacterPriority);
    static void pauseOrResumeEnemyAIOnScene(bool state, const std::string& playerFactionName,
                                            int pauseCharacterPriority);
    static void pauseOrResumeAllCharactersScene(bool state);

    // Factions and AI targets.
    static void removeEnemiesFromNewFriendFaction(Ref<Transform> characterTransform);
    static void activateBrainWashOnCharacter(Ref<SceneObject> currentCharacter, const std::string& factionToConfigure,
                                             const std::string& newTag, bool setNewName, const std::string& newName,
                                             bool AIIsFriend, bool followPartnerOnTriggerEnabled,
                                             bool setPlayerAsPartner, Ref<SceneObject> newPartner, bool useRemoteEvents,
                                             const List<std::string>& remoteEventNameList);
    static void removeTargetFromAIEnemyList(Ref<SceneObject> objectToRemove);

    // Remote events on the object itself.
    static void activateRemoteEvent(const std::string& remoteEventName, Ref<SceneObject> objectToCheck);
    static void activateRemoteEvents(const List<std::string>& remoteEventNameList, Ref<SceneObject> objectToCheck);

    // Body and movement.
    /// 0 without a controller.
    static float getCharacterRadius(Ref<Transform> characterToCheck);
    static Ref<Transform> getMountPointTransformByName(const std::string& mountPointName, Ref<Transform> character);
    static Ref<Transform> getHumanoBoneMountPointTransformByName(const std::string& mountPointName,
                                                                 Ref<Transform> character);
    static void setGravityValueOnObjectFromPlayerValues(Ref<artificialObjectGravity> objectGravity,
                                                        Ref<SceneObject> currentPlayer,
                                                        float gravityForceForCircumnavigationOnProjectile);

    // Abilities.
    static void enableOrDisableAbilityGroupByName(Ref<Transform> character, bool state,
                                                  const List<std::string>& abilityNameList);
    static void activateAbilityByName(Ref<Transform> character, const std::string& abilityName,
                                      bool abilityIsTemporallyActivated);
    static bool checkIfAbilitiesOnUseOrCooldown(Ref<Transform> character, const std::string& abilityName);

    // Stats and inventory.
    /// `state` has no effect.
    static void increaseStatsByList(Ref<Transform> character, bool state,
                                    const List<objectExperienceSystem::statInfo>& statInfoList);
    /// -1 when the player, its hub, its stats or the stat is missing.
    static float getStateValueByName(const std::string& statNameToShow, Ref<SceneObject> player);
    /// -1 when the player, its hub or its inventory is missing, or it holds none.
    static int getInventoryObjectAmountByName(const std::string& objectNameToShow, Ref<SceneObject> player);

    // Crafting.
    static void addNewBlueprintsUnlockedElement(Ref<SceneObject> player, const std::string& name);
    static void addNewBlueprintsUnlockedList(Ref<SceneObject> player, const List<std::string>& names);
    static void setBlueprintsUnlockedListValue(Ref<SceneObject> player, const List<std::string>& names);
    /// Null without a crafting system.
    static const List<std::string>* getBlueprintsUnlockedListValue(Ref<SceneObject> player);
    static bool isUseOnlyBlueprintsUnlockedActive(Ref<SceneObject> player);
    static void setUseOnlyBlueprintsUnlockedState(Ref<SceneObject> player, bool state);
    static bool anyObjectToCraftInTimeActive(Ref<SceneObject> player);
    static List<craftingSystem::craftObjectInTimeInfo> getCraftObjectInTimeInfoList(Ref<SceneObject> player);
    static void setCraftObjectInTimeInfoList(Ref<SceneObject> player,
                                             const List<craftingSystem::craftObjectInTimeInfo>& list);
    /// Null without a crafting system.
    static const List<std::string>* getObjectCategoriesToCraftAvailableAtAnyMomentValue(Ref<SceneObject> player);
    static void setObjectCategoriesToCraftAvailableAtAnyMomentValue(Ref<SceneObject> player,
                                                                    const List<std::string>& list);

    // Screen markers and the HUD.
    static void addElementToPlayerScreenObjectivesManager(Ref<SceneObject> currentPlayer, Ref<SceneObject> placeToShoot,
                                                          const std::string& locatedEnemyIconName);
    static void removeElementToPlayerScreenObjectivesManager(Ref<SceneObject> currentPlayer,
                                                             Ref<SceneObject> objectToRemove);
    static void removeElementListToPlayerScreenObjectivesManager(Ref<SceneObject> currentPlayer,
                                                                 const List<Ref<Transform>>& transforms);
    static Ref<SceneObject> getHudElementParent(Ref<SceneObject> player, const std::string& mainPanelName);

    // Scene-setup tools that also run in the game.
    /// Adds an ammunition object for the weapon to the inventory catalogue, and lets the weapon combine with it.
    static void createInventoryWeaponAmmo(const std::string& weaponName, const std::string& ammoName,
                                          Ref<SceneObject> weaponAmmoMesh,
                                          Shared<engine::Texture> weaponAmmoIconTexture,
                                          const std::string& inventoryAmmoCategoryName, int ammoAmountPerPickup,
                                          const std::string& customAmmoDescription);
    /// An active copy of the object under a new name, its skinned mesh turned into a plain one.
    static void createPieceMeshesObjectsFromSetByName(Ref<SceneObject> objectToCreate, const std::string& objectName);
    /// Makes a sliceable ragdoll template of a character model: its ragdoll, a slice surface marked as a character
    /// and a slice component listing the body parts. The template is stored by the editor; in the game the working
    /// copy is destroyed again and nothing is returned.
    static Ref<SceneObject> createSliceRagdollPrefab(Ref<SceneObject> characterMeshPrefab,
                                                     const std::string& newPrefabsPath,
                                                     Shared<engine::Material> newSliceMaterial,
                                                     bool setTagOnSkeletonRigidbodiesValue,
                                                     const std::string& tagOnSkeletonRigidbodiesValue);

    // Debug drawing belongs to an editor's scene view. This program has none, so these draw nothing; they exist so
    // that components can call them unconditionally.
    static void drawGizmoArrow(Vec3 position, Vec3 direction, Color colour, float arrowHeadLength,
                               float arrowHeadAngle);
    static void ForGizmo(Vec3 position, Vec3 direction, float arrowHeadLength, float arrowHeadAngle);
    static void ForDebug(Vec3 position, Vec3 direction, float arrowHeadLength, float arrowHeadAngle);
    static void ForDebug(Vec3 position, Vec3 direction, Color colour, float arrowHeadLength, float arrowHeadAngle);
    static void drawCapsuleGizmo(Vec3 point1, Vec3 point2, float capsuleCastRadius, Color sphereColor, Color cubeColor,
                                 Vec3 currentRayTargetPosition, Vec3 rayDirection, float distanceToTarget);
    static void drawRectangleGizmo(Vec3 position, Quat rotation, Vec3 positionOffset, Vec3 scale, Color colour);

    // Scene-setup hooks of an editor. In the game they do nothing and answer nothing.
    static void updateComponent(Ref<engine::Component> component);
    static void updateComponent(Ref<SceneObject> object);
    static void updateDirtyScene(const std::string& recordObjectName, Ref<SceneObject> object);
    static void updateDirtyScene();
    static void setActiveGameObjectInEditor(Ref<SceneObject> object);
    static bool isCurrentSelectionActiveGameObject(Ref<SceneObject> object);
    static Ref<SceneObject> getActiveGameObjectInEditor();
    static Ref<engine::Camera> getCameraEditor();
    static Ref<SceneObject> getLoadAssetAtPath(const std::string& path);
    static void alignViewToObject(Ref<Transform> transform);
    static void reloadSceneOnEditor();
    static void refreshAssetDatabase();
    static Ref<SceneObject> createPrefab(const std::string& path, const std::string& name, Ref<SceneObject> object);
    static Ref<SceneObject> instantiatePrefabInScene(const std::string& path, const std::string& name, int layer);
    static Ref<SceneObject> addPrefabsManagerToScene();
    template <class... Anything>
    static void createSettingsListTemplate(const Anything&...) {}
    template <class... Anything>
    static void createInventoryWeapon(const Anything&...) {}
    template <class... Anything>
    static void createInventoryArmorClothPiece(const Anything&...) {}
    template <class... Anything>
    static void createInventoryObject(const Anything&...) {}

private:
    static Ref<mainManagerAdministrator> administrator();
};

}  // namespace Velmora
