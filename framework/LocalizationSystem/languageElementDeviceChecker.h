#pragma once

#include "framework/LocalizationSystem/languageElementChecker.h"

namespace Velmora {

class deviceStringAction;

/// Names a device and its action in the game language, from the texts listed here: `textContent` is the name and
/// `extraTextContent` the action.
class languageElementDeviceChecker : public languageElementChecker {
public:
    Ref<deviceStringAction> mainDeviceStringAction;

    using languageElementChecker::updateLanguageOnElement;
    /// Without an entry for the language the device keeps its texts.
    void updateLanguageOnElement(const std::string& currentLanguage) override;
};

}  // namespace Velmora
