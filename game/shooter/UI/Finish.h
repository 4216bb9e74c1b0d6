#pragma once

#include "game/shooter/Framework/CanvasElement.h"

namespace engine {
class Label;
}

namespace Brackwater::UI {

/// The screen that follows the player's death. The world goes on behind it, and it says what killed the player.
/// A press that was under way as it came (a shot being fired, a held fire button) ends there without a click, so that a
/// press meant for the fight never chooses for the player; a tap that comes after it is drawn works its buttons at
/// once.
class Finish : public CanvasElement {
public:
    Ref<engine::Label> causeText;  ///< Gets "Killed by ...", or nothing when no harm was named.

    void Subscribe() override {
        showOn(Events::GameFinished);
        hideOn(Events::GameLoadHomeScene, Events::GameReplay);
    }

    void OnReplay() { Events::GameReplayRequested.Call(); }
    void OnLoadHome() { Events::GameLoadHomeSceneRequested.Call(); }

protected:
    void OnStartShowing() override;
};

}  // namespace Brackwater::UI
