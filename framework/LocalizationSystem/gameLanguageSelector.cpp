/*
 * Applies the game language and works out the device's language from the locale settings. A
 * player's choice is stored in a static, so that a selector in a later scene starts with it and
 * applies it a frame after its start. Applying means reloading the localization managers first and
 * then, if enabled, refreshing the language-aware elements from them. The device check runs after
 * a short delay, gives way to a choice, and reports its finding through an event without switching
 * the language itself.
 */
#include "framework/LocalizationSystem/gameLanguageSelector.h"

#include <cstdlib>

#include "engine/Core/Log.h"
#include "engine/Core/StateReset.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Dropdown.h"
#include "framework/LocalizationSystem/languageCheckerUIElement.h"
#include "framework/LocalizationSystem/languageLocalizationManager.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

bool gameLanguageSelector::checkLanguageActiveValue = false;
std::string gameLanguageSelector::chosenLanguage;

namespace {

// Both statics outlive scenes, so they need an explicit return to their initial values.
const StateReset reset([] {
    gameLanguageSelector::checkLanguageActiveValue = false;
    gameLanguageSelector::chosenLanguage.clear();
});

// Codes are matched exactly and in lower case, and several may share one name, as "he" and "iw"
// do. Chinese has no row because its name depends on script or region, which chineseName reads
// from the whole locale.
struct languageCode {
    std::string_view code;
    std::string_view name;
};

// The codes of the locale settings, and the English names under which the game offers and titles languages.
constexpr languageCode languageCodes[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},        {"is", "Icelandic"},     {"id", "Indonesian"},
    {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},
    {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"no", "Norwegian"},     {"nb", "Norwegian"},
    {"nn", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
    {"ru", "Russian"},       {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"bs", "SerboCroatian"}, {"sk", "Slovak"},        {"sl", "Slovenian"},     {"es", "Spanish"},
    {"sv", "Swedish"},       {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},    {"hi", "Hindi"},         {"hu", "Hungarian"},
};

// "zh_TW.UTF-8" gives ChineseTraditional and "zh_CN" gives ChineseSimplified; a bare "zh" tells
// neither and gives Chinese. The Traditional marks are tested first, so "zh_Hant_CN" is
// Traditional.
std::string chineseName(std::string_view locale) {
    if (locale.find("Hant") != locale.npos || locale.find("_TW") != locale.npos || locale.find("_HK") != locale.npos ||
        locale.find("_MO") != locale.npos)
        return "ChineseTraditional";
    if (locale.find("Hans") != locale.npos || locale.find("_CN") != locale.npos || locale.find("_SG") != locale.npos)
        return "ChineseSimplified";
    return "Chinese";
}

}  // namespace

void gameLanguageSelector::onCreate() {
    checkLanguageActiveValue = checkLanguageActive;
}

void gameLanguageSelector::onStart() {
    // A choice made in an earlier scene stands over the scene's own language and the system's.
    if (!chosenLanguage.empty()) {
        // Set before the system check is started below, which then ends without doing anything.
        languageUpdatedBySettings = true;
        currentLanguage = chosenLanguage;
        start(applyChosenLanguage());
    }
    if (checkSystemLanguageOnStart) start(checkSystemLanguage());
}

Routine gameLanguageSelector::applyChosenLanguage() {
    // A frame later, once the scene's lists have written the texts that their elements take as keys.
    co_await nextFrame();
    updateLocalizationFile();
}

Routine gameLanguageSelector::checkSystemLanguage() {
    co_await seconds(systemLanguageCheckDelay);
    // Tested after the delay, so a choice made during the wait also wins over the device's
    // language.
    if (languageUpdatedBySettings) co_return;
    const std::string name = getSystemLanguageName();
    if (name == currentLanguage) co_return;
    if (updateUIDropDownOnLanguageOnStart) {
        if (showDebugPrint) Log::debug("setting default language {}", name);
        const int offered = languageNameList.indexOf(name);
        // The position in languageNameList serves as the option number: with English and Spanish
        // listed, Spanish sets option 1. The drop-down must therefore hold the same order, as
        // updateLanguageDropDown gives it.
        if (offered >= 0) {
            if (showDebugPrint) Log::debug("language found on list, setting {}", name);
            if (languageDropDown) languageDropDown->setValue(offered);
        }
    }
    // Raised for any name that differs from the current one, listed or not, so listeners can also
    // receive "Unknown".
    eventOnLanguageCheckAtStart(name);
}

std::string gameLanguageSelector::getSystemLanguageName() {
    // The locale settings in the order that the C library weighs them.
    std::string_view locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to empty text counts as unset: with LC_ALL empty and LANG "fr_FR.UTF-8",
        // the result is French.
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // Cuts the locale at its first separator, so "es_ES.UTF-8" becomes "es". Without a separator
    // the whole text is the code; an empty locale or "C" matches no row and ends as "Unknown".
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "zh") return chineseName(locale);
    for (const languageCode& entry : languageCodes)
        if (entry.code == code) return std::string(entry.name);
    return "Unknown";
}

void gameLanguageSelector::setGameLanguage(const std::string& languageSelected) {
    if (!languageSelectionEnabled || languageSelected.empty()) return;
    // The language is switched before the reload, since the element refresh in
    // updateLocalizationFile reads it back through VLM_Utils.
    VLM_Utils::setCurrentLanguage(languageSelected);
    chosenLanguage = languageSelected;
    languageUpdatedBySettings = true;
    updateLocalizationFile();
}

void gameLanguageSelector::updateLocalizationFile() {
    if (showDebugPrint) Log::debug("UPDATE LOCALIZATION {}", currentLanguage);
    // The managers reload before any element is refreshed; in the other order elements would look
    // up their texts in the previous language's tables.
    for (const Ref<Localization::languageLocalizationManager>& manager :
         findComponents<Localization::languageLocalizationManager>())
        manager->updateLocalizationFileExternally();
    // With element updates off, the tables are reloaded but the texts on screen are left alone.
    if (!VLM_Utils::isUpdateElementsOnLanguageChangeActive()) return;
    const std::string language = VLM_Utils::getCurrentLanguage();
    for (const Ref<languageElementChecker>& element : VLM_Utils::FindObjectsOfTypeAll<languageElementChecker>())
        element->updateLanguageOnElement(language);
}

void gameLanguageSelector::addLanguage(const std::string& newName) {
    if (!languageNameList.contains(newName)) languageNameList.add(newName);
}

void gameLanguageSelector::removeLanguage(const std::string& newName) {
    languageNameList.remove(newName);
}

// Replaces the list only; the drop-down shows the new names after updateLanguageDropDown.
void gameLanguageSelector::setNewLanguageList(const List<std::string>& newNameList) {
    languageNameList = newNameList;
}

void gameLanguageSelector::updateLanguageDropDown() {
    if (!languageDropDown) return;
    // Old options go first, so repeated calls do not pile up duplicates.
    languageDropDown->clearOptions();
    languageDropDown->addOptions(languageNameList);
}

// Leaves chosenLanguage alone, so a language applied this way is not carried into later scenes.
void gameLanguageSelector::setCurrentLanguageFromEditor() {
    updateLocalizationFile();
}

void gameLanguageSelector::updateComponent() {
    updateLocalizationFile();
}

}  // namespace Velmora
