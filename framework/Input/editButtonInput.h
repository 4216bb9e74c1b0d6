#pragma once

#include "framework/Framework.h"

namespace engine {
class Label;
}

namespace Velmora {

/// A row of the rebind menu: one action, its name and the key or pad button that it is bound to.
class editButtonInput : public engine::Component {
public:
    Ref<engine::Label> actionNameText;
    Ref<engine::Label> actionKeyText;
    std::string keyboardActionKey;
    std::string gamepadActionKey;
    int multiAxesIndex = 0;
    int axesIndex = 0;
    Ref<SceneObject> editButtonGameObject;  ///< The row's own object.
    bool editButtonInputActive = false;  ///< The row stands for an enabled action.

    /// The key text, "" without a text element.
    std::string keyText() const;
    void setKeyText(const std::string& text);
};

}  // namespace Velmora
