#include "framework/Input/actionKeyHints.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/KeyBinding.h"
#include "engine/Ui/Label.h"
#include "framework/Input/inputManager.h"
#include "framework/LocalizationSystem/UIElementsLocalizationManager.h"
#include "framework/LocalizationSystem/gameLanguageSelector.h"

namespace Velmora {

using namespace engine;

void actionKeyHints::onStart() {
    if (!input) input = findComponent<inputManager>();
    if (!label) label = object().getComponent<Label>();
    showText();
}

void actionKeyHints::onEnable() {
    if (label) showText();
}

void actionKeyHints::onUpdate() {
    showText();
}

void actionKeyHints::showText() {
    if (!label) return;
    // Rebinding and a change of language may come in any frame; the label is only written when the text changes.
    const std::string text = composedText();
    if (label->text != text) label->setText(text);
}

std::string actionKeyHints::composedText() const {
    constexpr std::string_view keyPlace = "{key}";
    std::string text;
    for (const hint& entry : hintList) {
        if (!text.empty()) text += entry.onNewLine ? std::string("\n") : separator;
        const std::string key = boundKey(entry.actionName);
        std::string words = gameLanguageSelector::isCheckLanguageActive()
                                ? Localization::UIElementsLocalizationManager::GetLocalizedValue(entry.text)
                                : entry.text;
        if (const size_t at = words.find(keyPlace); at != std::string::npos) {
            // An action without a key in the table is named by itself, so that the sentence keeps its sense.
            words.replace(at, keyPlace.size(), key.empty() ? entry.actionName : shownKeyName(key));
        } else if (!key.empty()) {
            text += shownKeyName(key) + " ";
        }
        text += words;
    }
    return text;
}

std::string actionKeyHints::boundKey(const std::string& actionName) const {
    return input ? boundKey(*input, actionName) : std::string();
}

std::string actionKeyHints::boundKey(const inputManager& input, const std::string& actionName) {
    // On the touch controls a hint names the button that does it, where one does.
    if (input.isUsingTouchControls())
        if (std::string caption = input.getTouchButtonCaption(actionName); !caption.empty()) return caption;
    for (const inputManager::multiAxes& group : input.multiAxesList)
        if (const inputManager::Axes* action =
                group.axes.find([&](const inputManager::Axes& candidate) { return candidate.Name == actionName; }))
            return inputManager::keyName(action->key);
    return {};
}

std::string actionKeyHints::shownKeyName(const std::string& keyName) {
    std::string shown = keyName;
    for (const std::string_view side : {"Left", "Right"}) {
        if (!keyName.starts_with(side)) continue;
        const std::string rest = keyName.substr(side.size());
        if (rest == "Shift" || rest == "Control" || rest == "Alt") shown = rest;
    }
    // The brackets are read by their marks, as they are printed on the keys.
    if (keyName == "LeftBracket") shown = "[";
    if (keyName == "RightBracket") shown = "]";
    // The mouse's buttons and the keys with long names read as the key hints on the buttons and the game's HUD name
    // them: "LMB", "Esc", "Enter". Letters, digits and marks keep the name that the table gives them.
    if (const std::optional<Key> key = inputManager::keyFromName(keyName))
        if (std::string chip = shortName(*key); chip.size() > 1 && chip.size() < shown.size()) shown = chip;
    // A key with a name of its own in the game language, such as Space, is shown by that name; letters and digits
    // have none in the table and stay as they are.
    if (gameLanguageSelector::isCheckLanguageActive())
        if (std::string local = Localization::UIElementsLocalizationManager::GetLocalizedValue(shown); !local.empty())
            return local;
    return shown;
}

void actionKeyBadge::onStart() {
    if (!input) input = findComponent<inputManager>();
    showKey();
}

void actionKeyBadge::onEnable() {
    showKey();
}

void actionKeyBadge::onUpdate() {
    showKey();
}

void actionKeyBadge::showKey() {
    const Ref<KeyBinding> badge = object().getComponent<KeyBinding>();
    if (!badge || !input) return;
    const std::string key = actionKeyHints::boundKey(*input, actionName);
    badge->showHint = !key.empty();
    badge->hint = key.empty() ? std::string() : actionKeyHints::shownKeyName(key);
}

}  // namespace Velmora
