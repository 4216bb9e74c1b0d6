#pragma once

#include <SDL2/SDL_events.h>

#include <array>

#include "engine/Input/Input.h"

namespace engine {

/// Opens pads as they are plugged in, gives each the lowest free number and passes their events to the input module.
class Pads {
public:
    /// Ignores events of other kinds.
    void handle(const SDL_Event& event);

private:
    struct Close {
        void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
    };

    void connect(int deviceIndex);
    void disconnect(SDL_JoystickID id);
    void onButton(const SDL_ControllerButtonEvent& event) const;
    void onAxis(const SDL_ControllerAxisEvent& event) const;
    /// 0 for a pad that is not open.
    int numberOf(SDL_JoystickID id) const;

    std::array<std::unique_ptr<SDL_GameController, Close>, Input::maxPads> slots;
};

}  // namespace engine
