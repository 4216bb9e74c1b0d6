#include "game/Advertising/CoinRepeat.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "game/Advertising/AdvertisingModule.h"
#include "game/Advertising/CoinDialogPanel.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/UI/HeldQuestionLine.h"
#include "game/Utils/PlayVFX.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Vehicle/ScanTargetVehicle.h"

using namespace engine;

namespace Quillmark {

namespace {

Ref<CoinDialogPanel> offerPanel() {
    const Ref<PlayerSystem> playerSystem = WorldSystem::currentPlayerSystem();
    return playerSystem ? playerSystem->CoinDialogPanel() : nullptr;
}

}  // namespace

void CoinRepeat::onStart() {
    _advertisingModule->OnCoinsTaken.subscribe(this, &CoinRepeat::PlayEffect);
    Brackwater::ScanTargetVehicle::OnInVehicleEvent.subscribe(this, &CoinRepeat::OnInVehicle);
}

void CoinRepeat::onDestroy() {
    Brackwater::ScanTargetVehicle::OnInVehicleEvent.unsubscribe(this);
}

void CoinRepeat::OnInVehicle(Ref<VehicleInput>, bool inside) {
    if (!inside) return;
    HeldQuestionLine::Release(*this);
    if (isOnBonus) leave();
}

void CoinRepeat::onTriggerEnter(Collider& visitor) {
    const Ref<CoinDialogPanel> panel = offerPanel();
    const Ref<PlayerBehaviour> player = visitor.getComponent<PlayerBehaviour>();
    if (!panel || !player) return;
    // As at a stand, a fight that comes while it asks takes the question away, and it asks again once it is over.
    if (isOnBonus) {
        if (panel->object().active() && player->IsAlive() && (player->IsInDanger() || player->IsChargedAt()))
            panel->AnswerUnderWayOrClose();
        return;
    }
    // A question in a fight would be taken away by the next blow, also one that a foe running at him from afar is on
    // its way to strike, or by a foe that comes near before he has answered: it waits on the point for the fight to
    // end, and says so meanwhile.
    if (player->IsAlive() && !player->MayBeAsked()) return HeldQuestionLine::Hold(*this, heldText);
    HeldQuestionLine::Release(*this);
    if (!player->IsAlive()) return;

    panel->object().setActive(true);
    panel->SetText(toText(bonusCash));
    panel->ApplyButton()->onClick.subscribe(this, &CoinRepeat::SetBonusCashForCoinsReward);
    panel->TakenAway.subscribe(this, &CoinRepeat::OnQuestionTakenAway);
    isOnBonus = true;
}

void CoinRepeat::OnQuestionTakenAway() {
    isOnBonus = false;
    if (const Ref<CoinDialogPanel> panel = offerPanel()) {
        panel->ApplyButton()->onClick.unsubscribe(this);
        panel->TakenAway.unsubscribe(this);
    }
}

void CoinRepeat::onTriggerExit(Collider& visitor) {
    if (visitor.getComponent<PlayerBehaviour>()) leave();
}

void CoinRepeat::leave() {
    isOnBonus = false;
    HeldQuestionLine::Release(*this);
    if (const Ref<CoinDialogPanel> panel = offerPanel()) {
        panel->ApplyButton()->onClick.unsubscribe(this);
        panel->TakenAway.unsubscribe(this);
        panel->object().setActive(false);
    }
}

void CoinRepeat::PlayEffect() {
    playVFX->Play();
}

void CoinRepeat::SetBonusCashForCoinsReward() {
    _advertisingModule->SetBonusCashForCoinsReward(bonusCash);
}

}  // namespace Quillmark
