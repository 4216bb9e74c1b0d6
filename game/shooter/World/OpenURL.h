#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Opens a web page in the user's browser, for a button to call.
class OpenURL : public engine::Component {
public:
    std::string nameURL;

    void OpenLinkURL();
};

}  // namespace Brackwater
