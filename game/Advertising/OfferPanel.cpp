#include "game/Advertising/OfferPanel.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Vehicle/ScanTargetVehicle.h"

using namespace engine;

namespace Quillmark {

void OfferPanel::Construct(Shared<IAnalyticsProvider> analyticsProvider, Shared<AdvertisingModule> advertisingModule) {
    _analyticsProvider = analyticsProvider;
    _advertisingModule = advertisingModule;
}

void OfferPanel::onStart() {
    cancelButton->onClick.subscribe(this, &OfferPanel::OnClickCancelButton);
    applyButton->onClick.subscribe(this, &OfferPanel::OnClickApplyButton);
    Brackwater::Events::PlayerDied.Add(this, &OfferPanel::Close);
    Brackwater::Events::GameFinished.Add(this, &OfferPanel::Close);
    Brackwater::Events::PlayerChangedHP.Add(this, &OfferPanel::OnHealthChanged);
    Brackwater::ScanTargetVehicle::OnInVehicleEvent.subscribe(this, &OfferPanel::OnInVehicle);
}

void OfferPanel::onEnable() {
    if (const Ref<Brackwater::PlayerBehaviour> player = Brackwater::PlayerBehaviour::instance)
        healthWhenAsked = player->GetCurrentHP();
}

void OfferPanel::OnHealthChanged() {
    const Ref<Brackwater::PlayerBehaviour> player = Brackwater::PlayerBehaviour::instance;
    if (!player || !object().isActiveInHierarchy()) return;
    if (player->GetCurrentHP() < healthWhenAsked) return AnswerUnderWayOrClose();
    healthWhenAsked = player->GetCurrentHP();  // First aid taken while it asks.
}

void OfferPanel::onDestroy() {
    Brackwater::ScanTargetVehicle::OnInVehicleEvent.unsubscribe(this);
}

void OfferPanel::OnInVehicle(Ref<VehicleInput>, bool inside) {
    if (inside) Close();
}

void OfferPanel::Close() {
    if (!object().active()) return;
    object().setActive(false);
    TakenAway();
}

void OfferPanel::AnswerUnderWayOrClose() {
    // A key, a finger or a click that went down on an answer while the question was on the screen, and is still on
    // it, was his answer, though the hurt that takes the question away comes before it is let go; one that has slid
    // off it would not have clicked it. Not once he is dead, though: nothing is watched over the death screen.
    const Ref<Brackwater::PlayerBehaviour> player = Brackwater::PlayerBehaviour::instance;
    const bool alive = player && player->IsAlive() && player->GetCurrentHP() > 0;
    for (const Ref<Button> answer : {applyButton, cancelButton})
        if (alive && object().active() && answer->isPressedOnIt()) return answer->click();
    Close();
}

void OfferPanel::OnClickCancelButton() {
    object().setActive(false);
}

}  // namespace Quillmark
