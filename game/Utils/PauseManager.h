#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Freezes the game by its time scale while an advertisement is shown, and later puts the scale back. Whatever sets
/// the game's own scale meanwhile (the pause menu, a replay) goes through `SetScale`, so that it cannot start the game
/// behind the advertisement, and is what the game goes on at once the advertisement has gone.
class PauseManager {
public:
    ~PauseManager();

    /// Holds the game still, or lets it go at the scale that it had or was given while it was held.
    void Pause(bool isPause);
    bool IsPause() const;
    /// Sets the time scale of the game: at once, or, while it is held, once it is let go.
    void SetScale(float scale);

private:
    float _prevScale = 1;
    bool _isHeld = false;
};

}  // namespace Quillmark
