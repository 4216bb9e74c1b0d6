#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class AudioClip;
class AudioSource;
class VehicleBody;

/// The motor, the tyres and the crashes of the `VehicleBody` on its object. It makes its own audio sources.
class VehicleSound : public Component {
public:
    Shared<AudioClip> motor;  ///< A loop, heard while somebody drives.
    float idlePitch = 0.7f;
    float topPitch = 2;
    float motorVolume = 0.6f;
    Shared<AudioClip> skid;  ///< A loop, heard while the tyres slide.
    float skidVolume = 0.5f;
    /// Metres a second of impact from which one of the body's crash sounds plays. Infinite leaves them to others.
    float crashSpeed = 4;

protected:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    float skidding() const;

    Ref<VehicleBody> vehicle;
    Ref<AudioSource> motorSource;
    Ref<AudioSource> skidSource;
    Ref<AudioSource> crashSource;
    int crashCount = 0;
    float nextCrashTime = 0;
};

}  // namespace engine
