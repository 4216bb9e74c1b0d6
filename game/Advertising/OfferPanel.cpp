#include "game/Advertising/OfferPanel.h"

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/KeyBinding.h"
#include "engine/Ui/PointerEvent.h"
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
    applyButton->admitsPress = [self = Ref<OfferPanel>(this)](const PointerEvent& event) {
        return self && self->AdmitsAnswer(event);
    };
    Brackwater::Events::PlayerDied.Add(this, &OfferPanel::Close);
    Brackwater::Events::GameFinished.Add(this, &OfferPanel::Close);
    Brackwater::Events::PlayerChangedHP.Add(this, &OfferPanel::OnHealthChanged);
    Brackwater::ScanTargetVehicle::OnInVehicleEvent.subscribe(this, &OfferPanel::OnInVehicle);
}

void OfferPanel::onEnable() {
    shownInFrame = Time::frame();
    cursorMoved = answerKeyPressed = false;
    if (const Ref<Brackwater::PlayerBehaviour> player = Brackwater::PlayerBehaviour::instance)
        healthWhenAsked = player->GetCurrentHP();
}

void OfferPanel::onUpdate() {
    if (Time::frame() == shownInFrame) return;
    cursorMoved |= Input::mouseDelta() != Vec2::zero;
    answerKeyPressed |= AnswerKeyPressed();
}

bool OfferPanel::AnswerKeyPressed() const {
    const Ref<KeyPress> binding = applyButton->getComponent<KeyPress>();
    if (!binding) return false;
    for (const Key key : {binding->key, binding->otherKey})
        if (key != Key::None && Input::wasPressed(key)) return true;
    return binding->padButton && Input::wasPressed(*binding->padButton);
}

bool OfferPanel::AdmitsAnswer(const PointerEvent& event) const {
    // In the frame in which it comes up it has not been drawn yet: nothing that goes down then was meant for it.
    if (Time::frame() == shownInFrame) return false;
    // A free cursor that already rests where Watch comes up, say one freed by Alt, points at it by chance: a click of
    // the fire button there is no answer until the player has moved it.
    if (event.pointerId == PointerEvent::mouseId && !Input::isTouchDevice())
        return cursorMoved || Input::mouseDelta() != Vec2::zero;
    if (event.pointerId >= PointerEvent::mouseId) return true;  // A finger that lands on it.
    // The finger of its key: a press that waited from before it came, or a key held through its coming, is none.
    const Ref<KeyPress> binding = applyButton->getComponent<KeyPress>();
    return answerKeyPressed || AnswerKeyPressed() || (binding && binding->padTrigger);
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
