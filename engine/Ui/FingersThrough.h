#pragma once

#include "engine/Scene/Component.h"

namespace engine {

/// Put on a panel that shows over the play without stopping it, such as a hint or an offer beside the crosshair: on a
/// touch device a finger on its body goes through to what lies below, as the pad that turns the view, and only its
/// buttons take a finger. The mouse still meets the whole panel.
class FingersThrough : public Component {
protected:
    void onEnable() override;
};

}  // namespace engine
