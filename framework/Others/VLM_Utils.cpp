/*
 * Gathers helpers that hold no state: what they need from the scene is searched for again on each
 * call, and a missing component turns into null, an empty string, a default or no action. The
 * main-player lookups build on one another, from registry entry to camera manager, camera and
 * transform. Calls that need a main manager first ask the administrator to add it and then search
 * for it by type. The rest covers vector maths, time-scale factors, scene loading with an optional
 * loading screen, language settings and editor hooks with empty bodies.
 */
#include "framework/Others/VLM_Utils.h"

#include <cmath>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Options.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "engine/Storage/Preferences.h"
#include "engine/Ui/Selection.h"
#include "framework/Camera/playerCamera.h"
#include "framework/GameManager/gameManager.h"
#include "framework/GameManager/mainManagerAdministrator.h"
#include "framework/GameManager/playerCharactersManager.h"
#include "framework/GameManager/prefabsManager.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/LocalizationSystem/gameLanguageSelector.h"
#include "framework/Powers/timeBullet.h"

namespace Velmora {

using namespace engine;

namespace {

/// Below this length a vector counts as zero.
constexpr float shortestVector = 0.00001f;
constexpr float degreesPerRadian = 57.29578f;
/// A ballistic throw flies at this speed along the straight line from its origin to its target.
constexpr float throwSpeed = 20;

// The result points into the registry's own list, so it holds only while that entry stays in
// place. Callers read one field at once and don't keep the pointer.
const playerCharactersManager::playerInfo* mainPlayerInfo() {
    const Ref<playerCharactersManager> registry = findComponent<playerCharactersManager>();
    if (!registry || registry->playerList.count() == 0) return nullptr;
    return &registry->playerList[0];
}

// Dividing by a length near zero would give huge or undefined components. Such a vector becomes
// zero instead, which the callers below can multiply and add without special cases.
Vec3 normalizedOrZero(Vec3 v) {
    return v.length() > shortestVector ? v / v.length() : Vec3::zero;
}

}  // namespace

// Unit vectors, with y growing upwards.
const Vec2 VLM_Utils::swipeDirections::up{0, 1};
const Vec2 VLM_Utils::swipeDirections::down{0, -1};
const Vec2 VLM_Utils::swipeDirections::right{1, 0};
const Vec2 VLM_Utils::swipeDirections::left{-1, 0};

Ref<SceneObject> VLM_Utils::findMainPlayerOnScene() {
    const playerCharactersManager::playerInfo* info = mainPlayerInfo();
    return info ? info->playerControllerGameObject : nullptr;
}

Ref<Transform> VLM_Utils::findMainPlayerTransformOnScene() {
    const Ref<SceneObject> player = findMainPlayerOnScene();
    return player ? Ref<Transform>(player->transform()) : nullptr;
}

Ref<playerCamera> VLM_Utils::findMainPlayerCameraOnScene() {
    const playerCharactersManager::playerInfo* info = mainPlayerInfo();
    return info ? info->playerCameraManager : nullptr;
}

Ref<Camera> VLM_Utils::findMainPlayerCameraComponentOnScene() {
    const Ref<playerCamera> camera = findMainPlayerCameraOnScene();
    return camera ? camera->getMainCamera() : nullptr;
}

Ref<Transform> VLM_Utils::findMainPlayerCameraTransformOnScene() {
    const Ref<Camera> camera = findMainPlayerCameraComponentOnScene();
    return camera ? Ref<Transform>(camera->transform()) : nullptr;
}

void VLM_Utils::updateCanvasValuesByPlayer(Ref<SceneObject> playerObject, Ref<SceneObject> pauseManagerObject,
                                           Ref<SceneObject> canvasPanel) {
    if (const Ref<playerCharactersManager> registry = findComponent<playerCharactersManager>())
        registry->updateCanvasValuesByPlayer(playerObject, pauseManagerObject, canvasPanel);
}

// The flag passed on is true for the keyboard and false for a gamepad. The call is static, so no
// registry is looked up first.
void VLM_Utils::eventOnPressingKeyboardInput(int controllerNumber) {
    playerCharactersManager::checkPanelsActiveOnGamepadOrKeyboard(true, controllerNumber);
}

void VLM_Utils::eventOnPressingGamepadInput(int controllerNumber) {
    playerCharactersManager::checkPanelsActiveOnGamepadOrKeyboard(false, controllerNumber);
}

Ref<mainManagerAdministrator> VLM_Utils::administrator() {
    return findComponent<mainManagerAdministrator>();
}

// Returns nothing and stays silent without an administrator, so the caller must still test its own
// search for the manager.
void VLM_Utils::instantiateMainManagerOnSceneWithTest(const std::string& mainManagerName,
                                                      SceneNode::ComponentTest isOfType) {
    if (const Ref<mainManagerAdministrator> found = administrator())
        found->addMainManagerToSceneWithType(mainManagerName, isOfType);
}

void VLM_Utils::addAllMainManagersToScene() {
    if (const Ref<mainManagerAdministrator> found = administrator())
        found->addAllMainManagersToScene();
    else
        Log::warning(
            "No Main Manager Administrator located, make sure to drop the player prefab on the scene or create a new "
            "player character");
}

Ref<SceneObject> VLM_Utils::spawnObjectFromPrefabsManager(const std::string& name) {
    // This must come before the search: a scene that starts without the manager would otherwise
    // yield null on the first request.
    instantiateMainManagerOnSceneWithType<prefabsManager>("Prefabs Manager");
    const Ref<prefabsManager> registry = findComponent<prefabsManager>();
    return registry ? registry->getPrefabGameObject(name) : nullptr;
}

bool VLM_Utils::checkIfInventoryObjectNameExits(const std::string& name) {
    instantiateMainManagerOnSceneWithType<inventoryListManager>("Main Inventory Manager");
    const Ref<inventoryListManager> catalogue = findComponent<inventoryListManager>();
    // A missing catalogue and an unknown name both answer false.
    return catalogue && catalogue->existInventoryInfoFromName(name);
}

float VLM_Utils::distance(Vec3 a, Vec3 b) {
    return engine::distance(a, b);
}

// The cross product of two unit vectors has the sine of their angle as its length, and the arcsine
// can't exceed 90 degrees. Vectors 120 degrees apart have a sine of about 0.866 and so answer 60.
// A zero vector answers 0.
float VLM_Utils::getAngle(Vec3 a, Vec3 b) {
    const float sine = cross(normalizedOrZero(a), normalizedOrZero(b)).length();
    // Rounding can lift the sine of perpendicular vectors slightly above 1, where asin would
    // return NaN.
    return std::asin(std::min(sine, 1.0f)) * degreesPerRadian;
}

// Compares squared lengths, so a vector already in range needs no square root. (3, 4, 0) with max
// 2 has 25 against 4 and becomes (1.2, 1.6, 0). The upper limit is tested first and wins if min
// exceeds max. A zero vector has no direction to stretch and stays zero whatever min is.
Vec3 VLM_Utils::ClampMagnitude(Vec3 v, float max, float min) {
    const double size = v.lengthSquared();
    const double most = static_cast<double>(max) * max;
    const double least = static_cast<double>(min) * min;
    if (most < size) return normalizedOrZero(v) * max;
    if (least > size) return normalizedOrZero(v) * min;
    return v;
}

float VLM_Utils::Abs(float f) {
    return std::abs(f);
}

Vec3 VLM_Utils::getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection, Ref<Transform> cameraDirectoinTransform,
                                bool objectiveFoundOnRaycast, bool useMaxDistanceWhenNoSurfaceFound,
                                float maxDistanceWhenNoSurfaceFound) {
    const Vec3 unreachable(-1, -1, -1);
    if (!objectiveFoundOnRaycast) {
        if (!useMaxDistanceWhenNoSurfaceFound) return unreachable;
        // The direction isn't normalized here, so the substitute target lies exactly at the
        // maximum distance only for a unit vector.
        target = origin + cameraDirection * maxDistanceWhenNoSurfaceFound;
    }
    const Vec3 toTarget = target - origin;
    // A target at the origin would take no time to reach and ask for an infinite speed.
    if (toTarget.length() <= shortestVector) return unreachable;

    // Splits the way to the target into a rise along the transform's up axis and a level
    // remainder. The transform is dereferenced unchecked, so it must be set whenever there is a
    // target.
    const Vec3 up = cameraDirectoinTransform->up();
    const float height = cameraDirectoinTransform->directionToLocal(toTarget).y;
    const Vec3 level = toTarget - up * height;
    const float flightTime = toTarget.length() / throwSpeed;
    const float levelSpeed = level.length() / flightTime;
    // Solves height = v * t - g * t * t / 2 for v. With gravity 10, a target 20 units away at the
    // same height takes 1 second and needs a level speed of 20 and a vertical speed of 5. Only
    // gravity's strength is used; its pull is taken to oppose the up axis.
    const float verticalSpeed = height / flightTime + flightTime * Physics::gravity().length() * 0.5f;

    // For a target straight above or below, the level part is zero and only the vertical speed
    // remains.
    const Vec3 levelVelocity = normalizedOrZero(level) * levelSpeed;
    // Removes what rounding may have left along the up axis, so that verticalSpeed alone sets the
    // climb.
    const float levelRise = cameraDirectoinTransform->directionToLocal(levelVelocity).y;
    return levelVelocity - up * levelRise + up * verticalSpeed;
}

// At a time scale of 0.25 the answer is 4, so a speed multiplied by it keeps its real-time pace in
// slow motion. A paused game answers 1 and avoids a division by zero.
float VLM_Utils::getCurrentDeltaTime() {
    return Time::scale() > 0 ? 1 / Time::scale() : 1;
}

// At normal speed the answer is exactly 1, whatever the physics step. Otherwise it follows the
// step and not the scale: a step of 0.005 gives 4.
float VLM_Utils::getCurrentScaleTime() {
    if (Time::scale() == 1) return 1;
    return 0.02f / Time::physicsStep();
}

// At half speed the source plays at half pitch. The pitch is set once per call, so it must be
// called again after the time scale changes.
void VLM_Utils::checkAudioSourcePitch(Ref<AudioSource> audioSource) {
    if (audioSource) audioSource->pitch = Time::scale();
}

void VLM_Utils::activateTimeBulletXSeconds(float timeBulletDuration, float timeScale) {
    const Ref<timeBullet> slowMotion = findComponent<timeBullet>();
    if (!slowMotion) return;
    // Without a positive duration the change has no end time: a scale of 0.3 switches slow motion
    // on until another call, and a scale of 1 switches it off.
    if (timeBulletDuration > 0)
        slowMotion->activateTimeBulletXSeconds(timeBulletDuration, timeScale);
    else
        slowMotion->setBulletTimeState(timeScale != 1, timeScale);
}

void VLM_Utils::loadScene(int newSceneIndex, bool useLoadScreen, int loadScreenScene,
                          const std::string& sceneToLoadAsyncPrefsName, bool useLastSceneIndexAsLoadScreen,
                          bool checkLoadingScreenSceneConfigured, const std::string& loadingScreenSceneName) {
    // A negative index means there is nothing to load, and the current scene stays.
    const auto loadDirectly = [&] {
        if (newSceneIndex >= 0) Scenes::load(newSceneIndex);
    };
    if (!useLoadScreen) return loadDirectly();

    // Overrides the index passed in: with 5 scenes the loading screen is scene 4. With none it
    // becomes -1, which the range test below rejects.
    if (useLastSceneIndexAsLoadScreen) loadScreenScene = Scenes::count() - 1;
    const std::string screenName = getSceneNameFromIndex(loadScreenScene);
    // A loading screen that the build lacks would leave the player waiting for ever, so the target loads directly.
    const bool screenExists = loadScreenScene >= 0 && loadScreenScene < Scenes::count();
    // With the check on, a loading screen whose name differs from the expected one is skipped. An
    // empty name passes here, and since an index outside the build also has one, screenExists must
    // be tested too.
    const bool hop = !checkLoadingScreenSceneConfigured || screenName.empty() || screenName == loadingScreenSceneName;
    if (!hop || !screenExists) return loadDirectly();

    // Stored before the loading screen loads, because this key is how that scene learns its
    // target.
    Preferences::setInt(sceneToLoadAsyncPrefsName, newSceneIndex);
    Scenes::load(loadScreenScene);
}

std::string VLM_Utils::getSceneNameFromIndex(int index) {
    if (index < 0 || index >= Scenes::count()) return "";
    const std::string path = Scenes::nameOf(index);
    // The folders go first, so a dot in a folder name can't be taken for the extension.
    // "Levels/v1.2/Town.scene" becomes "Town", while "Town.old.scene" keeps "Town.old", as only
    // the last dot cuts.
    const std::size_t slash = path.find_last_of('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = file.find_last_of('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

std::string VLM_Utils::getMainDataPath() {
    const Ref<gameManager> manager = findComponent<gameManager>();
    return manager ? manager->getDataPath() : "";
}

bool VLM_Utils::isApplicationPlaying() {
    return Application::isPlaying();
}

std::string VLM_Utils::getCurrentLanguage() {
    const Ref<gameLanguageSelector> selector = findComponent<gameLanguageSelector>();
    return selector ? selector->currentLanguage : "English";
}

// Without a selector the name is dropped, and getCurrentLanguage goes on answering "English".
void VLM_Utils::setCurrentLanguage(const std::string& name) {
    if (const Ref<gameLanguageSelector> selector = findComponent<gameLanguageSelector>())
        selector->currentLanguage = name;
}

bool VLM_Utils::isUpdateElementsOnLanguageChangeActive() {
    const Ref<gameLanguageSelector> selector = findComponent<gameLanguageSelector>();
    return selector && selector->updateElementsOnLanguageChange;
}

// This is the selector's live list, not a copy: it reflects later additions and removals, and must
// not be used once the selector is gone.
const List<std::string>* VLM_Utils::getCurrentLanguageList() {
    const Ref<gameLanguageSelector> selector = findComponent<gameLanguageSelector>();
    return selector ? &selector->languageNameList : nullptr;
}

void VLM_Utils::addLanguage(const std::string& name) {
    if (const Ref<gameLanguageSelector> selector = findComponent<gameLanguageSelector>()) selector->addLanguage(name);
}

void VLM_Utils::removeLanguage(const std::string& name) {
    if (const Ref<gameLanguageSelector> selector = findComponent<gameLanguageSelector>())
        selector->removeLanguage(name);
}

void VLM_Utils::setSelectedGameObjectOnUI(bool ignoreCheckGamepad, bool isUsingGamepad, Ref<SceneObject> newGameObject,
                                          bool showDebugPrint) {
    // Runs in every case, so passing a null object simply deselects.
    Selection::clear();
    if (isUsingGamepad && !ignoreCheckGamepad && newGameObject) {
        Selection::select(newGameObject);
        if (showDebugPrint) Log::debug("enabling {}", newGameObject->name());
    }
    if (!showDebugPrint) return;
    if (newGameObject)
        Log::debug("setting new UI element as selected {}", newGameObject->name());
    else
        Log::debug("removing UI element as selected");
}

// Reads the size from the game's options, not from a window or camera.
Vec2 VLM_Utils::getScreenResolution() {
    return {static_cast<float>(options().width), static_cast<float>(options().height)};
}

void VLM_Utils::removeNullGameObjectsFromList(List<Ref<SceneObject>>& list) {
    // Removing an entry moves the later ones down. Going forwards over two nulls in a row would
    // step past the second; going backwards, the entries that move have already been checked.
    for (int index = list.count() - 1; index >= 0; --index)
        if (!list[index]) list.removeAt(index);
}

// Roots are tried in order and the search stops at the first match. An id with serial 0 counts as
// no match. Working with an id and a type test keeps this search out of the header's template.
ObjectId VLM_Utils::firstInFirstRootHolding(SceneNode::ComponentTest isOfType) {
    for (const Ref<SceneObject>& root : rootObjects())
        if (const ObjectId found = root->firstMatch(SceneNode::Reach::Children, Inactive::Include, isOfType);
            found.serial != 0)
            return found;
    return {};
}

void VLM_Utils::drawGizmoArrow(Vec3, Vec3, Color, float, float) {}
void VLM_Utils::ForGizmo(Vec3, Vec3, float, float) {}
void VLM_Utils::ForDebug(Vec3, Vec3, float, float) {}
void VLM_Utils::ForDebug(Vec3, Vec3, Color, float, float) {}
void VLM_Utils::drawCapsuleGizmo(Vec3, Vec3, float, Color, Color, Vec3, Vec3, float) {}
void VLM_Utils::drawRectangleGizmo(Vec3, Quat, Vec3, Vec3, Color) {}

void VLM_Utils::updateComponent(Ref<Component>) {}
void VLM_Utils::updateComponent(Ref<SceneObject>) {}
void VLM_Utils::updateDirtyScene(const std::string&, Ref<SceneObject>) {}
void VLM_Utils::updateDirtyScene() {}
void VLM_Utils::setActiveGameObjectInEditor(Ref<SceneObject>) {}
bool VLM_Utils::isCurrentSelectionActiveGameObject(Ref<SceneObject>) {
    return false;
}
// This and the other hooks here that return an object always answer null, so callers must test the
// result before using it.
Ref<SceneObject> VLM_Utils::getActiveGameObjectInEditor() {
    return nullptr;
}
Ref<Camera> VLM_Utils::getCameraEditor() {
    return nullptr;
}
Ref<SceneObject> VLM_Utils::getLoadAssetAtPath(const std::string&) {
    return nullptr;
}
void VLM_Utils::alignViewToObject(Ref<Transform>) {}
void VLM_Utils::reloadSceneOnEditor() {}
void VLM_Utils::refreshAssetDatabase() {}
Ref<SceneObject> VLM_Utils::createPrefab(const std::string&, const std::string&, Ref<SceneObject>) {
    return nullptr;
}
Ref<SceneObject> VLM_Utils::instantiatePrefabInScene(const std::string&, const std::string&, int) {
    return nullptr;
}
// Adds nothing in the game; spawnObjectFromPrefabsManager requests the prefabs manager through the
// administrator instead.
Ref<SceneObject> VLM_Utils::addPrefabsManagerToScene() {
    return nullptr;
}

}  // namespace Velmora
