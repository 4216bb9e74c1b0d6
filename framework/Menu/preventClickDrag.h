#pragma once

#include "engine/Ui/ScrollView.h"

namespace Velmora {

/// A scroll view that the pointer cannot drag: its content moves only by the wheel or by code, such as a scrollbar.
class preventClickDrag : public engine::ScrollView {
protected:
    void onBeginDrag(engine::PointerEvent& event) override;
    void onDrag(engine::PointerEvent& event) override;
    void onEndDrag(engine::PointerEvent& event) override;
};

}  // namespace Velmora
