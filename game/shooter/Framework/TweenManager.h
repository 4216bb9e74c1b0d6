#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Holds all tweens while the application is in the background.
class TweenManager : public engine::Component {
protected:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace Brackwater
