/*
 * Shows the discovered count against the catalogue's total, first from the player's record and
 * then from the count that each `GravityGun` discovery event carries.
 */
#include "game/ConstructObjects/UICreatePrefabCount.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "game/ConstructObjects/ConstructPrefabDeck.h"
#include "game/ConstructObjects/GravityGun.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"

using namespace engine;

namespace Quillmark {

void UICreatePrefabCount::onStart() {
    GravityGun::OnOpenCreatePrefabStaticEvent.subscribe(
        this, [this](Ref<SceneObject>, int, int count) { SetText(toText(count)); });

    // Only a first visit resets the record, and with it this text.
    if (const Ref<PlayerSystem> playerSystem = WorldSystem::currentPlayerSystem())
        SetText(toText(playerSystem->PlayerData().openIDCreatePrefabs.count()));
}

// The total is asked for on every change, so "3" becomes "3/12", or "3/" while there is no world.
void UICreatePrefabCount::SetText(const std::string& text) {
    countText->text = text + "/" + GetCount();
}

std::string UICreatePrefabCount::GetCount() {
    return WorldSystem::Instance() ? toText(WorldSystem::Instance()->constructPrefabDeck->MaxConstruct()) : "";
}

}  // namespace Quillmark
