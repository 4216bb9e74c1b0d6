#pragma once

#include "framework/Framework.h"

namespace engine {
class Button;
class ScrollView;
class Slider;
class Texture;
}  // namespace engine

namespace Velmora {

/// The home scene's list of playable scenes: at the start it makes an entry from `sceneSlotPrefab` for each listed
/// scene, under `sceneSlotsParent`, and a click on an entry's button (bound to `loadScene` with that button) hides the
/// main menu and goes to the scene, through the loading screen when it is used. While the list is shown, the digit
/// keys 1 to 9 click the entries whose titles start with those numbers. The entry template is an object of
/// the scene, with a `sceneSlot`; it is switched off once the entries are made.
class sceneLoadSystem : public engine::Component {
public:
    /// A playable scene of the list.
    struct sceneInfo {
        std::string Name;  ///< The title.
        std::string sceneDescription;
        int sceneNumber = 0;  ///< Build index.
        Shared<engine::Texture> sceneImage;
        bool addSceneToList = true;
        float fontSize = 20;  ///< Of the description.
        Ref<engine::Button> sceneButton;  ///< The entry's button, once the entry is made.
    };

    List<sceneInfo> sceneInfoList;
    Ref<SceneObject> sceneSlotPrefab;
    Ref<SceneObject> sceneSlotsParent;
    Ref<SceneObject> sceneLoadMenu;  ///< Shown for a moment at the start to set its scroll position.
    Ref<engine::ScrollView> mainScrollRect;
    Ref<engine::Slider> mainScrollbar;
    Ref<SceneObject> mainMenuContent;  ///< Hidden when a scene is chosen.
    int startingSceneIndex = 1;  ///< The first build index that the renumbering gives.
    bool addSceneNumberToName = true;  ///< Each title starts with its place in the list.

    // Scene changes, through the loading screen when it is used.
    bool useLoadScreen = false;
    int loadScreenScene = 1;
    bool useLastSceneIndexAsLoadScreen = true;
    std::string sceneToLoadAsyncPrefsName = "SceneToLoadAsync";
    bool checkLoadingScreenSceneConfigured = true;
    std::string loadingScreenSceneName = "Loading Screen Scene";

    /// Goes to the scene of the entry whose button this is.
    void loadScene(Ref<engine::Button> buttonToCheck);

    // Scene-setup operations: they edit the table only.
    /// Each entry's build index becomes its place plus `startingSceneIndex`.
    void setSceneNumberInOrder();
    /// The entries from `index` on are numbered from `startingSceneIndex`.
    void setSceneNumberInOrderByIndex(int index);
    void enableAddSceneToListByIndex(int index);
    void disableAddSceneToListByIndex(int index);
    void updateComponent();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void createSceneSlot(int index);
    void setAddSceneToListFromIndex(int index, bool state);
    Routine resetScrollPosition();
};

}  // namespace Velmora
