#include "game/CombatExperience/PlayerExperienceBehavior.h"

#include <algorithm>

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "game/Analytics/IAnalyticsProvider.h"
#include "game/CombatExperience/EnemyExperienceBehavior.h"
#include "game/CombatExperience/UIExperience.h"
#include "game/CombatExperience/UIExperienceUp.h"
#include "game/ConstructObjects/ConstructControl.h"
#include "game/ConstructObjects/GravityGun.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/Modules/CashCoinsModule.h"
#include "game/UI/ProgressBar.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Quillmark {

namespace {

constexpr int firstCelebratedLevel = 2;
constexpr float levelUpEffectLife = 3;
// Hits earn fractions of a point, and a float that adds them up can end a hair short of the sum they make: four hundred
// tenths come to 39.99996. What falls short by less than this has reached the threshold, so that the level comes
// the moment the bar fills, and not with the next gain. It is far below anything that the bar or a gain shows.
constexpr float thresholdSlack = 0.005f;

bool hasReached(float experience, float threshold) {
    return experience >= threshold - thresholdSlack;
}

}  // namespace

void PlayerExperienceBehavior::Construct(Shared<IAnalyticsProvider> analyticsProvider,
                                         Shared<CashCoinsModule> cashCoinsModule) {
    _analyticsProvider = analyticsProvider;
    _cashCoinsModule = cashCoinsModule;
}

void PlayerExperienceBehavior::onCreate() {
    if (!uIExperience) return;
    uIExperience->ExperienceProgressBar()->SetIsInvert(true);
    uIExperience->ExperienceProgressBar()->SetIsFullClear(true);
}

void PlayerExperienceBehavior::onStart() {
    _playerSystem = WorldSystem::currentPlayerSystem();
    _playerBehaviour = PlayerBehaviour::instance;

    EnemyExperienceBehavior::OnDiedEnemyEvent.subscribe(this, &PlayerExperienceBehavior::onUnitDied);
    EnemyExperienceBehavior::OnDiedFriendEvent.subscribe(this, &PlayerExperienceBehavior::onUnitDied);
    EnemyExperienceBehavior::OnHealthEnemyEvent.subscribe(this, &PlayerExperienceBehavior::onUnitHurt);
    EnemyExperienceBehavior::OnHealthFriendEvent.subscribe(this, &PlayerExperienceBehavior::onUnitHurt);
    // A boss that falls to a raider's shot or a blast earns nothing, but it has fallen: its bar goes and its bonus
    // drops.
    EnemyExperienceBehavior::OnDiedUncountedEvent.subscribe(this, [this](Ref<CombatUnit> unit, Ref<CombatUnit> killer) {
        if (isBoss(unit)) OnDiedBigMutantStaticEvent(unit, killer);
    });
    ConstructControl::OnCreateObjectStaticEvent.subscribe(this, [this](Ref<SceneObject> built, int, int) {
        gain(setting->playerExperience.gameExperience.createObjectPlayer, built);
    });
    GravityGun::OnOpenCreatePrefabStaticEvent.subscribe(this, [this](Ref<SceneObject> discovered, int, int) {
        gain(setting->playerExperience.gameExperience.openCreatePrefabPlayer, discovered);
    });

    // Only a first visit resets the record, and with it the display.
    if (uIExperience) showProgress(setting->playerExperience.GetSumExperienceLevel(indexLevel));
}

void PlayerExperienceBehavior::SetExperience(float value) {
    experience = value;
    const PlayerExperience& table = setting->playerExperience;
    const PlayerExperience::LevelUp* step = table.GetLevelUp(indexLevel);
    if (step && hasReached(experience, table.GetSumExperienceLevel(indexLevel))) gainLevel(*step);
    // Measured against the level now reached, so that what is past the threshold shows at once
    // and the percentage moves only with the experience.
    if (uIExperience) showProgress(table.GetSumExperienceLevel(indexLevel));
}

void PlayerExperienceBehavior::gainLevel(const PlayerExperience::LevelUp& passed) {
    if (_playerSystem) {
        _cashCoinsModule->AddCoins(toInt(passed.BonusCoin));
        ++_playerSystem->PlayerData().availableLevel;
    }
    if (++indexLevel < firstCelebratedLevel) return;

    isLocationOpen = true;
    PlayerLevelChanged();
    _analyticsProvider->TrackEvent("Level_up", {{"LevelUp", indexLevel}});
    if (setting->vfxLevelUpPrefab) destroy(instantiate(setting->vfxLevelUpPrefab, {transform()}), levelUpEffectLife);
}

void PlayerExperienceBehavior::showProgress(float threshold) {
    uIExperience->SetCombatExperience(experience);

    ProgressBar& bar = *uIExperience->ExperienceProgressBar();
    const PlayerExperience::LevelUp* step = setting->playerExperience.GetLevelUp(indexLevel);
    int shownExperience = roundToInt(experience);
    // Short of the threshold, neither figure rounds up to it: a bar that reads full says that the level has come.
    const bool belowThreshold = step && !hasReached(experience, threshold);
    if (belowThreshold && shownExperience >= threshold) shownExperience = floorToInt(experience);
    std::string info = fmt::format("{}{}", shownExperience, EXPERIENCE);
    if (step) {
        bar.Set(toText(indexLevel), threshold - experience, step->Experience);
        const int percent = roundToInt(bar.Progress() * 100);
        info += "   [" + toText(belowThreshold ? std::min(percent, 99) : percent) + " %]";
    } else {
        bar.Set(toText(indexLevel), 0, 0);
    }
    bar.SetInfoText(info);
}

void PlayerExperienceBehavior::gain(float amount, Ref<SceneNode> source) {
    SetExperience(experience + amount);
    if (source) dictionaryUI[source->transform()] += amount;
}

void PlayerExperienceBehavior::onUnitDied(Ref<CombatUnit> unit, Ref<CombatUnit> killer, float amount) {
    gain(amount, unit);
    if (isBoss(unit)) OnDiedBigMutantStaticEvent(unit, killer);
}

bool PlayerExperienceBehavior::isBoss(Ref<CombatUnit> unit) const {
    return unit && unit->type() == setting->playerExperience.gameExperience.bossType;
}

void PlayerExperienceBehavior::onUnitHurt(Ref<CombatUnit> unit, Ref<CombatUnit>, float amount) {
    gain(amount, unit);
}

Routine PlayerExperienceBehavior::showGains() {
    while (true) {
        co_await realSeconds(setting->timeUpdateUI);
        std::erase_if(risingTexts, [](const auto& entry) { return !entry.first || !entry.second; });
        for (auto entry = dictionaryUI.begin(); entry != dictionaryUI.end();) {
            const auto& [source, amount] = *entry;
            // A fraction of a point, such as a hit earns, waits at its source until it makes a whole one: a text that
            // rounded it up would promise what the bar has not added. And what a long fight pays waits for the text
            // that is still rising over it, so that each rises and goes by itself with the sum of what came meanwhile:
            // a new one each round, stacked on the last, reads as one that hangs there while the fight goes on.
            if (source && (amount < 1 || isRisingOver(source))) {
                ++entry;
                continue;
            }
            if (source && setting->uIExperienceUpPrefab && Camera::main()) showGain(source, amount);
            entry = dictionaryUI.erase(entry);
        }
    }
}

bool PlayerExperienceBehavior::isRisingOver(const Ref<Transform>& source) const {
    const auto found = risingTexts.find(source);
    return found != risingTexts.end() && found->second;
}

void PlayerExperienceBehavior::showGain(const Ref<Transform>& source, float amount) {
    const Vec3 position = source->position() + Vec3::right * Random::range(-randomX, randomX);
    const Ref<SceneObject> text =
        instantiate(setting->uIExperienceUpPrefab, position, Camera::main()->transform().rotation(), transform());
    text->getComponent<UIExperienceUp>()->Set(fmt::format("{}{}", roundToInt(amount), EXPERIENCE));
    risingTexts[source] = text;
}

}  // namespace Quillmark
