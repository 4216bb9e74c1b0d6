/*
 * Takes a panel through showing and hiding, at once or after a wait in real time. Both directions
 * share one timer, so a new showing or hiding stops the wait of the one before, whose finishing
 * hook is then not called. The object is made active before the first hook and inactive after the
 * last.
 */
#include "game/shooter/Framework/CanvasElement.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void CanvasElement::Unsubscribe() {
    // The list is emptied before the calls, so a second `Unsubscribe` finds nothing to undo.
    for (const auto& undo : std::exchange(subscriptions, {})) undo();
}

void CanvasElement::Show() {
    showWithin(showTime);
}

void CanvasElement::InstantShow() {
    showWithin(0);
}

void CanvasElement::Hide() {
    hideWithin(hideTime);
}

void CanvasElement::InstantHide() {
    hideWithin(0);
}

void CanvasElement::showWithin(float duration) {
    timer.stop();
    Activate();
    OnStartShowing();
    if (duration > 0)
        timer = startTask(finishShowingAfter(duration));
    else
        OnFinishShowing();
}

void CanvasElement::hideWithin(float duration) {
    if (!object().active()) return;

    timer.stop();
    OnStartHiding();
    if (duration > 0)
        timer = startTask(finishHidingAfter(duration));
    else
        finishHiding();
}

Routine CanvasElement::finishShowingAfter(float duration) {
    co_await realSeconds(duration);
    OnFinishShowing();
}

Routine CanvasElement::finishHidingAfter(float duration) {
    co_await realSeconds(duration);
    finishHiding();
}

void CanvasElement::finishHiding() {
    OnFinishHiding();
    Deactivate();
}

}  // namespace Brackwater
