#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Switches the collection of analytics on when it starts. Earlier events are held until then.
class RemoteAnalyticsInit : public engine::Component {
protected:
    void onStart() override;
};

}  // namespace Quillmark
