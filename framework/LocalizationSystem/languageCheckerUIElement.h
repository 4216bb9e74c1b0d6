#pragma once

#include "framework/LocalizationSystem/languageElementChecker.h"

namespace engine {
class Label;
class WorldLabel;
}  // namespace engine

namespace Velmora::Localization {

/// A UI text in the game language, or the text of a sign that stands in the scene: by its key in the UI-elements
/// table, or from the texts listed here.
class languageCheckerUIElement : public languageElementChecker {
public:
    Ref<engine::Label> mainText;  ///< The first text on this object or its active children when unset.
    /// The sign's text, for an object with no UI text: the first on this object or its active children when unset.
    Ref<engine::WorldLabel> mainWorldText;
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
    Ref<engine::WorldLabel> findMainWorldText();
    /// What the element shows now, as a key for an element that has none.
    std::string shownText();
    void show(const std::string& text);
};

}  // namespace Velmora::Localization
