#pragma once

#include "engine/Scene/Application.h"
#include "game/Game.h"

namespace Brackwater {

/// Sets the frame rate that the application aims at.
class DesiredFrameRate : public engine::Component {
public:
    int frameRate = 60;

protected:
    void onCreate() override { engine::Application::setTargetFrameRate(frameRate); }
};

}  // namespace Brackwater
