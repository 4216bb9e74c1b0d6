#pragma once

#include "framework/LocalizationSystem/languageLocalizationManager.h"

namespace Velmora::Localization {

/// The texts of usable objects: device names, actions, descriptions and interaction messages.
class interactionObjectsLocalizationManager : public localizationDomainManager {
public:
    interactionObjectsLocalizationManager() : localizationDomainManager(table) {}

    /// The translation of the key, or the key itself when localization is off, the table is missing or lacks it.
    static std::string GetLocalizedValue(const std::string& key) { return table.GetLocalizedValue(key); }
    static void updateLocalizationFile() { table.updateLocalizationFile(); }
    static void updateDictionary(const std::string& currentLanguage) { table.updateDictionary(currentLanguage); }

    /// Every character's device prompt shows its device again.
    void updateSystemElements() override;
    /// The domain's table, for the whole run of the program.
    static localizationDomainTable table;
};

}  // namespace Velmora::Localization
