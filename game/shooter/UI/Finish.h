#pragma once

#include "game/shooter/Framework/CanvasElement.h"

namespace engine {
class Label;
}

namespace Brackwater::UI {

/// The screen that follows the player's death. The world goes on behind it, and it says what killed the player.
/// Its buttons wait for `showTime` before they can be used, and a press that was under way as it came (a shot being
/// fired, a held fire button) ends there without a click: a press meant for the fight never chooses for the player.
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
    void OnFinishShowing() override;

private:
    void setButtonsUsable(bool usable);
};

}  // namespace Brackwater::UI
