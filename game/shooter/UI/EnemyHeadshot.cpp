/*
 * Runs a notice as one sequence of fading in, holding and fading out, about 2.1 seconds in all,
 * which either headshot event starts.
 */
#include "game/shooter/UI/EnemyHeadshot.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater::UI {

namespace {
constexpr float fadeTime = 0.3f;
constexpr float holdTime = 1.5f;
}  // namespace

void EnemyHeadshot::Subscribe() {
    showOn(Events::SceneLoaded);
    listen(Events::EnemyHeadshot, &EnemyHeadshot::announce);
    listen(Events::ZombieHeadshot, &EnemyHeadshot::announce);
}

void EnemyHeadshot::announce() {
    // A headshot during the notice ends the old sequence first, since two at once would both drive
    // the alpha.
    KillAllSequences();
    info->alpha = 0;
    Sequence().then(fadeTo(1)).wait(holdTime).then(fadeTo(0));
}

Motion EnemyHeadshot::fadeTo(float alpha) const {
    return changeTo(
        info, [this] { return info->alpha; }, [this](float value) { info->alpha = value; }, alpha, fadeTime,
        Ease::InSine);
}

}  // namespace Brackwater::UI
