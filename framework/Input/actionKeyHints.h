#pragma once

#include "framework/Framework.h"

namespace engine {
class Label;
}

namespace Velmora {

class inputManager;

/// A line of key hints on the HUD, such as "Space jump   C crouch   Shift run". Each hint names the key that the
/// scene's binding table holds for an action, so that the line reads right after the player rebinds a key, and what
/// the action does, in the game language where the menus' table has the word. A hint whose text holds "{key}" names
/// the key there instead, so that a sentence such as a tutorial's "press {key} to jump" reads right too. On the touch
/// controls the hints name the touch buttons where the actions have them.
class actionKeyHints : public engine::Component {
public:
    struct hint {
        std::string actionName;  ///< An action of the binding table; a missing one shows its text alone.
        std::string text;  ///< What the key does: "jump", or a sentence with "{key}" where the key goes.
        bool onNewLine = false;  ///< Starts a line of its own.
    };

    Ref<inputManager> input;  ///< The scene's when unset.
    Ref<engine::Label> label;  ///< The one on this object when unset.
    List<hint> hintList;
    std::string separator = "   ";  ///< Between two hints on one line.

    /// The whole text for the current bindings and language.
    std::string composedText() const;
    /// How a key's name reads in a hint: a side of the keyboard is left out of a modifier ("LeftShift" is "Shift").
    static std::string shownKeyName(const std::string& keyName);
    /// The name of the key that `input` binds to an action, or the caption of its touch button on the touch controls;
    /// empty when the table has no such action.
    static std::string boundKey(const inputManager& input, const std::string& actionName);

protected:
    void onStart() override;
    void onEnable() override;
    void onUpdate() override;

private:
    void showText();
    std::string boundKey(const std::string& actionName) const;
};

/// Writes on a key badge (the `KeyPress` or other key binding on its object) the key that the binding table holds for
/// an action, as `actionKeyHints` names it, so that a button such as the pause menu's Resume names the pause key as it
/// is bound now and in the game language. An action without a key in the table shows no badge.
class actionKeyBadge : public engine::Component {
public:
    std::string actionName;
    Ref<inputManager> input;  ///< The scene's when unset.

protected:
    void onStart() override;
    void onEnable() override;
    void onUpdate() override;

private:
    void showKey();
};

}  // namespace Velmora
