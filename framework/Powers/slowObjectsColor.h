#pragma once

#include "framework/Framework.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Velmora {

class slowObject;

/// Added while an object is slowed: tints its materials toward the slow colour, tells the object and its children
/// by message to run slower, and after the slow's duration blends the colours back, tells them to run at their
/// normal speed again and removes itself. A slow lasts its duration in game time: 80 % slowed, 20 % blending back.
class slowObjectsColor : public engine::Component {
public:
    Color slowColor;
    float slowValue = 0;  ///< The slow factor handed to the receivers.
    float slowDownDuration = 0;  ///< Game seconds.
    float timer = 0;
    bool changeToSlow = true;
    bool changeToNormal = false;
    bool useSlowObjectColor = false;
    /// One entry for each material of each tinted renderer, parallel to the two colour lists.
    List<Ref<engine::Renderer>> rendererParts;
    List<Color> originalColor;
    List<Color> transistionColor;
    bool renderPartsStored = false;
    Ref<slowObject> slowObjectManager;  ///< The state that started the slow.
    Ref<SceneObject> objectToCallFunction;

    // The messages, sent to the slowed object and all its children; receivers are optional.
    std::string setReducedVelocityString = "setReducedVelocity";
    std::string setNormalVelocityString = "setNormalVelocity";
    std::string setCanMoveAIStateString = "setCanMoveAIState";
    std::string setOverrideAnimationSpeedActiveStateString = "setOverrideAnimationSpeedActiveState";

    /// Starts, or starts again, a slow by `newSlowValue` for `newSlowDownDuration` game seconds.
    void startSlowObject(bool newUseSlowObjectColor, Color newSlowColor, float newSlowValue, float newSlowDownDuration,
                         Ref<slowObject> owner);

protected:
    void onUpdate() override;

private:
    void storeRendererParts();
    void blendColors();
    void endSlow();
    void setColorsAtOnce();
    Shared<engine::Material> materialOfEntry(int index) const;
    /// Stops the character and holds its animation speed, below the slowest factor at which it still moves.
    void holdStill(bool still);

    bool holdingStill = false;  ///< The character was told to stand still and not yet to move again.
};

}  // namespace Velmora
