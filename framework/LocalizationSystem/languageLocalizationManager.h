#pragma once

#include <optional>

#include "framework/Framework.h"
#include "framework/LocalizationSystem/localizationFileLoader.h"

namespace Velmora::Localization {

/// What one localization domain holds for the whole run of the program: the table of the current language and the
/// settings of the manager created last.
struct localizationDomainTable {
    std::optional<localizationFileLoader::Dictionary> currentLocalization;  ///< Absent when no column has the language.
    bool localizationInitialized = false;  ///< Loaded since a manager of the domain was last created.
    std::optional<localizationFileLoader> newLocalizationFileLoader;
    bool languageLocated = false;
    std::string fileNameValue;
    std::string fileFormatValue;
    std::string currentFilePathValue;
    bool localizationEnabledValue = false;
    bool useResourcesPathValue = false;
    bool languageFileNotFound = false;  ///< Sticky until the next manager of the domain is created.

    /// The text of `key` in the current language, or `key`; loads the file on first use.
    std::string GetLocalizedValue(const std::string& key);
    /// Loads the file again and rebuilds the table for the current game language.
    void updateLocalizationFile();
    void updateDictionary(const std::string& currentLanguage);
    /// The resource name, or folder, name and extension.
    std::string filePath() const;
};

/// The base of a localization domain's manager. Place the domain's manager in the scene with its file's name; every
/// text of the domain is then looked up in that file, in the game's language.
class languageLocalizationManager : public engine::Component {
public:
    std::string currentLanguageToEdit = "English";  ///< Only the scene-setup operations use it.
    std::string filePath = "Assets/Velmora/Scripts/Editor/Resources/";  ///< The folder while scenes are set up.
    std::string filePathBuild = "./Localization/";  ///< The folder in the played game, in the content folder.
    std::string fileFormat = ".csv";
    std::string fileName;  ///< Without the extension.
    bool useLocalFilePath = false;  ///< While scenes are set up, read from `filePathBuild` too.
    bool useResourcesPath = false;  ///< Read the packed text resource named `fileName` instead of the file.
    bool localizationEnabled = true;
    bool showDebugPrint = false;
    bool useEventsOnLanguageChange = false;
    CallbackList<> eventOnLanguageChange;  ///< Fired after a reload for a new language.

    virtual void updateFileName() {}
    /// The reload when the game language changes.
    virtual void updateLocalizationFileExternally() {}
    virtual void checkEventsOnLanguageChange();
    virtual const localizationFileLoader::Dictionary* getDictionaryForEditor() { return nullptr; }
    virtual void updateLocalizationFileFromEditor() {}
    virtual std::string GetLocalizedValueFromEditor(const std::string& /*key*/) { return ""; }
    virtual void addKey(const std::string& /*newKey*/) {}
    virtual void removeKey(const std::string& /*keyToRemove*/) {}
    virtual void addLanguage(const std::string& /*newLanguage*/) {}
    virtual void addLanguageListToNewLocalizationFile() {}

    /// `useResourcesPath`, or always on a touch platform.
    bool isUseResourcesPathActive() const;
    /// `filePathBuild`, but `filePath` while scenes are set up without `useLocalFilePath`.
    std::string getCurrentFilePath() const;
    /// With resources, whether the resource exists, or failing that the file; otherwise whether the file exists.
    static bool languageFileExists(const std::string& newFilePath, bool useResourcesPathValue,
                                   const std::string& fileNameValue);
};

/// The one implementation of the six domains; each domain class hands it its own table.
class localizationDomainManager : public languageLocalizationManager {
public:
    /// Copies this manager's settings into the domain's table.
    void checkFilePathValues();
    /// Re-shows what the domain's texts appear in, after a reload.
    virtual void updateSystemElements() {}

    void updateFileName() override;
    void updateLocalizationFileExternally() override;
    const localizationFileLoader::Dictionary* getDictionaryForEditor() override;
    void updateLocalizationFileFromEditor() override;
    std::string GetLocalizedValueFromEditor(const std::string& key) override;
    void addKey(const std::string& newKey) override;
    void removeKey(const std::string& keyToRemove) override;
    void addLanguage(const std::string& newLanguage) override;
    void addLanguageListToNewLocalizationFile() override;
    /// The scene-setup refresh: re-reads the file for `currentLanguageToEdit`.
    void updateComponent();

protected:
    explicit localizationDomainManager(localizationDomainTable& table) : domain(&table) {}
    void onCreate() override;

private:
    std::string ownFilePath() const;
    void reloadForEditing();

    localizationDomainTable* domain;
};

}  // namespace Velmora::Localization
