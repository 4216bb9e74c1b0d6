#pragma once

#include "framework/Audio/AudioElement.h"

namespace Velmora::Audio {

/// The scene's single holder of an external audio player: an `IExternalAudioPlayer` component on this object.
/// A second manager removes itself.
class AudioManager : public engine::Component {
public:
    static Ref<AudioManager> Instance();
    static void SetInstance(Ref<AudioManager> manager);
    /// Forgets the manager.
    static void Init();

    Ref<IExternalAudioPlayer> GetExternalAudioPlayer() const;

protected:
    void onCreate() override;
};

}  // namespace Velmora::Audio
