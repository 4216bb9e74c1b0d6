#pragma once

#include "engine/Scene/Component.h"
#include "engine/Ui/PointerEvent.h"

namespace engine {

/// Lets content bind operations to what pointers do on a widget.
class PointerCallbacks : public Component {
public:
    CallbackList<PointerEvent> onEnter;
    CallbackList<PointerEvent> onExit;
    CallbackList<PointerEvent> onDown;
    CallbackList<PointerEvent> onUp;
    CallbackList<PointerEvent> onClick;
    CallbackList<PointerEvent> onDragBegun;
    CallbackList<PointerEvent> onDragged;
    CallbackList<PointerEvent> onDragEnded;
    CallbackList<PointerEvent> onDropped;
    CallbackList<PointerEvent> onScrolled;

    /// The hooks whose lists are not empty. Other events pass on to the ancestors, so that a list still scrolls.
    HookSet boundHooks() const;

protected:
    void onPointerEnter(PointerEvent& event) override { onEnter(event); }
    void onPointerExit(PointerEvent& event) override { onExit(event); }
    void onPointerDown(PointerEvent& event) override { onDown(event); }
    void onPointerUp(PointerEvent& event) override { onUp(event); }
    void onPointerClick(PointerEvent& event) override { onClick(event); }
    void onBeginDrag(PointerEvent& event) override { onDragBegun(event); }
    void onDrag(PointerEvent& event) override { onDragged(event); }
    void onEndDrag(PointerEvent& event) override { onDragEnded(event); }
    void onDrop(PointerEvent& event) override { onDropped(event); }
    void onScroll(PointerEvent& event) override { onScrolled(event); }
};

}  // namespace engine
