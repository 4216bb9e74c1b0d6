#pragma once

#include <vector>

#include "game/shooter/Framework/BaseBehaviour.h"
#include "game/shooter/Framework/Events/Events.h"

namespace Brackwater {

/// A panel of the screen that shows and hides itself on events of the hub. Below a `CanvasManager` it starts hidden
/// and is listening.
class CanvasElement : public BaseBehaviour {
public:
    float showTime = 0;  ///< Real seconds from `OnStartShowing` to `OnFinishShowing`.
    float hideTime = 0;  ///< Real seconds for which it stays after `OnStartHiding`.

    virtual void Subscribe() {}
    /// Ends all that was begun with `listen`, `showOn` and `hideOn`.
    virtual void Unsubscribe();

    void Show();
    void InstantShow();
    /// Does nothing to a hidden element.
    void Hide();
    void InstantHide();

protected:
    virtual void OnStartShowing() {}
    virtual void OnFinishShowing() {}
    virtual void OnStartHiding() {}
    virtual void OnFinishHiding() {}

    /// Adds an operation of this element to `event` until `Unsubscribe`.
    template <class Element, class Operation, class... Argument>
    void listen(Framework::Event<Argument...>& event, Operation Element::*operation) {
        event.Add(static_cast<Element*>(this), operation);
        subscriptions.push_back([this, &event, operation] { event.Remove(this, operation); });
    }
    template <class... HubEvent>
    void showOn(HubEvent&... events) {
        (listen(events, &CanvasElement::Show), ...);
    }
    template <class... HubEvent>
    void hideOn(HubEvent&... events) {
        (listen(events, &CanvasElement::Hide), ...);
    }

private:
    void showWithin(float duration);
    void hideWithin(float duration);
    Routine finishShowingAfter(float duration);
    Routine finishHidingAfter(float duration);
    void finishHiding();

    RoutineHandle timer;  ///< Of the showing or the hiding that is under way.
    std::vector<std::function<void()>> subscriptions;  ///< What undoes each.
};

}  // namespace Brackwater
