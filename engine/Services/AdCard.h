#pragma once

#include "engine/Scene/Component.h"
#include "engine/Services/Advertising.h"

namespace engine {

class Label;
class Picture;

/// A poster for a drink that does not exist, over the whole screen, until its countdown ends or it is skipped. Presses
/// that were under way below it let go as it comes, without a click, and keys pressed while it is shown reach nothing
/// below it, also once it has gone; but with one that comes unasked, the keys, taps, drags and turns of the mouse of
/// the moment before it can be seen count for the game.
class AdCard : public Component {
public:
    static constexpr float interstitialSeconds = 4;
    static constexpr float rewardedSeconds = 6;

    Event<> ticked;  ///< In every frame in which it is shown.
    Event<bool> ended;  ///< Whether it was watched to its end.

    /// It outlives scene loads. The posters take turns by `number`.
    static AdCard& open(AdKind kind, int number);

    void skip() { end(false); }

protected:
    void onUpdate() override;

private:
    void addCountdown(AdKind kind);
    void addSkipButton(AdKind kind);
    void showTime(float elapsed);
    void end(bool watched);

    float duration = 0;
    float openedAt = 0;  ///< Real time.
    bool holdsOver = false;  ///< It came unasked; see `KeyBinding::holdOverUnseen`.
    Ref<Transform> rays;
    Ref<Transform> can;
    Ref<Picture> dial;
    Ref<Label> secondsLeft;
};

}  // namespace engine
