/*
 * Turns the events of one wave spawner into what a progress bar shows. An announced wave resets
 * the bar and starts its countdown. When the time runs out, the bar switches to an announcement,
 * and from then on each frame looks for the spawner's living boss and, once it is found, follows
 * its health. A boss's death hides the bar until the next announced wave resets it.
 */
#include "game/AutoPointCreator/CreateProgressBar.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "game/AutoPointCreator/AutoPointCreator.h"
#include "game/CombatExperience/PlayerExperienceBehavior.h"
#include "game/UI/ProgressBar.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/UI/OverheadFocus.h"

using namespace engine;

namespace Quillmark {

// The spawner must stay the same while this is enabled, since onDisable unsubscribes from the one
// that it then finds.
void CreateProgressBar::onEnable() {
    PlayerExperienceBehavior::OnDiedBigMutantStaticEvent.subscribe(this, &CreateProgressBar::TurnOffProgressBar);
    if (!currentAutoPointCreator) return;
    currentAutoPointCreator->OnStartAutoCreateEvent.subscribe(this, &CreateProgressBar::OnStartAutoCreate);
    currentAutoPointCreator->OnUpdateTimeAutoCreateEvent.subscribe(this, &CreateProgressBar::OnUpdateTimeAutoCreate);
    currentAutoPointCreator->OnFinishAutoCreateEvent.subscribe(this, &CreateProgressBar::OnFinishAutoCreate);
}

void CreateProgressBar::onDisable() {
    PlayerExperienceBehavior::OnDiedBigMutantStaticEvent.unsubscribe(this);
    if (!currentAutoPointCreator) return;
    currentAutoPointCreator->OnStartAutoCreateEvent.unsubscribe(this);
    currentAutoPointCreator->OnUpdateTimeAutoCreateEvent.unsubscribe(this);
    currentAutoPointCreator->OnFinishAutoCreateEvent.unsubscribe(this);
}

void CreateProgressBar::OnStartAutoCreate(int count, AutoPointCreatorData wave) {
    currentAutoPointCreatorData = wave;
    if (!wave.prefab) return;

    const Ref<CombatUnit> unit = wave.prefab->getComponentInChildren<CombatUnit>();
    const Shared<BossSetting> bosses = currentAutoPointCreator->bossSetting;
    if (isAll) {
        // Must come before the countdown is drawn below, which does nothing while _bossIsComing is
        // still set from the wave before.
        resetBar();
        if (unit) progressBar->SetInfoText(GetInfoText(count, unit));
    } else if (unit && bosses && unit->combatUnitData.IsCompare(bosses->boss)) {
        resetBar();
        progressBar->SetInfoText(infoText);
    } else {
        return;
    }
    // The whole countdown, which stands while the spawner is held.
    OnUpdateTimeAutoCreate(0, wave);
}

void CreateProgressBar::OnUpdateTimeAutoCreate(float time, AutoPointCreatorData) {
    if (_bossIsComing || !currentAutoPointCreatorData) return;

    // The spawner's own, which the first wave of a visit stretches.
    const float countdown = currentAutoPointCreator->countdownOf(*currentAutoPointCreatorData);
    // The time is what has passed. With a countdown of 10 and a time of 3, the text shows 7
    // seconds and the bar stands at 4 of 10; at 9 it is already full, with one second left.
    progressBar->Set(formatDuration(countdown - time, timeFormat), time + 1, countdown);
    if (countdown - time <= 0) BossComing();
}

void CreateProgressBar::onUpdate() {
    if (!_bossIsComing || !currentAutoPointCreator || !progressBar) return;
    if (!_boss) {
        const Ref<CombatUnit> boss = currentAutoPointCreator->LivingBoss();
        _boss = boss ? boss->npcBehaviour() : nullptr;
        if (!_boss) return;
        // It is here: the announcement is over, and the bar shows what is left of it.
        _bossFullHp = std::max(_boss->Hp(), 1.0f);
        if (_uiParticle) _uiParticle->setActive(false);
        progressBar->StopAim();
        showCaption(true);
        // The bar names it now: the name and bar over its head give way to it.
        if (const Ref<Brackwater::UI::OverheadFocus> overhead =
                _boss->getComponentInChildren<Brackwater::UI::OverheadFocus>())
            overhead->namedOnScreen = true;
    }
    // Health below zero reads as 0. A boss first seen with 500 and now at 120.4 shows "120HP" and
    // 120.4 of 500.
    const float hp = std::max(_boss->Hp(), 0.0f);
    progressBar->Set(fmt::format("{}HP", roundToInt(hp)), hp, _bossFullHp);
}

void CreateProgressBar::BossComing() {
    progressBar->Set("Boss is coming!", 1, 1);
    // The bar says it already: the caption under it would only repeat it.
    showCaption(false);
    _uiParticle->setActive(true);
    // Stops the countdown from overwriting the announcement, and lets onUpdate start looking for
    // the boss.
    _bossIsComing = true;
    progressBar->ShakeAnim(true);
}

// The event is static and the unit is not compared, so the death of a boss from elsewhere hides
// this bar too.
void CreateProgressBar::TurnOffProgressBar(Ref<CombatUnit>, Ref<CombatUnit>) {
    progressBar->SetIsVisible(false);
}

std::string CreateProgressBar::GetInfoText(int count, Ref<CombatUnit> unit) {
    const CombatUnitImageData* alliance = unit->CombatUnitImageData();
    return fmt::format("{} x {} {}", count, nameOf(unit->type()), alliance ? alliance->name : "");
}

// Undoes both the announcement and the hiding. Forgetting the boss makes the next search start
// afresh, with a new full health.
void CreateProgressBar::resetBar() {
    _uiParticle->setActive(false);
    progressBar->SetIsVisible(true);
    _bossIsComing = false;
    _boss = nullptr;
    progressBar->StopAim();
    showCaption(true);
}

void CreateProgressBar::showCaption(bool shown) {
    if (progressBar->infoText) progressBar->infoText->object().setActive(shown);
}

}  // namespace Quillmark
