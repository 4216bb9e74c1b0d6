#pragma once

#include "engine/Scene/Component.h"

namespace Fundamentals {

/// Gives the input components of a layout the settings that the scene's input manager holds for the player whose
/// camera placed the layout. It runs once, when the layout starts.
class InputConfigurationController : public engine::Component {
protected:
    void onStart() override;
};

}  // namespace Fundamentals
