/*
 * Turns SDL's controller events into calls on `InputFeed`, with SDL's ids replaced by pad numbers
 * that start at 1. Connecting fills a slot, and the slot's position is the pad's number until it
 * is disconnected. Button and axis events look that number up again through `numberOf` and are
 * dropped when the pad is not open or the control is not in the tables.
 */
#include "engine/Window/Private/Pads.h"

#include "engine/Input/InputFeed.h"

namespace engine {
namespace {

/// In the order of `PadButton`.
constexpr SDL_GameControllerButton buttons[] = {SDL_CONTROLLER_BUTTON_A,
                                                SDL_CONTROLLER_BUTTON_B,
                                                SDL_CONTROLLER_BUTTON_X,
                                                SDL_CONTROLLER_BUTTON_Y,
                                                SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                SDL_CONTROLLER_BUTTON_BACK,
                                                SDL_CONTROLLER_BUTTON_START,
                                                SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                                SDL_CONTROLLER_BUTTON_RIGHTSTICK,
                                                SDL_CONTROLLER_BUTTON_DPAD_UP,
                                                SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                                SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                                SDL_CONTROLLER_BUTTON_DPAD_RIGHT};

/// In the order of `PadAxis`.
constexpr SDL_GameControllerAxis axes[] = {SDL_CONTROLLER_AXIS_LEFTX,       SDL_CONTROLLER_AXIS_LEFTY,
                                           SDL_CONTROLLER_AXIS_RIGHTX,      SDL_CONTROLLER_AXIS_RIGHTY,
                                           SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};

}  // namespace

void Pads::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: return connect(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return disconnect(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return onButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return onAxis(event.caxis);
        default: return;
    }
}

// An added event carries a device index, while the other events carry an instance id, so the index
// is translated before the lookup. Nothing happens when the slots are full or the pad is open
// already, which keeps one pad from taking two numbers.
void Pads::connect(int deviceIndex) {
    const auto slot = std::ranges::find_if(slots, [](const auto& pad) { return !pad; });
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (slot == slots.end() || numberOf(id) != 0) return;

    slot->reset(SDL_GameControllerOpen(deviceIndex));
    // A pad that fails to open leaves the slot empty for the next one, and the input module hears
    // nothing of it.
    if (!*slot) return;
    const char* name = SDL_GameControllerName(slot->get());
    // The number can be looked up only now, as `numberOf` finds a pad by its filled slot.
    InputFeed::connectPad(numberOf(id), name ? name : "Pad");
}

void Pads::disconnect(SDL_JoystickID id) {
    // Taken before the slot is emptied, since the lookup needs the open controller.
    const int pad = numberOf(id);
    if (pad == 0) return;
    InputFeed::disconnectPad(pad);
    slots[static_cast<std::size_t>(pad - 1)].reset();
}

void Pads::onButton(const SDL_ControllerButtonEvent& event) const {
    const int pad = numberOf(event.which);
    const auto found = std::ranges::find(buttons, static_cast<SDL_GameControllerButton>(event.button));
    if (pad == 0 || found == std::end(buttons)) return;

    // The position in the table is the value of the enumeration, so both must keep the same order.
    const auto button = static_cast<PadButton>(found - buttons);
    if (event.state == SDL_PRESSED)
        InputFeed::press(button, pad);
    else
        InputFeed::release(button, pad);
}

void Pads::onAxis(const SDL_ControllerAxisEvent& event) const {
    const int pad = numberOf(event.which);
    const auto found = std::ranges::find(axes, static_cast<SDL_GameControllerAxis>(event.axis));
    if (pad == 0 || found == std::end(axes)) return;

    const auto axis = static_cast<PadAxis>(found - axes);
    // SDL's range is lopsided: -32768 / 32767 falls just below -1, and the clamp brings it back.
    const float value = clamp(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1, 1);
    // SDL counts a stick's vertical axis downwards, so a stick pushed fully up arrives as -1 and
    // is passed on as 1. Triggers and horizontal axes keep their sign.
    const bool countsDownwards = axis == PadAxis::LeftY || axis == PadAxis::RightY;
    InputFeed::movePadAxis(axis, countsDownwards ? -value : value, pad);
}

int Pads::numberOf(SDL_JoystickID id) const {
    // Slot 0 answers 1, which leaves 0 free to mean that there is no such pad.
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        if (slots[slot] && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(slots[slot].get())) == id)
            return static_cast<int>(slot) + 1;
    return 0;
}

}  // namespace engine
