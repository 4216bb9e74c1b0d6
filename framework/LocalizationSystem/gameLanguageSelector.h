#pragma once

#include "framework/EventSystem/eventParameters.h"
#include "framework/Framework.h"

namespace engine {
class Dropdown;
}

namespace Velmora {

/// The scene's game language, the languages offered to the player, and whether the framework translates at all.
/// Changing the language reloads every localization table and re-applies the texts of the language-aware elements.
class gameLanguageSelector : public engine::Component {
public:
    bool languageSelectionEnabled = true;  ///< `setGameLanguage` acts only while set.
    List<std::string> languageNameList;  ///< The languages offered, as titled in the localization files.
    std::string currentLanguage = "English";
    bool updateElementsOnLanguageChange = true;  ///< Re-apply the elements' texts after a change.
    bool checkLanguageActive = true;  ///< Given to `checkLanguageActiveValue` when the selector is created.
    bool showDebugPrint = false;

    // The device's language, looked at once shortly after the start.
    bool checkSystemLanguageOnStart = false;
    eventParameters::eventToCallWithString eventOnLanguageCheckAtStart;  ///< With the system language's name.
    bool updateUIDropDownOnLanguageOnStart = false;  ///< The check also chooses the device's language below.
    Ref<engine::Dropdown> languageDropDown;  ///< The chooser shown to the player. Optional.
    bool languageUpdatedBySettings = false;  ///< A language was chosen; the start check then does nothing.

    /// Whether the framework's texts are translated. It follows the selector created last and outlives scenes.
    static bool checkLanguageActiveValue;
    /// The language that the player last chose, in this or an earlier scene: a selector created later starts in it,
    /// so that a choice on the front page holds in the level. Empty until a choice.
    static std::string chosenLanguage;

    /// Only while selection is enabled, and not to an empty name: switches and reloads.
    void setGameLanguage(const std::string& languageSelected);
    /// Reloads every localization table and refreshes the texts for the current language.
    void updateLocalizationFile();

    /// Unless listed.
    void addLanguage(const std::string& newName);
    /// The first occurrence, when listed.
    void removeLanguage(const std::string& newName);
    void setNewLanguageList(const List<std::string>& newNameList);
    const List<std::string>& getCurrentLanguageList() const { return languageNameList; }
    /// The drop-down offers the listed languages, in their order.
    void updateLanguageDropDown();
    /// Plain write and read, with no reload.
    void setCurrentLanguage(const std::string& newLanguage) { currentLanguage = newLanguage; }
    const std::string& getCurrentLanguage() const { return currentLanguage; }
    static bool isCheckLanguageActive() { return checkLanguageActiveValue; }
    /// Scene setup: the language shown while editing is applied as if chosen.
    void setCurrentLanguageFromEditor();
    void updateComponent();

    /// The device's language by its English name ("Spanish"), "Unknown" when it cannot be told.
    static std::string getSystemLanguageName();

protected:
    void onCreate() override;
    void onStart() override;

private:
    static constexpr float systemLanguageCheckDelay = 0.4f;  ///< Game seconds after the start.
    Routine checkSystemLanguage();
    Routine applyChosenLanguage();
};

}  // namespace Velmora
