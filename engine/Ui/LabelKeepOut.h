#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class Camera;

/// Keeps the labels that float over the scene off a place on the screen, for the labels that keep clear (see
/// `LabelPlacement`). On an object with a widget it keeps them off the widget, turned as it is, such as the crosshair
/// or the arrow of a hit marker; otherwise off its `box`, where it has one, such as the board of a sign whose words
/// are a part of a larger model; otherwise off what its renderers and those below it show, such as the player's own
/// character.
class LabelKeepOut : public Component {
public:
    /// Kept free round it, as a neighbourhood of the crosshair: in the widget's own units, or else in screen pixels.
    float margin = 0;
    /// Metres across, along its own axes and about its position; none while zero.
    Vec3 box = Vec3::zero;
    /// Labels over what stands nearer the camera than this object hide at once, as the name of one who walks between
    /// the camera and the player: it would stand large over the view, over a body that the camera sees through. The
    /// player's own character does this.
    bool hidesNearer = false;

    /// Where the labels keep off, in screen pixels, as the camera sees it; nothing when it shows nothing there.
    std::optional<Rect> screenRect(const Camera& camera) const;

    /// The enabled ones. For walks that call nobody.
    static const List<Ref<LabelKeepOut>>& active();

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
