#pragma once

#include "engine/Scene/Component.h"

namespace engine {
class Animator;
}

namespace Fundamentals {

class InputHubController;

/// Tells the animator on its object whether an input's button is down, by its bool "IsPressed".
class InputButtonAnimator : public engine::Component {
public:
    Ref<InputHubController> hub;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Ref<engine::Animator> animator;
};

}  // namespace Fundamentals
