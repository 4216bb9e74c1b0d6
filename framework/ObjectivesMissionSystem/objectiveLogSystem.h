#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The player's mission log: a slot for each mission, with its objectives.
class objectiveLogSystem : public engine::Component {
public:
    /// Applies the texts of every slot again.
    void updateUIElements();
};

}  // namespace Velmora
