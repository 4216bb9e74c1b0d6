/*
 * Switches screen elements by name and searches the same list. A name is resolved to the index of
 * its record, the object is switched and then the matching event list runs. Switching them all
 * goes through the single switch, so `managerEnabled` holds for both; the search ignores that flag
 * and collects names, not records.
 */
#include "framework/Menu/VLMUIManager.h"

#include <algorithm>
#include <cctype>

#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

namespace {

// Each letter passes as `unsigned char`, because `tolower` is undefined for the negative values
// that a plain `char` can hold outside ASCII.
std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// `searched` must be in lower case already: "map" then matches an element named "Mini Map".
bool matchesSearch(const VLMUIManager::UIElementInfo& element, const std::string& searched) {
    if (lowerCase(element.Name).find(searched) != std::string::npos) return true;
    if (!element.useMoreNameTagsToSearch) return false;
    return std::ranges::any_of(element.moreNameTagsToSearchList, [&](const std::string& word) {
        return lowerCase(word).find(searched) != std::string::npos;
    });
}

}  // namespace

void VLMUIManager::enableOrDisableUIElement(const std::string& objectName, bool state) {
    if (!managerEnabled) return;
    const int found = indexOfName(UIElementInfoList, objectName);
    if (found < 0) return;

    UIElementInfoList[found].elementActive = state;
    if (const Ref<SceneObject> element = UIElementInfoList[found].UIGameObject) element->setActive(state);
    // What the object's hooks did may have changed the list, so the record is taken again.
    const UIElementInfo& element = UIElementInfoList[found];
    if (state)
        element.eventToEnableUIGameObject();
    else
        element.envetToDisableUIGameObject();
}

void VLMUIManager::enableOrDisableAllUIElement(bool state) {
    // By name, in list order: a switch's events may change the list.
    for (int index = 0; index < UIElementInfoList.count(); ++index) {
        // A copy, as the switch may change the list that holds the name.
        const std::string name = UIElementInfoList[index].Name;
        enableOrDisableUIElement(name, state);
    }
}

void VLMUIManager::showObjectsBySearchName() {
    // An empty text would match every name, so the search does not run and the former results
    // stay.
    if (objectSearcherName.empty()) return;
    objectSearchResultList.clear();
    searchObjectsActive = true;

    const std::string searched = lowerCase(objectSearcherName);
    for (const UIElementInfo& element : UIElementInfoList) {
        if (element.Name.empty() || !matchesSearch(element, searched)) continue;
        // Records that share a name give one result.
        if (!objectSearchResultList.contains(element.Name)) objectSearchResultList.add(element.Name);
    }
}

void VLMUIManager::clearObjectsSearcResultList() {
    objectSearchResultList.clear();
    objectSearcherName.clear();
    searchObjectsActive = false;
}

void VLMUIManager::selectObjectByName(const std::string&) {}

void VLMUIManager::selectObjectByIndex(int) {}

void VLMUIManager::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora
