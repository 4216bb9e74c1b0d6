#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A scene-setup tool: named shortcuts to objects of a character, searched by name, whose selection asks the editor
/// to select the object. The game itself never uses it.
class selectObjectManager : public engine::Component {
public:
    /// One shortcut.
    struct objectToSelectInfo {
        std::string Name;
        bool useMoreNameTagsToSearch = false;
        List<std::string> moreNameTagsToSearchList;  ///< Other words that find the shortcut.
        Ref<SceneObject> objectToSelect;
        bool useComponentSelection = false;
        std::string componentSelectionCommand;
    };

    std::string objectsTypeName;
    List<objectToSelectInfo> objectToSelectInfoList;
    std::string explanation;  ///< For the scene's author.
    List<std::string> objectSearchResultList;
    std::string objectSearcherName;
    bool searchObjectsActive = false;

    /// Lists the names of the shortcuts whose name or extra words contain `objectSearcherName`, ignoring case.
    void showObjectsBySearchName();
    void clearObjectsSearcResultList();
    void selectObjectByName(const std::string& objectName);
    void selectObjectByIndex(int index);
};

}  // namespace Velmora
