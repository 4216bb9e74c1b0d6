#include "framework/LocalizationSystem/gameLanguageSelector.h"

#include "engine/Core/StateReset.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

bool gameLanguageSelector::checkLanguageActiveValue = false;

namespace {
const engine::StateReset reset([] { gameLanguageSelector::checkLanguageActiveValue = false; });
}

void gameLanguageSelector::addLanguage(const std::string& languageName) {
    if (!languageNameList.contains(languageName)) languageNameList.add(languageName);
}

void gameLanguageSelector::removeLanguage(const std::string& languageName) {
    languageNameList.remove(languageName);
}

}  // namespace Velmora
