#pragma once

#include "engine/Scene/Component.h"

namespace Fundamentals {

/// Caps the frame rate of the whole program when it is created.
class ApplicationFramerateController : public engine::Component {
public:
    int MaxFPS = 30;  ///< Frames a second.

protected:
    void onCreate() override;
};

}  // namespace Fundamentals
