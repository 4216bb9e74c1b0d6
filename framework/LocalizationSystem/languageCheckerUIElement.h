#pragma once

#include "framework/LocalizationSystem/languageElementChecker.h"

namespace engine {
class Label;
}

namespace Velmora::Localization {

/// A UI text in the game language: by its key in the UI-elements table, or from the texts listed here.
class languageCheckerUIElement : public languageElementChecker {
public:
    Ref<engine::Label> mainText;  ///< The first text on this object or its active children when unset.
    bool useLanguageLocalizationManager = true;  ///< Take the text from the UI-elements table, not the list.
    std::string localizationKey;
    bool checkEmptyKey = true;  ///< An empty key becomes the text shown at the first refresh.
    bool setFullTextWithCapsEnabled = false;  ///< Show the table's text in capitals.
    bool showDebugPrint = false;
    bool localizationKeyAssigned = false;  ///< The key is settled, for the element's lifetime.

    using languageElementChecker::updateLanguageOnElement;
    void updateLanguageOnElement(const std::string& currentLanguage) override;

private:
    Ref<engine::Label> findMainText();
};

}  // namespace Velmora::Localization
