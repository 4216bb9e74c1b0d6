#pragma once

#include "game/Game.h"

namespace Brackwater {

/// The bar over a vehicle. It faces the player on foot, and gives way to `progressBarHP` while the player drives.
class VehicleHealthBar : public engine::Component {
public:
    static constexpr float scaleFactor = 0.8f;
    /// What the bar counts as whole for a vehicle without an `ObjectHealth`.
    static constexpr float fullHealth = 100;

    Ref<Transform> holder;  ///< Its z axis is turned towards the viewer.
    Ref<engine::Picture> fillImage;
    Ref<ProgressBar> progressBarHP;  ///< Optional.
    /// Optional: fire and smoke, shown while the vehicle has `burningHealth` percent or less of its health left, so
    /// that nobody is taken unawares when it blows up.
    Ref<SceneObject> burning;
    float burningHealth = 35;

    void UpdateHP(float hp);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Ref<Transform> player;
    Ref<Transform> cameraTransform;
    Vec3 startScale;
    Vec3 endScale;
};

}  // namespace Brackwater
