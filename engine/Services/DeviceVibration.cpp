#include <SDL.h>

#include "engine/Core/Options.h"
#include "engine/Core/Scalar.h"
#include "engine/Core/StateReset.h"
#include "engine/Core/Time.h"
#include "engine/Scene/FrameStage.h"
#include "engine/Services/Device.h"

namespace engine::Device {

namespace {

struct Pattern {
    List<int> milliseconds;  ///< Rests at the even places.
    int repeatFrom = -1;
    float strength = 1;
    int step = -1;
    double stepEndsAt = 0;  ///< Real time.
};

std::optional<Pattern> playing;

/// The machine's own motor, or null. It is looked for once, and closed with SDL.
SDL_Haptic* builtInMotor() {
    static SDL_Haptic* const motor = [] {
        SDL_Haptic* found =
            SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
        return found && SDL_HapticRumbleInit(found) == 0 ? found : nullptr;
    }();
    return SDL_WasInit(SDL_INIT_HAPTIC) ? motor : nullptr;
}

/// The motors stop by themselves when the time is up; a strength of 0 stops them now.
void runMotors(float strength, int milliseconds) {
    if (options().headless) return;

    const auto duration = static_cast<Uint32>(std::max(milliseconds, 1));
    if (SDL_Haptic* motor = builtInMotor()) SDL_HapticRumblePlay(motor, strength, duration);

    const auto level = static_cast<Uint16>(strength * SDL_MAX_UINT16);
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)))
            SDL_GameControllerRumble(pad, level, level, duration);
}

void advance() {
    // At most one round in a frame, since a repeating pattern may take no time at all.
    for (int steps = 0; playing && steps <= playing->milliseconds.count(); ++steps) {
        if (Time::preciseReal() < playing->stepEndsAt) return;

        if (++playing->step == playing->milliseconds.count()) playing->step = playing->repeatFrom;
        if (!playing->milliseconds.hasIndex(playing->step)) return playing.reset();

        const int length = std::max(playing->milliseconds[playing->step], 0);
        playing->stepEndsAt = Time::preciseReal() + length / 1000.0;
        if (isVibrating() && length > 0) runMotors(playing->strength, length);
    }
}

void play(Pattern pattern) {
    stopVibrating();
    playing = std::move(pattern);
    advance();
}

const FrameStage stage(FramePhase::Finish, advance);
const StateReset reset([] { playing.reset(); });

}  // namespace

void vibrate(int milliseconds, float strength) {
    play({.milliseconds = {0, milliseconds}, .strength = clamp01(strength)});
}

void vibratePattern(List<int> milliseconds, int repeatFrom) {
    play({std::move(milliseconds), repeatFrom});
}

void stopVibrating() {
    if (isVibrating()) runMotors(0, 0);
    playing.reset();
}

bool isVibrating() {
    return playing && playing->step % 2 == 1;
}

bool hasVibrator() {
    if (options().headless) return false;
    if (builtInMotor()) return true;
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)))
            if (SDL_GameControllerHasRumble(pad)) return true;
    return false;
}

}  // namespace engine::Device
