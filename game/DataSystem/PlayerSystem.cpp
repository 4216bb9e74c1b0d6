/*
 * Keeps the player's record and passes its values on to the experience display, the discovery
 * count and the player's transform. SetStartPosition has to run before Clear, which rebuilds the
 * start transform from the captured values. Load replaces the whole record from a file, or falls
 * back to Clear when there is none to be read.
 */
#include "game/DataSystem/PlayerSystem.h"

#include "engine/Scene/Scene.h"
#include "game/CombatExperience/PlayerExperienceBehavior.h"
#include "game/ConstructObjects/ConstructPrefabDeck.h"
#include "game/ConstructObjects/UICreatePrefabCount.h"
#include "game/DataSystem/ResourcesDataUtil.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/Modules/WorldSystemModule.h"

using namespace engine;

namespace Quillmark {

void PlayerSystem::SetStartPosition() {
    // Taken from this component's own transform, not from playerTransform.
    startPosInWorld = transform().position();
    startRotInWorld = transform().rotation();
    startScaleInWorld = transform().localScale();
}

void PlayerSystem::Clear() {
    playerExperienceBehavior->SetIndexLevel(0);
    playerExperienceBehavior->SetIsLocationOpen(false);
    playerData.availableLevel = 0;
    playerExperienceBehavior->SetExperience(playerExperienceBehavior->setting->startValue.Experience);
    fillBuildCounts();

    // Must be set before ClearPosition below, which moves the player to this transform.
    playerData.dataStartTransformPlayer = {startPosInWorld, startRotInWorld, startScaleInWorld};
    playerData.isStarted = false;
    playerData.openIDCreatePrefabs.clear();
    playerData.openNameLocation.clear();
    ClearPosition();
    showDiscoveries();
}

void PlayerSystem::ClearPosition() {
    playerData.dataStartTransformPlayer.Load(playerTransform);
}

void PlayerSystem::Load() {
    const auto stored = ResourcesDataUtil::LoadData<Quillmark::PlayerData>(fileName);
    if (!stored) {
        Clear();
        return Log::debug("No data PlayerSystem");
    }
    playerData = *stored;
    // Copying the record is not enough: the experience behaviour holds its own level, experience
    // and gate flag, so each is handed over.
    playerExperienceBehavior->SetIndexLevel(playerData.experienceLevel);
    playerExperienceBehavior->SetExperience(playerData.experience);
    playerExperienceBehavior->SetIsLocationOpen(playerData.IsLocationOpen);
    showDiscoveries();
}

void PlayerSystem::LoadStartTransformPlayer() {
    if (playerTransform && isLoadPosPlayer) playerData.dataTransformPlayer = playerData.dataStartTransformPlayer;
}

void PlayerSystem::fillBuildCounts() {
    const Ref<WorldSystem> world = WorldSystem::Instance();
    // Both onStart and Clear come here, so counts that already exist are left alone and a reset
    // does not add to them.
    if (!world || !_worldSystemModule->MaxConstructs().empty()) return;
    // One call for each group of the deck: four groups make four calls, and an empty deck makes
    // none.
    for (int group = 0; group < world->constructPrefabDeck->GroupPrefabsCount(); ++group)
        _worldSystemModule->SetMaxConstruct(0);
}

void PlayerSystem::showDiscoveries() {
    uICreatePrefabCount->SetText(toText(playerData.openIDCreatePrefabs.count()));
}

}  // namespace Quillmark
