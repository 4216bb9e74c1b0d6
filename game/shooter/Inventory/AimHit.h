#pragma once

#include "engine/Core/StateReset.h"
#include "game/Game.h"

namespace Brackwater {

/// Switches a material between a colour and invisible.
class AimHit : public engine::Component {
public:
    Color color = Color(1, 0, 0, 1);
    Shared<engine::Material> mat;

    void SetActive(bool isActive);

protected:
    void onStart() override { colorTransp.a = 0; }

private:
    static inline Color colorTransp = Color::white;
    static const engine::StateReset reset;
};

}  // namespace Brackwater
