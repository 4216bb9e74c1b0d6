#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Switches named pieces of the screen on and off for scene events and buttons, and finds them by words of their
/// names.
class VLMUIManager : public engine::Component {
public:
    /// A named piece of the screen.
    struct UIElementInfo {
        std::string Name;  ///< Compared exactly; records that share a name all act on the first.
        bool elementActive = true;  ///< The state that it was last given.
        Ref<SceneObject> UIGameObject;  ///< Optional.
        CallbackList<> eventToEnableUIGameObject;
        CallbackList<> envetToDisableUIGameObject;
        bool useMoreNameTagsToSearch = false;
        List<std::string> moreNameTagsToSearchList;  ///< Further words that the search matches.
    };

    bool managerEnabled = true;  ///< Off, nothing is switched.
    List<UIElementInfo> UIElementInfoList;

    // The search over the names.
    std::string objectSearcherName;
    List<std::string> objectSearchResultList;
    bool searchObjectsActive = false;

    /// The events fire even when the element is already in that state. A name that no record has does nothing.
    void enableOrDisableUIElement(const std::string& objectName, bool state);
    void enableUIElement(const std::string& objectName) { enableOrDisableUIElement(objectName, true); }
    void disableUIElement(const std::string& objectName) { enableOrDisableUIElement(objectName, false); }
    void enableOrDisableAllUIElement(bool state);
    void enableAllUIElement() { enableOrDisableAllUIElement(true); }
    void disableAllUIElement() { enableOrDisableAllUIElement(false); }

    /// Lists the names of the records whose name, or one of whose further words, contains the search text, ignoring
    /// case.
    void showObjectsBySearchName();
    void clearObjectsSearcResultList();

    // Scene-setup operations of an editor: they do nothing in the game.
    void selectObjectByName(const std::string& objectName);
    void selectObjectByIndex(int index);
    void updateComponent();
};

}  // namespace Velmora
