/*
 * Keeps one table per localization domain and looks texts up in it. A manager copies its settings
 * into the table when created; the first lookup then checks for the file, loads it and builds the
 * dictionary of the current language, and later lookups only search that dictionary. On a language
 * change the manager reloads the table, refreshes what shows its texts and fires the event. The
 * scene-setup operations go through reloadForEditing, which fills the same shared table for the
 * language being edited.
 */
#include "framework/LocalizationSystem/languageLocalizationManager.h"

#include <fstream>

#include "engine/Content/ContentFiles.h"
#include "engine/Core/Error.h"
#include "engine/Core/Log.h"
#include "engine/Core/Options.h"
#include "engine/Scene/Application.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora::Localization {

using namespace engine;

// The domain's table

std::string localizationDomainTable::filePath() const {
    // With the name "Items" and the default build settings this gives "./Localization/Items.csv",
    // and with resources just "Items".
    return useResourcesPathValue ? fileNameValue : currentFilePathValue + fileNameValue + fileFormatValue;
}

std::string localizationDomainTable::GetLocalizedValue(const std::string& key) {
    // The table starts with localization disabled, so keys come back unchanged until a manager has
    // copied its settings in.
    if (!localizationEnabledValue || languageFileNotFound) return key;
    if (!localizationInitialized) {
        // The result is remembered, so a missing file is searched for once and not again at every
        // lookup.
        languageFileNotFound =
            !languageLocalizationManager::languageFileExists(filePath(), useResourcesPathValue, fileNameValue);
        if (languageFileNotFound) return key;
        updateLocalizationFile();
    }
    // languageLocated is true only while currentLocalization holds a dictionary, which is what
    // allows the dereference below.
    if (!languageLocated) return key;
    const auto found = currentLocalization->find(key);
    return found == currentLocalization->end() ? key : found->second;
}

void localizationDomainTable::updateLocalizationFile() {
    // The loader has to be filled before updateDictionary, which reads the columns from it. It is
    // kept afterwards, so another language can be taken from the same text without reading the
    // file again.
    newLocalizationFileLoader.emplace();
    newLocalizationFileLoader->loadFile(filePath(), useResourcesPathValue);
    updateDictionary(VLM_Utils::getCurrentLanguage());
    localizationInitialized = true;
}

void localizationDomainTable::updateDictionary(const std::string& currentLanguage) {
    currentLocalization =
        newLocalizationFileLoader ? newLocalizationFileLoader->GetDictionaryValues(currentLanguage) : std::nullopt;
    languageLocated = currentLocalization.has_value();
}

// The base

void languageLocalizationManager::checkEventsOnLanguageChange() {
    if (useEventsOnLanguageChange) eventOnLanguageChange();
}

bool languageLocalizationManager::isUseResourcesPathActive() const {
    return useResourcesPath || touchJoystick::checkTouchPlatform();
}

std::string languageLocalizationManager::getCurrentFilePath() const {
    // Scenes are set up by the tools with the game switched off.
    return !Application::isPlaying() && !useLocalFilePath ? filePath : filePathBuild;
}

bool languageLocalizationManager::languageFileExists(const std::string& newFilePath, bool useResourcesPathValue,
                                                     const std::string& fileNameValue) {
    // A resource is searched for by its bare name. If there is none, the path is still tried as a
    // content file.
    if (useResourcesPathValue && localizationFileLoader::findPackedTextResource(fileNameValue)) return true;
    try {
        return ContentFiles::exists(newFilePath);
    } catch (const Error& refused) {
        // A refused path counts as a missing file, so lookups fall back to the key.
        Log::error("localization file: {}", refused.what());
        return false;
    }
}

// The domains

void localizationDomainManager::onCreate() {
    // Clearing these flags makes the next lookup check for the file and load it again. The old
    // dictionary stays in the table, but GetLocalizedValue does not read it before that load. The
    // settings are copied last, as they would otherwise be wiped by the resets.
    domain->localizationInitialized = false;
    domain->localizationEnabledValue = false;
    domain->useResourcesPathValue = false;
    domain->languageFileNotFound = false;
    checkFilePathValues();
}

void localizationDomainManager::checkFilePathValues() {
    domain->fileNameValue = fileName;
    domain->fileFormatValue = fileFormat;
    domain->localizationEnabledValue = localizationEnabled;
    domain->useResourcesPathValue = isUseResourcesPathActive();
    domain->currentFilePathValue = getCurrentFilePath();
}

std::string localizationDomainManager::ownFilePath() const {
    // Follows the same rule as localizationDomainTable::filePath, but from this manager's own
    // fields instead of the copies in the table.
    return isUseResourcesPathActive() ? fileName : getCurrentFilePath() + fileName + fileFormat;
}

void localizationDomainManager::updateLocalizationFileExternally() {
    if (!localizationEnabled) return;
    // When the file is missing, the old dictionary and the shown texts stay, and no event fires.
    if (!languageFileExists(ownFilePath(), isUseResourcesPathActive(), fileName)) {
        if (showDebugPrint) Log::debug("localization file not found, cancelling action");
        return;
    }
    // The table is rebuilt first, so that the refreshed elements, and after them the event's
    // listeners, find the new texts.
    domain->updateLocalizationFile();
    updateSystemElements();
    checkEventsOnLanguageChange();
}

// Scene setup. The game never writes its tables, so these only re-read the file for the language being edited.

void localizationDomainManager::reloadForEditing() {
    // The table's filePath() works from these copies, so they must be current before the check and
    // the load.
    checkFilePathValues();
    if (!languageFileExists(domain->filePath(), domain->useResourcesPathValue, domain->fileNameValue)) return;
    domain->newLocalizationFileLoader.emplace();
    domain->newLocalizationFileLoader->loadFile(domain->filePath(), domain->useResourcesPathValue);
    // The dictionary is shared with GetLocalizedValue, which returns texts in the edited language
    // from here until the next update.
    domain->updateDictionary(currentLanguageToEdit);
    domain->localizationInitialized = true;
}

void localizationDomainManager::updateFileName() {
    checkFilePathValues();
    if (fileName.empty() || languageFileExists(domain->filePath(), domain->useResourcesPathValue, fileName)) return;
    // An empty table for the editor's tools to fill, in the content folder and nowhere outside it.
    const std::string path = getCurrentFilePath() + fileName + fileFormat;
    try {
        // With resources the check above searched by name and not by this path, so a file already
        // there must be ruled out here: opening the stream below would empty it.
        if (ContentFiles::exists(path)) return;
    } catch (const Error& refused) {
        Log::error("localization file: {}", refused.what());
        return;
    }
    const std::filesystem::path file = std::filesystem::path(options().contentFolder) / path;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The temporary stream creates the file and closes it at once. If the folder could not be
    // made, opening fails without a message and no file appears.
    std::ofstream{file};
}

const localizationFileLoader::Dictionary* localizationDomainManager::getDictionaryForEditor() {
    reloadForEditing();
    // The pointer leads into the domain's table, so it must not be kept past the next reload,
    // which replaces or destroys the dictionary.
    return domain->currentLocalization ? &*domain->currentLocalization : nullptr;
}

void localizationDomainManager::updateLocalizationFileFromEditor() {
    reloadForEditing();
}

std::string localizationDomainManager::GetLocalizedValueFromEditor(const std::string& key) {
    reloadForEditing();
    if (!domain->currentLocalization) return "";
    const auto found = domain->currentLocalization->find(key);
    // A missing key gives an empty text here, not the key as in GetLocalizedValue, so the caller
    // can tell that it has no translation.
    return found == domain->currentLocalization->end() ? "" : found->second;
}

void localizationDomainManager::addKey(const std::string&) {
    reloadForEditing();
}

void localizationDomainManager::removeKey(const std::string&) {
    reloadForEditing();
}

void localizationDomainManager::addLanguage(const std::string&) {
    reloadForEditing();
}

void localizationDomainManager::addLanguageListToNewLocalizationFile() {
    reloadForEditing();
}

void localizationDomainManager::updateComponent() {
    reloadForEditing();
}

}  // namespace Velmora::Localization
