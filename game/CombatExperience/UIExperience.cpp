/*
 * Shows the experience figure, switches the level-up effect by events and hides its whole object
 * during a pause. A level change turns the effect on, and an opened location turns it off.
 */
#include "game/CombatExperience/UIExperience.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "game/CombatExperience/PlayerExperienceBehavior.h"
#include "game/Levels/Gates/ScanViewOpenLocation.h"
#include "game/shooter/Framework/Events/Events.h"

using namespace engine;

namespace Quillmark {

void UIExperience::onStart() {
    _playerExperienceBehavior->PlayerLevelChanged.subscribe(this, [this] { _levelUpUiParticle->setActive(true); });
    _scanViewOpenLocation->LocationOpened.subscribe(this, [this] { _levelUpUiParticle->setActive(false); });
    // The events only tell of later changes, so the state at the start is read once.
    _levelUpUiParticle->setActive(_playerExperienceBehavior->IsLocationOpen());
    Brackwater::Events::GamePaused.Add(this, &UIExperience::onGamePaused);
    Brackwater::Events::GameResumed.Add(this, &UIExperience::onGameResumed);
}

void UIExperience::onGamePaused() {
    if (!object().active()) return;
    // Set only when the pause did the hiding, so that resuming leaves an object hidden before it
    // alone.
    _hiddenByPause = true;
    object().setActive(false);
}

void UIExperience::onGameResumed() {
    if (!std::exchange(_hiddenByPause, false)) return;
    object().setActive(true);
}

void UIExperience::SetCombatExperience(float experience) {
    if (combatExperienceText) combatExperienceText->text = toText(experience);
}

}  // namespace Quillmark
