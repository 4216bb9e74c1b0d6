#pragma once

#include "game/Game.h"

namespace Quillmark {

class PlayerExperienceBehavior;
class ScanViewOpenLocation;

/// The experience bar of the HUD, with an effect that shows while a gate can be opened. Like the health bar beside it,
/// it makes way for the pause menu.
class UIExperience : public engine::Component {
public:
    Ref<engine::Label> combatExperienceText;  ///< Optional: the exact experience.
    Ref<ProgressBar> experienceProgressBar;

    void SetCombatExperience(float experience);
    Ref<ProgressBar> ExperienceProgressBar() const { return experienceProgressBar; }

protected:
    void onStart() override;

private:
    void onGamePaused();
    void onGameResumed();

    Ref<SceneObject> _levelUpUiParticle;
    Ref<PlayerExperienceBehavior> _playerExperienceBehavior;
    Ref<ScanViewOpenLocation> _scanViewOpenLocation;
    bool _hiddenByPause = false;
};

}  // namespace Quillmark
