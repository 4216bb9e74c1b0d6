#include "game/CombatExperience/UIExperience.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "game/CombatExperience/PlayerExperienceBehavior.h"
#include "game/Levels/Gates/ScanViewOpenLocation.h"

using namespace engine;

namespace Quillmark {

void UIExperience::onStart() {
    _playerExperienceBehavior->PlayerLevelChanged.subscribe(this, [this] { _levelUpUiParticle->setActive(true); });
    _scanViewOpenLocation->LocationOpened.subscribe(this, [this] { _levelUpUiParticle->setActive(false); });
    _levelUpUiParticle->setActive(_playerExperienceBehavior->IsLocationOpen());
}

void UIExperience::SetCombatExperience(float experience) {
    if (combatExperienceText) combatExperienceText->text = toText(experience);
}

}  // namespace Quillmark
