#pragma once

#include "game/Game.h"

namespace engine {
class WorldLabel;
}

namespace Quillmark {

/// A short-lived text in the world that faces the camera, and grows with distance so that it stays readable.
class UIExperienceUp : public engine::Component {
public:
    static constexpr float timeUpdate = 0.12f;  ///< Real seconds.
    static constexpr float timeLife = 1.5f;
    static constexpr float scaleFactor = 8;  ///< Of the size at `maxDistance` to that at `minDistance`.
    static constexpr float minDistance = 6;
    static constexpr float maxDistance = 50;

    Ref<engine::WorldLabel> floatingText;

    void Set(std::string text);

protected:
    void onStart() override;

private:
    Routine faceCamera();

    Ref<Transform> cameraTransform;
    float startFontSize = 3.5f;
};

}  // namespace Quillmark
