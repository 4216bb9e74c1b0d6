#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Owns the run state of a location: it turns the hub's requests into pauses, the finish and scene loads.
class GameManager : public engine::Component {
public:
    // Both keep their values across scene loads, until the next manager is created.
    static inline bool IsGamePaused = false;
    static inline bool IsGameFinished = false;  ///< The player is dead. Time runs on.

protected:
    void onCreate() override;

private:
    void PauseGame();
    void ResumeGame();
    void FinishGame();
    void Replay();
    void LoadHomeScene();
    void leaveFor(int buildIndex);
};

}  // namespace Brackwater
