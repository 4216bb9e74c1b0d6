#include "framework/LocalizationSystem/gameLanguageSelector.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

void gameLanguageSelector::addLanguage(const std::string& languageName) {
    if (!languageNameList.contains(languageName)) languageNameList.add(languageName);
}

void gameLanguageSelector::removeLanguage(const std::string& languageName) {
    languageNameList.remove(languageName);
}

}  // namespace Velmora
