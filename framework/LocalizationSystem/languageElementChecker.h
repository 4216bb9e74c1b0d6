#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// An element's own text in one language.
struct UIElementLanguageInfo {
    std::string language;  ///< A language name, as offered by the selector.
    std::string textContent;
    std::string extraTextContent;
};

/// The base of the elements whose text follows the game language; the selector refreshes every one in the scene,
/// inactive ones included, when the language changes.
class languageElementChecker : public engine::Component {
public:
    List<UIElementLanguageInfo> UIElementLanguageInfoList;

    /// For the current game language; for event lists in the scene.
    virtual void updateLanguageOnElement();
    virtual void updateLanguageOnElement(const std::string& /*currentLanguage*/) {}

protected:
    /// The first entry for exactly that language, or null.
    const UIElementLanguageInfo* findLanguageInfo(const std::string& currentLanguage) const;
};

}  // namespace Velmora
