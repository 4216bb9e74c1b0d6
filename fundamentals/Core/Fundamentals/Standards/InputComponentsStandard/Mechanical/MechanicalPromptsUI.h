#pragma once

#include "engine/Scene/Component.h"

namespace engine {
class Label;
}

namespace Fundamentals {

class InputPostprocessController;

/// Prints which keys and mouse names drive each input of the layout above it, one line an input, such as
/// "Movement = A/D/S/W", whenever the player turns to the keyboard and mouse or to a pad.
class MechanicalPromptsUI : public engine::Component {
public:
    /// Rebuilds the text from the devices of these names below each input.
    void UpdatePrompts(const List<std::string>& filters);

protected:
    void onCreate() override;

private:
    List<Ref<InputPostprocessController>> postprocessors;
    Ref<engine::Label> label;
};

}  // namespace Fundamentals
