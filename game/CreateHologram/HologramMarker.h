#pragma once

#include "game/Game.h"

namespace engine {
class Label;
}

namespace Quillmark {

/// Rings the placement hologram on the screen, with its distance, while it stands so far off that it is a speck under
/// the dot: a click builds there. Place it on the hologram's root; the mark is a widget on an overlay canvas.
class HologramMarker : public engine::Component {
public:
    Ref<SceneObject> mark;
    Ref<engine::Label> distanceText;  ///< Optional.
    /// Optional: a line of its own, such as "No room here", which goes below the mark and its distance while they show
    /// over it, and back to its own place once they go.
    Ref<SceneObject> note;
    float farDistance = 12;  ///< Metres from the camera beyond which the mark shows.
    float markHeight = 0.5f;  ///< Metres above the hologram's foot at which the mark is centred.

protected:
    void onLateUpdate() override;
    void onDisable() override;

private:
    /// Moves the note below the mark, where they would overlap.
    void keepNoteClear(bool markShows);

    std::optional<Vec2> noteOffset;  ///< Where the note was placed by itself.
};

}  // namespace Quillmark
