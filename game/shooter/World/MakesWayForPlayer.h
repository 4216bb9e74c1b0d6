#pragma once

#include "game/Game.h"

namespace engine {
class Camera;
class Renderer;
class WidgetGroup;
}  // namespace engine

namespace Brackwater {

/// Fades what is drawn on and below it while it stands between the camera and the player, or nearer to the camera
/// than the player and filling much of its view, or, where it `turns`, while his figure stands in the ring that it
/// sweeps, and fills it in again once it is out of the way: the big gun that
/// turns over a weapon stand, which the camera behind a player standing on the plinth would otherwise see right in
/// front of it, or a coin beside the camera, which would hang as a big gold disc under the buttons. Right at the
/// camera it is not drawn at all, since even a ghost of it would fill the view there. Place it on the object that
/// holds what is drawn.
class MakesWayForPlayer : public engine::Component {
public:
    float targetHeight = 1.2f;  ///< Metres above the player's feet of the point that stays in view.
    float fillShare = 0.1f;  ///< Of the view, above which it makes way while it stands nearer than the player.
    /// How much of it still shows while it makes way. At 0 it fades out wholly, and is then not drawn at all.
    float shownShare = 0.2f;
    float fadeTime = 0.15f;  ///< Seconds to thin out or fill in.
    /// Metres from the camera to the box of what is drawn within which it is not drawn at all.
    float hiddenReach = 1.5f;
    /// A label over it, such as a stand's sign, that goes while the player stands within `labelReach` of it: seen from
    /// so near, it would float far over the gun that it names, over a doorway or whatever stands behind, and the
    /// stand's question names the gun then. It goes too while his figure hides what it labels, over which it would
    /// hang with nothing under it, and while this makes way itself. It needs a canvas on its object. Optional.
    Ref<engine::WidgetGroup> label;
    float labelReach = 2.1f;  ///< Metres along the ground.
    /// It turns about its place, as a stand's gun does over the plinth: it makes way too while his figure stands
    /// within the ring that it sweeps, where it would turn through his legs.
    bool turns = false;
    /// What it stands on, which the camera thins as it thins the props in its way, such as a stand's plinth under its
    /// gun: while any of what is drawn of it is thinned, this makes way too, rather than float whole over a ghost of
    /// its base. Optional.
    Ref<engine::Transform> goesWith;
    /// Metres along the ground within which the label also goes while the player is under attack: a fight by the
    /// stand, as with the boss at the player's side, is aimed past it, where the sign would hang beside the crosshair
    /// among the names of the foes, and the stand's question waits for the fight to end.
    float fightLabelReach = 6;
    /// It goes at once while what is drawn of it stands under a panel or a button of the screen, as the labels over the
    /// scene keep off them, and comes back once it is clear of them again: the coin that spins over an offer point,
    /// which the health bar would cut at the top.
    bool keepsOffHud = false;

    /// Late, after the camera has moved.
    int executionOrder() const override { return 110; }

protected:
    void onLateUpdate() override;
    void onDisable() override;

private:
    /// The box round what is drawn, also while it is hidden.
    std::optional<engine::Bounds> drawnBounds();
    bool standsInTheWay(const engine::Camera& camera, const Transform& player);
    /// One of its solids, such as a watchtower's leg, lies on a line from `eye` to his figure, from his feet to his
    /// head, though the box round all of it lies beyond him.
    bool solidInTheWay(Vec3 eye, const Transform& player) const;
    bool standsAtTheCamera(const engine::Camera& camera);
    bool baseMakesWay() const;
    /// His figure stands within the ring that it sweeps as it turns.
    bool aroundPlayer(const Transform& player);
    /// It lies behind the player's figure in the picture, which hides it.
    bool hiddenByPlayer(const engine::Camera& camera, const Transform& player) const;
    /// What is drawn of it stands under one of the screen's panels or buttons, or within `room` pixels of one.
    bool underHud(const engine::Camera& camera, float room);
    void show(float share);
    void hide(bool hidden);
    void showLabel(float alpha);

    float share = 1;
    float labelAlpha = 1;
    bool offHud = false;  ///< Gone for the screen's panels and buttons.
    List<Ref<engine::Renderer>> hiddenRenderers;  ///< Those that it switched off, to switch on again.
    std::optional<engine::Bounds> shownBounds;  ///< Round what was drawn when it was last shown.
};

}  // namespace Brackwater
