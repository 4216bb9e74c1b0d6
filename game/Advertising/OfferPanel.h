#pragma once

#include "game/Game.h"

namespace engine {
class VehicleInput;
struct PointerEvent;
}  // namespace engine

namespace Quillmark {

/// A dialog that offers something for watching an advertisement. Whoever opens it adds a listener of its own to
/// `ApplyButton`, which says what the reward is to be. While it is shown the cursor is free and the mouse does not
/// look, so the first loss of health takes it away unanswered, and the player can turn to whoever hurt him. It comes up
/// unasked under hands that are busy with the game, so only a press that he began for it takes the offer: one of a
/// key that goes down once it is up, a finger that lands on it then, or a click of a cursor that he has moved since;
/// not a key or a button held or pressed from before, nor a click of a cursor that merely rests where it came up.
class OfferPanel : public engine::Component {
public:
    Ref<engine::Button> applyButton;
    Ref<engine::Button> cancelButton;
    Ref<engine::Label> dialogText;
    /// Raised when it is taken away unanswered: whoever asked asks again once the fight, the death or the ride is over,
    /// if the player is still there.
    Event<> TakenAway;

    void Construct(Shared<IAnalyticsProvider> analyticsProvider, Shared<AdvertisingModule> advertisingModule);
    Ref<engine::Button> ApplyButton() const { return applyButton; }
    /// Takes the offer away unanswered: the player has died or been hurt, or has got into a vehicle and so is off the
    /// spot.
    void Close();
    /// Takes it away for a hurt or a fight that has come as it asks: a press under way on one of its buttons clicks
    /// it.
    void AnswerUnderWayOrClose();

protected:
    void onStart() override;
    void onEnable() override;
    void onUpdate() override;
    void onDestroy() override;
    virtual void OnClickApplyButton() = 0;
    void OnClickCancelButton();

    Shared<IAnalyticsProvider> _analyticsProvider;
    Shared<AdvertisingModule> _advertisingModule;

private:
    void OnInVehicle(Ref<engine::VehicleInput> vehicle, bool inside);
    void OnHealthChanged();

    /// Whether a press on its Watch button is the player's answer to it.
    bool AdmitsAnswer(const engine::PointerEvent& event) const;
    /// Whether a key that works its Watch button goes down in this frame.
    bool AnswerKeyPressed() const;

    float healthWhenAsked = 0;
    int shownInFrame = -1;
    bool cursorMoved = false;  ///< Since it came up.
    bool answerKeyPressed = false;  ///< Since it came up.
};

}  // namespace Quillmark
