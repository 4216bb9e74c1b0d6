#pragma once

#include "game/Game.h"

namespace engine {
class VehicleInput;
}  // namespace engine

namespace Quillmark {

class CoinDialogPanel;
class PlayVFX;

/// A trigger in which the player is offered coins for an advertisement, each time anew.
class CoinRepeat : public engine::Component {
public:
    float bonusCash = 1;
    Ref<PlayVFX> playVFX;  ///< Played when any coin reward is paid.
    /// Said where the offer would stand while the player is on it and it holds its question back for a fight.
    std::string heldText = "Foes nearby: free coins once the fight is over";

    void Construct(Shared<AdvertisingModule> advertisingModule) { _advertisingModule = advertisingModule; }

protected:
    void onStart() override;
    void onTriggerEnter(engine::Collider& visitor) override;
    /// A player who came on in a fight is asked once it is over, without a step off and back on.
    void onTriggerStay(engine::Collider& visitor) override { onTriggerEnter(visitor); }
    void onTriggerExit(engine::Collider& visitor) override;
    void onDestroy() override;

private:
    void PlayEffect();
    void SetBonusCashForCoinsReward();
    /// The player is off the point: on foot, or in a vehicle, which raises no exit.
    void leave();
    /// A blow took the question away unanswered: the player who stays on is asked again once the fight is over.
    void OnQuestionTakenAway();
    void OnInVehicle(Ref<engine::VehicleInput> vehicle, bool inside);

    bool isOnBonus = false;
    Shared<AdvertisingModule> _advertisingModule;
};

}  // namespace Quillmark
