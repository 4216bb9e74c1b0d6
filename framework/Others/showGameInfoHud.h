#pragma once

#include "framework/Framework.h"

namespace engine {
class Widget;
}  // namespace engine

namespace Velmora {

/// The registry of a player's HUD: named groups of texts, sliders and panels, laid out once in the scene. Other parts
/// of the game reach an element by its group's name and its own instead of keeping a reference to it; the character
/// hub holds this as `gameInfoHudManager`. A group may also be made from a template the first time it is asked for.
class showGameInfoHud : public engine::Component {
public:
    /// What an element is, for the scene's author: nothing reads it.
    enum class elementType { Text, Slider, Panel };

    /// One element of a group.
    struct rectTransformInfo {
        std::string name;
        Ref<engine::Widget> rectTransform;
        elementType hudElementyType = elementType::Text;
    };

    /// One group: its parent on the HUD and its elements.
    struct hudElementInfo {
        std::string name;
        Ref<SceneObject> hudParent;  ///< May be empty when the group is made on demand.
        bool spawnPanelPrefab = false;  ///< Make the parent from `panelPrefabToSpawn` on the first request.
        Ref<SceneObject> panelPrefabToSpawn;
        bool setPanelMainParent = false;  ///< Put a made parent below `panelMainParent`.
        Ref<Transform> panelMainParent;
        List<rectTransformInfo> rectTransformList;
    };

    List<hudElementInfo> hudElements;

    // The entries that the last lookup visited; they mean nothing outside it.
    int currentHudElementInfo = -1;
    int currentRectTransformInfo = -1;

    /// The object of the first element of that name in any group of that name, or null.
    Ref<SceneObject> getHudElement(const std::string& parentName, const std::string& elementName);
    /// The objects of every element named in `elementNames`, in every group of that name, in element order.
    List<Ref<SceneObject>> getHudElements(const std::string& parentName, const List<std::string>& elementNames);
    /// The parent object of the first group of that name, made first when the group makes it; null without the group.
    Ref<SceneObject> getHudElementParent(const std::string& parentName);
};

}  // namespace Velmora
