#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The scene's choice of language for the framework's texts.
class gameLanguageSelector : public engine::Component {
public:
    std::string currentLanguage = "English";
    List<std::string> languageNameList;
    bool updateElementsOnLanguageChange = false;
    static bool checkLanguageActiveValue;  ///< Texts are localised.

    /// Unless listed.
    void addLanguage(const std::string& languageName);
    /// When listed.
    void removeLanguage(const std::string& languageName);
};

}  // namespace Velmora
