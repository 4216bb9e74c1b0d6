/*
 * Each loss of health raises two values, the flash of the glow and the light of the bar, which
 * every update lets decay. The update also works out a beat for low health and one for a deadly
 * place, and shows the strongest of the three, not their sum. Losses are measured against the last
 * health seen, which is first read at the start.
 */
#include "game/shooter/UI/HurtFlash.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/WidgetGroup.h"
#include "game/UI/ProgressBar.h"
#include "game/shooter/Health/KillerCollider.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater::UI {

void HurtFlash::Subscribe() {
    showOn(Events::SceneLoaded, Events::GameResumed);
    hideOn(Events::GamePaused, Events::PlayerDied);
    listen(Events::PlayerChangedHP, &HurtFlash::onHealthChanged);
}

void HurtFlash::onStart() {
    if (const Ref<PlayerBehaviour> player = PlayerBehaviour::instance) lastHealth = player->GetCurrentHP();
    // Read before `show`, which writes the bar's colour from this value.
    fillColor = healthFill->color;
    if (dangerText) dangerText->object().setActive(false);
    show(0);
}

void HurtFlash::OnStartHiding() {
    // Stands apart from the glow, whose fading it would share; it is put away with it.
    if (dangerText) dangerText->object().setActive(false);
}

void HurtFlash::onHealthChanged() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    if (!player) return;
    const float lost = lastHealth - player->GetCurrentHP();
    // Stored before the test below, so that healing moves the mark too and the next loss is
    // measured from there.
    lastHealth = player->GetCurrentHP();
    if (lost <= 0) return;

    // With the default values, losing 10 points from dark gives 0.5 + 0.4 = 0.9; the same loss
    // again at once is held at 1.
    flash = std::clamp(std::max(flash, weakestFlash) + lost * flashPerPoint, 0.f, strongestFlash);
    lit = litTime;
    healthBar->ShakeAnim(false);
}

void HurtFlash::onUpdate() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    const float health = player ? player->GetCurrentHP() : 0;
    // The fall is even, so a flash of half the strongest is gone in half of `fadeTime`.
    flash = std::max(flash - Time::delta() * strongestFlash / std::max(fadeTime, 1e-3f), 0.f);
    lit = std::max(lit - Time::delta(), 0.f);

    float beat = 0;
    if (health > 0 && health < lowHealth) {
        const float danger = 1 - health / lowHealth;  // 0 at the threshold, 1 at death.
        // At 20 of 40 points danger is 0.5, and a beat of 1.1 seconds becomes 1.65. Only the phase
        // is carried over, so a change of health alters the pace without a jump in the glow.
        beatPhase = std::fmod(beatPhase + Time::delta() / (beatTime * (2 - danger)), 1.f);
        const float top = lowGlow * lerp(firstBeatShare, 1.0f, danger);
        beat = lerp(lowGlow * restShare, top, 0.5f - 0.5f * std::cos(beatPhase * 2 * pi));
    } else {
        beatPhase = 0;
    }
    show(std::max({flash, beat, warnOfDanger(health)}));
}

float HurtFlash::warnOfDanger(float health) {
    const float secondsLeft = KillerCollider::PlayerSecondsLeft();
    // A count of seconds that is not finite means that no place threatens the player.
    const bool inDanger = health > 0 && std::isfinite(secondsLeft);
    if (dangerText) {
        dangerText->object().setActive(inDanger);
        if (inDanger) {
            // Rounded up, so 2.1 seconds read as 3, and 0 does not appear while time is left.
            const int seconds = static_cast<int>(std::ceil(secondsLeft));
            std::string text = fmt::format("{}: {} s", KillerCollider::PlayerWarning(), seconds);
            if (dangerText->text != text) dangerText->text = std::move(text);
        }
    }
    if (!inDanger) {
        dangerPhase = 0;
        return 0;
    }
    // Starts at the top of a beat, so that the first frame in the place already shows it.
    const float glow = lerp(dangerGlow * restShare, dangerGlow, 0.5f + 0.5f * std::cos(dangerPhase * 2 * pi));
    dangerPhase = std::fmod(dangerPhase + Time::delta() / std::max(dangerBeatTime, 1e-3f), 1.f);
    return glow;
}

void HurtFlash::show(float value) {
    strength = value;
    glow->setAlpha(value);
    // A full `litTime` gives `litFill`, and none left gives the bar's own colour; the floor keeps
    // a `litTime` of 0 from dividing by zero.
    healthFill->color = lerp(fillColor, litFill, lit / std::max(litTime, 1e-3f));
}

}  // namespace Brackwater::UI
