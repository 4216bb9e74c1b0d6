/*
 * Finds HUD objects by group name and element name with linear scans over the groups, so the order
 * in the scene decides which match comes first. Each lookup notes the indices it visited in two
 * shared fields, which makes even a plain query a write. Asking for a group's parent can also
 * create it, and the new object is then kept in the group for later requests.
 */
#include "framework/Others/showGameInfoHud.h"

#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Widget.h"

namespace Velmora {

using namespace engine;

namespace {

// An element without a widget gives null instead of being dereferenced.
Ref<SceneObject> objectOf(const Ref<Widget>& widget) {
    return widget ? Ref(widget->object()) : nullptr;
}

}  // namespace

Ref<SceneObject> showGameInfoHud::getHudElement(const std::string& parentName, const std::string& elementName) {
    // Every group of the name is searched, not only the first.
    for (int group = 0; group < hudElements.count(); ++group) {
        if (hudElements[group].name != parentName) continue;
        currentHudElementInfo = group;
        const List<rectTransformInfo>& elements = hudElements[group].rectTransformList;
        for (int element = 0; element < elements.count(); ++element) {
            if (elements[element].name != elementName) continue;
            currentRectTransformInfo = element;
            // The first match ends the search even if its widget is unset, so null can also mean
            // an element that was found.
            return objectOf(elements[element].rectTransform);
        }
    }
    return nullptr;
}

List<Ref<SceneObject>> showGameInfoHud::getHudElements(const std::string& parentName,
                                                       const List<std::string>& elementNames) {
    List<Ref<SceneObject>> found;
    for (int group = 0; group < hudElements.count(); ++group) {
        if (hudElements[group].name != parentName) continue;
        currentHudElementInfo = group;
        const List<rectTransformInfo>& elements = hudElements[group].rectTransformList;
        for (int element = 0; element < elements.count(); ++element) {
            if (!elementNames.contains(elements[element].name)) continue;
            currentRectTransformInfo = element;
            // An unset widget adds a null entry, so callers must test each entry. Results follow
            // the order of the groups, not of `elementNames`.
            found.add(objectOf(elements[element].rectTransform));
        }
    }
    return found;
}

Ref<SceneObject> showGameInfoHud::getHudElementParent(const std::string& parentName) {
    const int group = hudElements.indexWhere([&](const hudElementInfo& it) { return it.name == parentName; });
    if (group < 0) return nullptr;
    currentHudElementInfo = group;

    hudElementInfo& entry = hudElements[group];
    // An existing parent is never replaced: the template is used only while `hudParent` is empty,
    // and storing the copy below makes the next request skip this block.
    if (entry.spawnPanelPrefab && !entry.hudParent && entry.panelPrefabToSpawn) {
        Placement placement;
        if (entry.setPanelMainParent) placement.parent = entry.panelMainParent;
        const Ref<SceneObject> made = instantiate(entry.panelPrefabToSpawn, placement);
        made->setName(parentName);
        // A template may be kept inactive in the scene, and its copy would then stay hidden.
        if (!made->active()) made->setActive(true);
        entry.hudParent = made;
    }
    return entry.hudParent;
}

}  // namespace Velmora
