#pragma once

#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputComponentController.h"

namespace engine {
class Button;
}

namespace Fundamentals {

/// An on-screen button: pressed from the moment a pointer goes down on it until a frame after it comes up, so that
/// even a tap shorter than a frame is seen.
class TouchscreenButtonController : public InputComponentController {
protected:
    void onStart() override;

private:
    void press();
    Routine releaseAfterAFrame();

    Ref<engine::Button> button;
};

}  // namespace Fundamentals
