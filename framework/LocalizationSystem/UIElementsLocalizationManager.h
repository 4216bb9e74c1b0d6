#pragma once

#include "framework/LocalizationSystem/languageLocalizationManager.h"

namespace Velmora::Localization {

/// The texts of the language-aware UI texts (`languageCheckerUIElement`).
class UIElementsLocalizationManager : public localizationDomainManager {
public:
    UIElementsLocalizationManager() : localizationDomainManager(table) {}

    /// The translation of the key, or the key itself when localization is off, the table is missing or lacks it.
    static std::string GetLocalizedValue(const std::string& key) { return table.GetLocalizedValue(key); }
    static void updateLocalizationFile() { table.updateLocalizationFile(); }
    static void updateDictionary(const std::string& currentLanguage) { table.updateDictionary(currentLanguage); }

    /// The info panels shown over the world write their texts again, which are made from this domain's.
    void updateSystemElements() override;
    /// The domain's table, for the whole run of the program.
    static localizationDomainTable table;
};

}  // namespace Velmora::Localization
