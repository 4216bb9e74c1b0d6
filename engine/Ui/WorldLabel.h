#pragma once

#include "engine/Scene/Component.h"
#include "engine/Ui/Align.h"

namespace engine {

class Font;
class WidgetPainter;
class TextBlock;

/// Text that stands in the scene by itself, without a canvas. It reads from the side that its forward points away from.
class WorldLabel : public Component {
public:
    WorldLabel();
    ~WorldLabel() override;

    std::string text;
    Shared<Font> font;  ///< The standard typeface when unset.
    float fontSize = 0.3f;  ///< Metres.
    Color color = Color::white;
    Align align = Align::Center;  ///< The point of the text that lies at the transform.
    float width = infinity;  ///< Metres at which lines break.
    float outline = 0;  ///< Metres.
    Color outlineColor{0.08f, 0.1f, 0.16f};
    bool facesCamera = false;
    float drawDistance = infinity;  ///< Metres beyond which it is not drawn.
    /// Keeps out of the screen's widgets and of nearer such labels, and fades out towards its draw distance. See
    /// `LabelPlacement`.
    bool keepsClear = false;
    /// Screen pixels that one which keeps clear keeps round it besides, from the widgets, the keep-outs and the other
    /// labels, as a popup over what the player shoots at keeps well off the crosshair.
    float clearance = 0;
    bool onTop = false;  ///< Not hidden by what stands in front of it, such as a wall.

    void setText(std::string value) { text = std::move(value); }
    void setColor(Color value) { color = value; }
    float alpha() const { return color.a; }
    void setAlpha(float value) { color.a = value; }

    /// The enabled ones. For walks that call nobody.
    static const List<Ref<WorldLabel>>& active();

    /// How opaque the main camera shows one that keeps clear, in this frame, and the screen pixel at which it shows
    /// its origin, after it was moved clear (see `LabelPlacement`).
    float shownAlpha() const;
    Vec2 shownScreenPoint() const;

    /// What the text covers, in the object's own space.
    Rect rect() const;
    void paint(WidgetPainter& painter) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::unique_ptr<TextBlock> block;
};

}  // namespace engine
