#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The grabber of a character.
class grabObjects : public engine::Component {
public:
    void enableOrDisableGeneralCursorFromExternalComponent(bool state);
};

}  // namespace Velmora
