#pragma once

#include "engine/Scene/SceneNode.h"
#include "engine/Scene/Search.h"
#include "framework/Framework.h"

namespace Velmora {

class mainManagerAdministrator;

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
