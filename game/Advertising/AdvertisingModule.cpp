#include "game/Advertising/AdvertisingModule.h"

#include <stdexcept>

#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"
#include "game/Advertising/OfferPanel.h"
#include "game/ConstructObjects/ManagerSystem.h"
#include "game/Levels/Gates/OpenLocationDialogPanel.h"
#include "game/Levels/Gates/ScanViewOpenLocation.h"
#include "game/Modules/CashCoinsModule.h"
#include "game/UI/HeldQuestionLine.h"
#include "game/Utils/PauseManager.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Grenade/AbstractGrenade.h"
#include "game/shooter/Grenade/GrenadeModule.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Vehicle/ScanTargetVehicle.h"
#include "game/shooter/World/InfoReader.h"

using namespace engine;

namespace Quillmark {

namespace {

/// Game seconds between two looks at whether the hands rest, once a timed advertisement is due.
constexpr float stillnessCheckInterval = 0.05f;
/// Game seconds after a loss of health for which a foe at range that still hunts the player holds a timed one back.
constexpr float quietAfterHurtFromAfar = 12;
/// Game seconds after the player opens a gate for which a timed one waits: the foes of the new part are on their way.
constexpr float quietAfterGateOpens = 30;
/// Game seconds after the greeting is read before a timed card may come: a card that fell due while he lay dead would
/// otherwise come the moment "Try again" and its greeting let him go, before his first step of the new try.
constexpr float quietAfterGreeting = 20;

/// In a fight, or with a foe close by that fights someone else and turns on him next: he would come back to it from
/// the card with his health gone. As for the questions of stands and offer points, one beyond the bars of a locked
/// gate, which cannot get at him, holds nothing back.
bool isPlayerInDanger() {
    const Ref<Brackwater::PlayerBehaviour> player = Brackwater::PlayerBehaviour::GetInstance();
    if (!player) return false;
    if (player->isActiveAndEnabled()) return player->IsInDanger();
    // In a car he is put away, riding along in it: the foes at its doors claw at the car, and at him once it goes.
    const Ref<Brackwater::ScanTargetVehicle> rides = findComponent<Brackwater::ScanTargetVehicle>(Inactive::Include);
    return rides && rides->InVehicle() && player->IsFoeNear();
}

/// A gunman far off that has lately hurt the player, and still has him as its target, shoots on: he would come back
/// from the card to its next shot. One that walks up from afar is met by the nearer checks. A friend is no gunman of
/// his, even with him as its target: a townsman that he shot by mistake prays at him for good.
bool isPlayerHuntedFromAfar() {
    const Ref<Brackwater::PlayerBehaviour> player = Brackwater::PlayerBehaviour::GetInstance();
    if (!player || !player->IsAlive() || !player->CombatUnitMy) return false;
    if (Time::now() - player->HurtAt() >= quietAfterHurtFromAfar) return false;
    const Vec3 here = player->transform().position();
    const auto hunts = [&](const Ref<Brackwater::ZombieBehaviour>& foe) {
        const Ref<Brackwater::CombatUnit> unit = foe->CombatUnitMy();
        return foe->isActiveAndEnabled() && foe->IsActive() && unit && !unit->IsDeath() &&
               unit->IsEnemy(player->CombatUnitMy) && foe->CombatUnit() == player->CombatUnitMy &&
               distance(foe->transform().position(), here) <= foe->DistanceLostTarget();
    };
    return std::ranges::any_of(findComponents<Brackwater::ZombieBehaviour>(), hunts);
}

/// He has just opened a gate, and walks into the part behind it, whose foes come at him.
bool isGateJustOpened() {
    const Ref<ScanViewOpenLocation> scanner = findComponent<ScanViewOpenLocation>();
    return scanner && Time::now() - scanner->OpenedAt() < quietAfterGateOpens;
}

/// In construct mode the player places and flies, with rests between his taps on the arrows and the cards.
bool isBuilding() {
    const Ref<ManagerSystem> manager = findComponent<ManagerSystem>();
    return manager && manager->Type() == ManagerSystem::ManagerType::Construct;
}

/// A stand's, an offer point's or a gate's question is on the screen: the card would come over it and take the key
/// that answers it. So is one that is held back for a fight: it comes the moment the fight is over, which is the
/// moment at which the card would come in its place. A gate's hint asks nothing, and stays for as long as the player
/// looks at the gate; so does the line of a gate looked at from too far off to ask.
bool isQuestionOpen() {
    if (findComponent<OfferPanel>() || HeldQuestionLine::IsHolding()) return true;
    const Ref<OpenLocationDialogPanel> gate = findComponent<OpenLocationDialogPanel>();
    return gate && gate->IsAsking();
}

/// A grenade is in a hand, in the air or bursting: the card would hide where it lands and what it does.
bool isGrenadeLive() {
    return static_cast<bool>(findComponent<Brackwater::AbstractGrenade>());
}

/// Dead, the player reads the death screen: what killed him, and "Try again".
bool isPlayerDead() {
    const Ref<Brackwater::PlayerBehaviour> player = Brackwater::PlayerBehaviour::GetInstance();
    return player && !player->IsAlive();
}

/// The greeting of a visit is on the screen, or its next page is about to be: the card would come over it, and take
/// the taps that were meant for its button and for what lies around it.
bool isGreetingOpen() {
    return Brackwater::InfoReader::isUnderWay();
}

/// The greeting has just let him go into the visit.
bool isVisitJustBegun() {
    const float since = Time::now() - Brackwater::InfoReader::finishedAt();
    return since >= 0 && since < quietAfterGreeting;
}

}  // namespace

AdvertisingModule::AdvertisingModule(Shared<GrenadeModule> grenadeModule, Shared<PauseManager> pauseManager,
                                     Shared<CashCoinsModule> cashCoinsModule)
    : _grenadeModule(grenadeModule), _pauseManager(pauseManager), _cashCoinsModule(cashCoinsModule) {}

void AdvertisingModule::Initialize() {
    _manager = Advertising::create();
    callbacks.push_back(_manager->rewardEarned.connect([this] { GiveReward(); }));
    callbacks.push_back(_manager->closed.connect([this] { OnAdsShowComplete(); }));
    callbacks.push_back(_manager->failed.connect([this] { OnAdsAdFailedToShow(); }));
    StartAdTimer();
}

Routine AdvertisingModule::AdvertisingByTime() {
    co_await seconds(AdTimerInMinutes * 60);
    // One that comes unasked would take a step, a turn or a burst that is under way, and freeze the game on it. It
    // waits, on the game's clock, for the hands to rest, longer in construct mode, for a fight to end, for a question
    // to be answered and for a grenade to burst, for a gunman that hunts him from afar to lose him, and for the foes
    // behind a gate that he has just opened to come. Nor does it come over the death screen, nor over the greeting that
    // "Try again" brings back with the visit, nor in the first seconds after it.
    const auto stillnessWanted = [] { return isBuilding() ? StillnessWhileBuilding : StillnessBeforeTimedAd; };
    while (Input::secondsStill() < stillnessWanted() || isPlayerInDanger() || isPlayerHuntedFromAfar() ||
           isGateJustOpened() || isQuestionOpen() || isGrenadeLive() || isPlayerDead() || isGreetingOpen() ||
           isVisitJustBegun())
        co_await seconds(stillnessCheckInterval);
    if (!_isAdRunning) ShowAd(AdKind::Interstitial);
    StartAdTimer();
}

void AdvertisingModule::ShowAd(AdKind type, RewardType rewardType) {
    // Asked for under the card of another, the reward would be refused and lost, or would take the place of the one
    // that is being watched.
    if (_isAdRunning) {
        if (type == AdKind::Rewarded) _waitingRewards.push_back(rewardType);
        return;
    }
    _pauseManager->Pause(true);
    StopAdTimer();
    _currentRewardType = rewardType;
    _isAdRunning = true;
    _manager->show(type);
}

void AdvertisingModule::GiveReward() {
    switch (_currentRewardType) {
        case RewardType::NotReward: Log::warning("Incorrect ad type selected!"); break;
        case RewardType::Grenade: _grenadeModule->ReplenishGrenades(); break;
        case RewardType::Weapon:
            if (const auto action = _action) action();
            OnWeaponTaken();
            break;
        case RewardType::Coins:
            _cashCoinsModule->AddCoins(toInt(_coinsCount));
            OnCoinsTaken();
            break;
        default: throw std::out_of_range("the reward type is out of range");
    }
    OnAdsShowComplete();
}

void AdvertisingModule::OnAdsAdFailedToShow() {
    // One that was refused because another is on the screen leaves that one holding the game until it closes.
    if (_manager->isShowing()) return;
    OnAdsShowComplete();
}

void AdvertisingModule::OnAdsShowComplete() {
    // The closing of a rewarded one that already paid, once the next has come up.
    if (_manager->isShowing()) return;
    if (_isAdRunning) _closedAt = Time::now();
    _isAdRunning = false;
    _pauseManager->Pause(false);
    StartAdTimer();
    if (_waitingRewards.empty()) return;
    const RewardType next = _waitingRewards.front();
    _waitingRewards.erase(_waitingRewards.begin());
    ShowAd(AdKind::Rewarded, next);
}

}  // namespace Quillmark
