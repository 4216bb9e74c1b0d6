#pragma once

#include "engine/Scene/Tween.h"
#include "game/Game.h"

namespace Quillmark {

/// A fill bar with a value text, a caption and an icon that can shake. The texts and the icon are optional.
class ProgressBar : public engine::Component {
public:
    static constexpr float Duration = 0.1f;  ///< Seconds of each half of a text's pulse.
    static constexpr float Multiplier = 1.3f;
    static constexpr float ShakeDuration = 0.5f;
    static constexpr float JumpDuration = 0.5f;
    static constexpr float ShakeStrength = 5;
    static constexpr float ShakeJumpPower = 1;
    static constexpr float ShakeInterval = 0.25f;
    static constexpr int NumJumps = 1;

    Ref<engine::Picture> image;
    Ref<engine::Label> percentText;
    Ref<engine::Label> infoText;
    Ref<engine::Picture> _imageIcon;
    std::string prefix = "%";  ///< Follows the percentage.
    bool isInvert = false;  ///< The bar fills as the value falls.
    bool isFullClear = false;  ///< A full bar is shown empty.

    void Set(float val, float max);
    /// Shows `text` in place of the percentage.
    void Set(const std::string& text, float val, float max);
    /// Fills the image, and answers how far, from 0 to 1.
    float GetPercent(float val, float max);
    float Progress() const { return progress; }

    std::string InfoText() const;
    /// Also shakes the icon and pulses the text.
    void SetInfoText(const std::string& text);
    /// Pulses any text: up from `startScale` and back to it, in real time.
    void ChangeScale(Ref<engine::Label> text, Vec3 startScale);
    void ShakeAnim(bool isLoop);
    void StopAim() { shaking.kill(); }

    bool IsVisible() const { return isVisible; }
    void SetIsVisible(bool visible);
    bool IsInvert() const { return isInvert; }
    void SetIsInvert(bool invert) { isInvert = invert; }
    bool IsFullClear() const { return isFullClear; }
    void SetIsFullClear(bool fullClear) { isFullClear = fullClear; }

protected:
    void onStart() override;

private:
    float progress = 0;
    Vec3 _startScaleText;
    engine::Tween shaking;
    bool isVisible = true;
};

}  // namespace Quillmark
