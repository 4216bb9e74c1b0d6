/*
 * Turns a floating text to the camera and resizes it at real-time intervals until its object is
 * destroyed.
 */
#include "game/CombatExperience/UIExperienceUp.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/WorldLabel.h"

using namespace engine;

namespace Quillmark {

void UIExperienceUp::onStart() {
    destroy(object(), timeLife);
    if (Camera::main()) cameraTransform = Camera::main()->transform();
    // Each resize starts from this size; scaling the current one would compound.
    startFontSize = floatingText->fontSize;
    start(faceCamera());
}

void UIExperienceUp::Set(std::string text) {
    floatingText->text = std::move(text);
}

Routine UIExperienceUp::faceCamera() {
    while (cameraTransform) {
        transform().setRotation(cameraTransform->rotation());
        const float farness =
            inverseLerp(minDistance, maxDistance, distance(transform().position(), cameraTransform->position()));
        // At distance 28, `farness` is 0.5, and a start size of 3.5 becomes 15.75.
        floatingText->fontSize = lerp(startFontSize, startFontSize * scaleFactor, farness);
        co_await realSeconds(timeUpdate);
    }
}

}  // namespace Quillmark
