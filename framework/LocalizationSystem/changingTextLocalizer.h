#pragma once

#include "framework/LocalizationSystem/languageElementChecker.h"

namespace engine {
class Label;
}

namespace Velmora::Localization {

/// A UI text that the scene rewrites as things happen, such as the line that tells a visitor what to try: whatever
/// text it is given, by a callback, a button or the touch controls, shows in the game language, looked up as a key
/// of the UI-elements table. A text the table lacks shows as it was written.
class changingTextLocalizer : public languageElementChecker {
public:
    Ref<engine::Label> label;  ///< The one on this object when unset.

    /// The text that the scene last wrote, which is the key of what is shown.
    const std::string& currentKey() const { return key; }

    using languageElementChecker::updateLanguageOnElement;
    void updateLanguageOnElement(const std::string& currentLanguage) override;

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    void show();

    std::string key;
    std::string shown;  ///< What this wrote last: any other text on the label is a new key.
};

}  // namespace Velmora::Localization
