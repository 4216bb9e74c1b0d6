#pragma once

#include "game/Game.h"

namespace Quillmark {
class PauseManager;
}

namespace Brackwater {

/// Owns the run state of a location: it turns the hub's requests into pauses, the finish and scene loads.
class GameManager : public engine::Component {
public:
    // Both keep their values across scene loads, until the next manager is created.
    static inline bool IsGamePaused = false;
    static inline bool IsGameFinished = false;  ///< The player is dead. Time runs on.

    void Construct(Shared<Quillmark::PauseManager> pauseManager) { _pauseManager = pauseManager; }

protected:
    void onCreate() override;

private:
    void PauseGame();
    void ResumeGame();
    void FinishGame();
    void Replay();
    void LoadHomeScene();
    void leaveFor(int buildIndex);

    /// Sets the time scale, which an advertisement on the screen keeps at 0 until it has gone.
    Shared<Quillmark::PauseManager> _pauseManager;
};

}  // namespace Brackwater
