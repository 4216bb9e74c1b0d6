#pragma once

#include "framework/Framework.h"

namespace engine {
class ScrollView;
class Widget;
}  // namespace engine

namespace Velmora {

/// Puts a scroll view back to a fixed position each time its object is shown, once its content has been laid out.
class resetScrollRectOnEnable : public engine::Component {
public:
    bool resetEnabled = true;
    Ref<engine::ScrollView> mainScrollRect;
    Ref<engine::Widget> mainRectTransform;  ///< The content, laid out first.
    bool useVerticalPosition = false;  ///< Reset the vertical position; otherwise the horizontal one.
    float positionValue = 0;  ///< From 0 at the lower or left end to 1.
    bool showDebugPrint = false;

    /// Resets it whatever `resetEnabled` says.
    void resetRectTransform();

protected:
    void onEnable() override;

private:
    Routine resetRectTransformRoutine();

    RoutineHandle resetCoroutine;
};

}  // namespace Velmora
