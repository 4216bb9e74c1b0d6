#include "framework/LocalizationSystem/changingTextLocalizer.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "framework/LocalizationSystem/UIElementsLocalizationManager.h"

namespace Velmora::Localization {

using namespace engine;

void changingTextLocalizer::onStart() {
    if (!label) label = object().getComponent<Label>();
}

void changingTextLocalizer::onLateUpdate() {
    // Late in the frame, so that a text written by a button or a callback in this frame is shown translated in it.
    if (!label || label->text == shown) return;
    key = label->text;
    show();
}

void changingTextLocalizer::updateLanguageOnElement(const std::string& /*currentLanguage*/) {
    if (!label) label = object().getComponent<Label>();
    if (!label) return;
    if (label->text != shown) key = label->text;
    show();
}

void changingTextLocalizer::show() {
    shown = UIElementsLocalizationManager::GetLocalizedValue(key);
    if (label->text != shown) label->setText(shown);
}

}  // namespace Velmora::Localization
