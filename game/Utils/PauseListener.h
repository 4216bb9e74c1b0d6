#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Tells plain services when the application is paused (true) or resumed. It lives for the whole run.
class PauseListener : public engine::Component {
public:
    Event<bool> PauseEvent;

protected:
    void onCreate() override;
    void onApplicationPause(bool paused) override { PauseEvent(paused); }
};

}  // namespace Quillmark
