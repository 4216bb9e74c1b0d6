#pragma once

#include "game/shooter/Framework/CanvasElement.h"

namespace engine {
class Label;
class Picture;
class WidgetGroup;
}  // namespace engine

namespace Quillmark {
class ProgressBar;
}

namespace Brackwater::UI {

/// Makes each loss of the player's health plain to an eye that watches the crosshair: a red glow round the edges of
/// the screen flashes, brighter the more was lost, and fades; the health bar lights up and its heart shakes. While
/// health is low the glow beats, faster and stronger the lower it is, and never goes out between beats, so that a
/// glance at any moment sees it from the first point under the threshold on. It runs on game time, so it stands still
/// in the pause menu. While the player stands in a place that will kill him, such as a toxic spill, the glow beats
/// fast and a line says what the place is and the seconds that he has left, until he steps out. Place it on a widget
/// over the whole screen with a `WidgetGroup`, which it fades.
class HurtFlash : public CanvasElement {
public:
    Ref<engine::WidgetGroup> glow;
    Ref<Quillmark::ProgressBar> healthBar;  ///< Whose heart shakes.
    Ref<engine::Picture> healthFill;  ///< Lights up.
    float weakestFlash = 0.5f;  ///< Of the glow, for the smallest hurt.
    float flashPerPoint = 0.04f;  ///< More of the glow for each hit point lost.
    float strongestFlash = 1;
    float fadeTime = 0.9f;  ///< Seconds that the strongest flash takes to fade.
    float lowHealth = 40;  ///< Hit points below which the glow beats.
    float lowGlow = 0.55f;  ///< Of the glow, at the top of a beat at the lowest health.
    /// Of `lowGlow`, at the top of a beat just under `lowHealth`.
    float firstBeatShare = 0.6f;
    /// Of `lowGlow`, that the glow keeps between beats while health is low.
    float restShare = 0.4f;
    float beatTime = 1.1f;  ///< Seconds between beats at the lowest health; twice that at `lowHealth`.
    Ref<engine::Label> dangerText;  ///< "Toxic! Step out: 3 s", while he stands in a place that will kill him,
    float dangerGlow = 1;  ///< and the glow at the top of each beat then,
    float dangerBeatTime = 0.5f;  ///< and the seconds between those beats.
    Color litFill = Color::white;  ///< Of the health bar, just after a hurt.
    float litTime = 0.35f;  ///< Seconds that the bar takes to go back to its colour.

    void Subscribe() override;
    /// Of the glow now, from 0 to 1.
    float Strength() const { return strength; }

protected:
    void onStart() override;
    void onUpdate() override;
    void OnStartHiding() override;

private:
    void onHealthChanged();
    /// Of the glow, beating while the player stands in a place that will kill him; and the line that says so.
    float warnOfDanger(float health);
    void show(float value);

    float lastHealth = 0;
    float flash = 0;
    float lit = 0;  ///< Seconds of the bar's light that are left.
    float beatPhase = 0;
    float dangerPhase = 0;
    float strength = 0;
    Color fillColor;
};

}  // namespace Brackwater::UI
