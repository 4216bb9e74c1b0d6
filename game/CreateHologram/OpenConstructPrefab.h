#pragma once

#include <map>

#include "game/CreateHologram/SearchHologramData.h"

namespace Quillmark {

class HologramRenderer;

/// Marks the root of a catalogue template as something to discover. Until the player's record holds its id, an instance
/// stays frozen and unhurt, and shows as a hologram when the player aims near it. Discovery removes the marker.
class OpenConstructPrefab : public engine::Component {
public:
    /// Seconds that the aim has to stay off a shown object before it looks as it is again. The view jolts and turns
    /// from foe to foe in a fight, across the edge of the aim-near circle and back, and the object flickered.
    static constexpr float holdTime = 0.6f;

    bool isOpenTest = false;  ///< It discovers itself as soon as it stands in the scene.

    /// With the catalogue id, when the object turns out to be discovered.
    Event<int> OnFindIDEvent;

    void Construct(Shared<SearchHologramData> hologramData) { _hologramData = hologramData; }

    void OnKinematic();
    void OffKinematic();
    /// Makes it an ordinary object: mortal, free to move and no longer marked.
    void release();
    void ActivateHologram();
    void DeactivateHologram();
    /// Whether the aim-near test shows it as a hologram in this frame.
    bool isNearTheAim() const { return _isChecked; }

protected:
    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;
    void onDestroy() override { DeactivateHologram(); }

private:
    void makeInvulnerable();
    void setPuppetOn(bool on);
    /// A scanner may be showing it through the same renderer, and keeps it a hologram when the aim moves off.
    bool isScanned() const;

    std::map<Ref<engine::Rigidbody>, bool> dictionaryRigidbody;  ///< Whether each was kinematic before the freeze.
    Shared<SearchHologramData> _hologramData;
    Ref<HologramRenderer> _hologramRenderer;
    Ref<engine::Camera> _mainCamera;
    Vec3 _screenCenter;
    bool _isChecked = false;
    bool _previousState = false;
    float _offAimTime = 0;  ///< Seconds that a shown object has been outside the circle.
};

}  // namespace Quillmark
