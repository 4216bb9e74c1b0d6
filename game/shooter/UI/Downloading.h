#pragma once

#include "game/shooter/Framework/CanvasElement.h"

namespace Brackwater::UI {

/// Covers a location while it is replayed or left.
class Downloading : public CanvasElement {
public:
    float progressWidth = 550;  ///< Canvas units that the percentage travels along the bar.
    Ref<engine::Picture> foreground;
    Ref<SceneObject> progressTextHolder;
    Ref<engine::Label> progressText;

    void Subscribe() override { showOn(Events::GameLoadHomeScene, Events::GameReplay); }

protected:
    void OnStartShowing() override;

private:
    void showProgress(float progress);

    RoutineHandle filling;
};

}  // namespace Brackwater::UI
