#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Holds the user's choice of automatic fire, on the player. Nothing acts on it yet.
class PlayerAutoshoot : public engine::Component {
public:
    bool isEnabled = true;
    bool useSavedData = true;  ///< Takes `isEnabled` from the settings.

protected:
    void onCreate() override;

private:
    Ref<PlayerBehaviour> player;
};

}  // namespace Brackwater
