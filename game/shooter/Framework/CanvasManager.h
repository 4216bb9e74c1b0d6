#pragma once

#include "game/Game.h"

namespace Brackwater {

class CanvasElement;

/// Makes every `CanvasElement` below it listen to the hub, and hides it until it is called for.
class CanvasManager : public engine::Component {
public:
    /// Early, so that the elements hear what others raise on being created.
    int executionOrder() const override { return -200; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    List<Ref<CanvasElement>> canvasElements;
};

}  // namespace Brackwater
