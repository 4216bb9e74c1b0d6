#pragma once

#include "engine/Injection/Lifecycle.h"
#include "engine/Services/Advertising.h"
#include "game/Game.h"

namespace Quillmark {

class PauseManager;

enum class RewardType { NotReward, Grenade, Weapon, Coins };

/// Shows an interstitial advertisement after every three minutes of play, at the first moment after them at which the
/// player's hands rest, and rewarded ones on request. The game is frozen while one is on screen, also through a scene
/// load.
class AdvertisingModule : public engine::IInitializable {
public:
    static constexpr float AdTimerInMinutes = 3;
    /// Real seconds without a key, a button, a finger, a stick or the mouse at work before a due interstitial comes.
    static constexpr double StillnessBeforeTimedAd = 1;
    /// The same in construct mode, where a builder taps an arrow or a card every few seconds: a card at his first rest
    /// of a second would take his next tap, while one that waited for him to leave the mode would never come to one
    /// who builds on.
    static constexpr double StillnessWhileBuilding = 5;

    AdvertisingModule(Shared<GrenadeModule> grenadeModule, Shared<PauseManager> pauseManager,
                      Shared<CashCoinsModule> cashCoinsModule);

    Event<> OnWeaponTaken;
    Event<> OnCoinsTaken;

    void Initialize() override;
    void Dispose() { callbacks.clear(); }

    /// The reward is paid when a rewarded advertisement is watched to its end. A rewarded one asked for while another
    /// is on the screen comes after it; an interstitial then is dropped.
    void ShowAd(engine::AdKind type, RewardType rewardType = RewardType::NotReward);
    void SetActionForWeaponReward(std::function<void()> action) { _action = std::move(action); }
    void SetBonusCashForCoinsReward(float count) { _coinsCount = count; }
    void StartAdTimer() { _timerCancellationTokenSource.start(AdvertisingByTime()); }
    void StopAdTimer() { _timerCancellationTokenSource.stop(); }
    /// The game time at which the last advertisement went, or minus infinity.
    float ClosedAt() const { return _closedAt; }

private:
    Routine AdvertisingByTime();
    void GiveReward();
    void OnAdsShowComplete();
    void OnAdsAdFailedToShow();

    Shared<GrenadeModule> _grenadeModule;
    Shared<PauseManager> _pauseManager;
    Shared<CashCoinsModule> _cashCoinsModule;
    engine::ScopedTask _timerCancellationTokenSource;
    Shared<engine::Advertising> _manager;
    RewardType _currentRewardType = RewardType::NotReward;
    std::function<void()> _action;
    float _coinsCount = 0;
    bool _isAdRunning = false;
    float _closedAt = -engine::infinity;
    /// Rewarded advertisements asked for while another was on the screen, the oldest first.
    std::vector<RewardType> _waitingRewards;
    std::vector<engine::Connection> callbacks;
};

}  // namespace Quillmark
