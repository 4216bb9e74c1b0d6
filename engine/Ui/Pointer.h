#pragma once

#include "engine/Scene/Hook.h"
#include "engine/Ui/PointerEvent.h"

namespace engine {

/// One finger, mouse button or bound key, and the hooks that it raises as it goes.
class Pointer {
public:
    explicit Pointer(int id, PointerButton button = PointerButton::Left);
    Pointer(const Pointer&) = default;
    Pointer& operator=(const Pointer&) = default;
    ~Pointer();

    /// `over` is the topmost widget at `position`.
    void moveTo(Vec2 position, Vec2 delta, Ref<SceneObject> over);
    void press(int clickCount = 1);
    void release();
    /// Ends a press without a click or a drop.
    void cancel();
    /// Ends the hovering.
    void leave();
    void scroll(Vec2 notches);
    /// While held on a widget that has been hidden, presses what has come in its place if that is a control that
    /// takes a held finger.
    void passToSuccessor();

    bool isDown() const { return down; }
    const PointerEvent& state() const { return event; }

    /// A widget that was hidden when its press ended hears of that once it is shown again, so that no hold button stays
    /// held. This tells those that are back.
    static void settleReleases();
    /// Whether that pointer's press on `target` is under way, also while `target` is hidden.
    static bool isPressing(const SceneObject& target, int pointerId);

private:
    void hover(Ref<SceneObject> over);
    void drag();
    void finish(bool completed);
    void send(Ref<SceneObject> target, Hook hook);
    void sendEnding(Ref<SceneObject> target, Hook hook);

    PointerEvent event;
    List<Ref<SceneObject>> entered;  ///< The hovered widget and its ancestors.
    bool down = false;
};

}  // namespace engine
