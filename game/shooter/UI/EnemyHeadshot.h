#pragma once

#include "engine/Ui/WidgetGroup.h"
#include "game/shooter/Framework/CanvasElement.h"

namespace Brackwater::UI {

/// Fades a notice in and out after a headshot.
class EnemyHeadshot : public CanvasElement {
public:
    Ref<engine::WidgetGroup> info;

    void Subscribe() override;

protected:
    void OnStartShowing() override { info->alpha = 0; }

private:
    void announce();
    engine::Motion fadeTo(float alpha) const;
};

}  // namespace Brackwater::UI
