/*
 * Puts the game language's texts on scene elements: the overload without arguments fetches the
 * current language and passes it to the virtual one, which the two element kinds here override. A
 * device element copies its listed texts into its deviceStringAction, then has the players'
 * prompts re-read it. A UI element settles its key once, looks it up in the UI-elements table or
 * picks a listed text, and writes the result to a Label or, where there is none, to a WorldLabel.
 */
#include "framework/LocalizationSystem/languageElementChecker.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/WorldLabel.h"
#include "framework/Devices/deviceStringAction.h"
#include "framework/LocalizationSystem/UIElementsLocalizationManager.h"
#include "framework/LocalizationSystem/languageCheckerUIElement.h"
#include "framework/LocalizationSystem/languageElementDeviceChecker.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/usingDevicesSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// Capitals of the Latin letters, the accented ones of Latin-1 included, in UTF-8; other text stays as it is.
std::string inCapitals(std::string text) {
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // Bytes below 0x80 never occur inside a longer UTF-8 sequence, so this test cannot hit
        // part of another letter.
        if (byte >= 'a' && byte <= 'z') {
            text[at] = static_cast<char>(byte - ('a' - 'A'));
        } else if (byte == 0xC3 && at + 1 < text.size()) {
            // U+00E0 to U+00FE, less the division sign, are the small letters of U+00C0 to U+00DE.
            const auto next = static_cast<unsigned char>(text[at + 1]);
            // é is C3 A9 and becomes C3 89, which is É. The range stops before ÿ, C3 BF, because
            // its capital U+0178 does not lie 0x20 below it.
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) text[at + 1] = static_cast<char>(next - 0x20);
            ++at;
        }
    }
    return text;
}

}  // namespace

void languageElementChecker::updateLanguageOnElement() {
    updateLanguageOnElement(VLM_Utils::getCurrentLanguage());
}

const UIElementLanguageInfo* languageElementChecker::findLanguageInfo(const std::string& currentLanguage) const {
    for (const UIElementLanguageInfo& info : UIElementLanguageInfoList)
        if (info.language == currentLanguage) return &info;
    return nullptr;
}

void languageElementDeviceChecker::updateLanguageOnElement(const std::string& currentLanguage) {
    const UIElementLanguageInfo* info = findLanguageInfo(currentLanguage);
    if (!info || !mainDeviceStringAction) return;
    mainDeviceStringAction->deviceName = info->textContent;
    mainDeviceStringAction->setDeviceAction(info->extraTextContent);
    // A player whose prompt shows this device reads its new texts now, not when he next comes near it.
    for (const Ref<usingDevicesSystem>& devices : findComponents<usingDevicesSystem>())
        devices->reloadDeviceStringActionOnPlayer(Ref(mainDeviceStringAction->object()));
}

namespace Localization {

// The label found is kept in the field, so the children are searched again only while none has
// been found.
Ref<Label> languageCheckerUIElement::findMainText() {
    if (!mainText) mainText = object().getComponentInChildren<Label>();
    return mainText;
}

Ref<WorldLabel> languageCheckerUIElement::findMainWorldText() {
    if (!mainWorldText) mainWorldText = object().getComponentInChildren<WorldLabel>();
    return mainWorldText;
}

std::string languageCheckerUIElement::shownText() {
    if (const Ref<Label> text = findMainText()) return text->text;
    if (const Ref<WorldLabel> sign = findMainWorldText()) return sign->text;
    return {};
}

void languageCheckerUIElement::show(const std::string& text) {
    if (const Ref<Label> shown = findMainText())
        shown->text = text;
    else if (const Ref<WorldLabel> sign = findMainWorldText())
        sign->text = text;
}

void languageCheckerUIElement::updateLanguageOnElement(const std::string& currentLanguage) {
    if (checkEmptyKey) {
        if (!localizationKeyAssigned) {
            // An element that shows "Resume" gets the key "Resume". This must come before the
            // first show(), because afterwards the label may hold a translation, which would then
            // be taken for the key.
            if (localizationKey.empty()) localizationKey = shownText();
            localizationKeyAssigned = true;
        }
        if (showDebugPrint)
            Log::debug("{} {} {}", localizationKeyAssigned ? "True" : "False", localizationKey, shownText());
    }
    std::string text;
    if (useLanguageLocalizationManager) {
        text = UIElementsLocalizationManager::GetLocalizedValue(localizationKey);
        // A key without a translation comes back as itself, so it is capitalised too.
        if (setFullTextWithCapsEnabled) text = inCapitals(std::move(text));
    } else {
        const UIElementLanguageInfo* info = findLanguageInfo(currentLanguage);
        // Without an entry for the language the element keeps the text it shows.
        if (!info) return;
        text = info->textContent;
    }
    show(text);
    if (showDebugPrint) Log::debug("{} {}", currentLanguage, shownText());
}

}  // namespace Localization

}  // namespace Velmora
