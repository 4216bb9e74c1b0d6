#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Tells the hub when a scene has been loaded, and when the application pauses and resumes. A scene with canvas
/// elements needs exactly one.
class ApplicationManager : public engine::Component {
protected:
    void onCreate() override;
    void onApplicationPause(bool paused) override;
};

}  // namespace Brackwater
