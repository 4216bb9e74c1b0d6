#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The one state icon shown over a character or on the screen.
class characterStateIconSystem : public engine::Component {
public:
    void setCharacterStateIcon(const std::string& stateName);
    void disableCharacterStateIcon();
};

}  // namespace Velmora
