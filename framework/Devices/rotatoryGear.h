#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A gear that turns while a character grabs it.
class rotatoryGear : public engine::Component {
public:
    bool rotationEnabled = false;  ///< A grabbed gear turns.
};

}  // namespace Velmora
