#pragma once

#include "engine/Ui/Control.h"

namespace engine {

/// A switch that a click turns over.
class Toggle : public Control {
public:
    Ref<SceneObject> onLook;  ///< Active while it is on. Optional, like `offLook`.
    Ref<SceneObject> offLook;
    CallbackList<bool> onChanged;

    bool isOn() const { return state; }
    /// Raises `onChanged` when it is a change and the object is active.
    void setOn(bool on);
    void setOnSilently(bool on);

protected:
    void onEnable() override;
    void onPointerClick(PointerEvent& event) override;

private:
    bool state = false;
};

}  // namespace engine
