#pragma once

#include "game/shooter/Framework/CanvasElement.h"

namespace Brackwater::UI {

/// The screen that follows the player's death.
class Finish : public CanvasElement {
public:
    void Subscribe() override {
        showOn(Events::GameFinished);
        hideOn(Events::GameLoadHomeScene, Events::GameReplay);
    }

    void OnReplay() { Events::GameReplayRequested.Call(); }
    void OnLoadHome() { Events::GameLoadHomeSceneRequested.Call(); }
};

}  // namespace Brackwater::UI
