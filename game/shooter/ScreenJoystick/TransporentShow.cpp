/*
 * Fades a set of pictures between two alphas with one routine at a time; a new fade begins at its
 * own starting alpha, not at the one reached.
 */
#include "game/shooter/ScreenJoystick/TransporentShow.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"

using namespace engine;

namespace ScreenJoystick_Pelvar {

void TransporentShow::Enable() {
    restart(fading, fade(startApha, finishAlpha, 1));
}

void TransporentShow::Disable() {
    fading.stop();
    if (object().isActiveInHierarchy()) fading = start(fade(finishAlpha, startApha, -1));
}

void TransporentShow::SetAlphaInImages(float value) {
    for (const Ref<Picture> image : images) image->setAlpha(clamp01(value));
}

Routine TransporentShow::fade(float from, float to, float direction) {
    alpha = from;
    // The sign lets one test serve both ways: from 0.5 down to 0, (0 - 0.5) * -1 is 0.5, and the
    // loop ends once alpha has passed 0.
    while ((to - alpha) * direction >= 0) {
        alpha += Time::delta() * speed * direction;
        SetAlphaInImages(alpha);
        co_await nextFrame();
    }
}

}  // namespace ScreenJoystick_Pelvar
