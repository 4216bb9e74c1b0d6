#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Freezes the game by its time scale, and later puts the scale back.
class PauseManager {
public:
    ~PauseManager();

    void Pause(bool isPause);
    bool IsPause() const;

private:
    float _prevScale = 1;
};

}  // namespace Quillmark
