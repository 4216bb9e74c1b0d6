#pragma once

#include "game/Game.h"

namespace ScreenJoystick_Pelvar {

/// Brightens the pictures of a stick while it is used.
class TransporentShow : public engine::Component {
public:
    List<Ref<engine::Picture>> images;
    float startApha = 0;  ///< At rest.
    float finishAlpha = 0.5f;  ///< In use.
    float speed = 1;  ///< Alpha a second.

    /// Fades in.
    void Enable();
    /// Fades out.
    void Disable();
    void SetAlphaInImages(float value);

protected:
    void onDisable() override { fading.stop(); }

private:
    Routine fade(float from, float to, float direction);

    RoutineHandle fading;
    float alpha = 0;
};

}  // namespace ScreenJoystick_Pelvar
