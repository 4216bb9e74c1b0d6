#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Fires lists when the pointer enters or leaves its widget.
class UIMouseHoverEvent : public engine::Component {
public:
    CallbackList<> eventOnTriggerEnter;
    CallbackList<> eventOnTriggerExit;

protected:
    void onPointerEnter(engine::PointerEvent& event) override;
    void onPointerExit(engine::PointerEvent& event) override;
};

}  // namespace Velmora
