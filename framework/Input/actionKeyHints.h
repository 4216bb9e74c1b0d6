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

protected:
    void onStart() override;
    void onEnable() override;
    void onUpdate() override;

private:
    void showText();
    std::string boundKey(const std::string& actionName) const;
};

}  // namespace Velmora
