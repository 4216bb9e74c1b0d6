#pragma once

#include "engine/Scene/Component.h"

namespace engine {
class KeyPress;
}

namespace Fundamentals {

class InputHubController;

/// Shows on an on-screen button the key that its input's keyboard device reads, as the hint of the `KeyPress` beside
/// it, so that the button names the key that the layout or the input configuration binds, and no other. Place it on
/// the input's "Touchscreen" device; the hub is the input's own, above it.
class InputKeyHint : public engine::Component {
protected:
    void onStart() override;
    void onUpdate() override;

private:
    Ref<InputHubController> hub;
    Ref<engine::KeyPress> keyPress;
};

}  // namespace Fundamentals
