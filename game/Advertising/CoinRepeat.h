#pragma once

#include "game/Game.h"

namespace Quillmark {

class CoinDialogPanel;
class PlayVFX;

/// A trigger in which the player is offered coins for an advertisement, each time anew.
class CoinRepeat : public engine::Component {
public:
    float bonusCash = 1;
    Ref<PlayVFX> playVFX;  ///< Played when any coin reward is paid.

    void Construct(Shared<AdvertisingModule> advertisingModule) { _advertisingModule = advertisingModule; }

protected:
    void onStart() override;
    void onTriggerEnter(engine::Collider& visitor) override;
    void onTriggerExit(engine::Collider& visitor) override;

private:
    void PlayEffect();
    void SetBonusCashForCoinsReward();

    bool isOnBonus = false;
    Shared<AdvertisingModule> _advertisingModule;
};

}  // namespace Quillmark
