/*
 * Gathers the hooks that have something bound to them into one set, with a single test applied to
 * each callback list.
 */
#include "engine/Ui/PointerCallbacks.h"

namespace engine {

HookSet PointerCallbacks::boundHooks() const {
    // Authored entries and listeners count alike; a list with neither yields 0, which adds nothing
    // to the union.
    const auto bound = [](const CallbackList<PointerEvent>& list, Hook hook) {
        return list.authoredCount() + list.listenerCount() > 0 ? hookSet(hook) : 0;
    };
    return bound(onEnter, Hook::PointerEnter) | bound(onExit, Hook::PointerExit) | bound(onDown, Hook::PointerDown) |
           bound(onUp, Hook::PointerUp) | bound(onClick, Hook::PointerClick) | bound(onDragBegun, Hook::BeginDrag) |
           bound(onDragged, Hook::Drag) | bound(onDragEnded, Hook::EndDrag) | bound(onDropped, Hook::Drop) |
           bound(onScrolled, Hook::Scroll);
}

}  // namespace engine
