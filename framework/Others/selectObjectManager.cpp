/*
 * Searches a list of named shortcuts by a word and hands the object of a chosen one to the editor
 * to be selected. The search reads the word from a public field and leaves matching names in a
 * result list, and such a name can go straight back in to select. Names lead to an index, and the
 * index to the object.
 */
#include "framework/Others/selectObjectManager.h"

#include <cctype>

#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

namespace {

std::string lowerCased(std::string text) {
    // The cast to unsigned char is needed because `std::tolower` is undefined for negative values,
    // which a plain `char` can hold.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

void selectObjectManager::showObjectsBySearchName() {
    // An empty word would be found in every name, so it ends here and earlier results stay.
    if (objectSearcherName.empty()) return;
    objectSearchResultList.clear();
    searchObjectsActive = true;

    const std::string wanted = lowerCased(objectSearcherName);
    const auto finds = [&](const std::string& word) { return lowerCased(word).find(wanted) != std::string::npos; };
    for (const objectToSelectInfo& shortcut : objectToSelectInfoList) {
        if (shortcut.Name.empty()) continue;
        bool found = finds(shortcut.Name);
        if (shortcut.useMoreNameTagsToSearch)
            for (const std::string& tag : shortcut.moreNameTagsToSearchList) found = found || finds(tag);
        // Shortcuts sharing a name are listed once.
        if (found && !objectSearchResultList.contains(shortcut.Name)) objectSearchResultList.add(shortcut.Name);
    }
}

void selectObjectManager::clearObjectsSearcResultList() {
    objectSearchResultList.clear();
    objectSearcherName.clear();
    searchObjectsActive = false;
}

void selectObjectManager::selectObjectByName(const std::string& objectName) {
    const int index = indexOfName(objectToSelectInfoList, objectName);
    if (index >= 0) selectObjectByIndex(index);
}

void selectObjectManager::selectObjectByIndex(int index) {
    const objectToSelectInfo& shortcut = objectToSelectInfoList[index];
    if (!shortcut.useComponentSelection && shortcut.objectToSelect)
        VLM_Utils::setActiveGameObjectInEditor(shortcut.objectToSelect);
}

}  // namespace Velmora
