#pragma once

#include "engine/Scene/Component.h"
#include "engine/Ui/Align.h"

namespace engine {

class Widget;

/// Sizes its widget to what it holds, and (in derived classes) places the active children. Layouts run after
/// `onLateUpdate`.
class Layout : public Component {
public:
    bool fitWidth = false;
    bool fitHeight = false;
    Vec2 padding;  ///< Kept free at the left and right, and at the top and bottom.

    /// Runs every layout now, for code that needs the result within the same frame.
    static void updateAll();

protected:
    void onEnable() override;
    void onDisable() override;

    /// The room that the content needs, given the room inside the padding.
    virtual Vec2 measure(Vec2 room) const = 0;
    virtual void arrange(Rect /*room*/) {}
    /// The children to place.
    std::vector<Widget*> items() const;

private:
    Rect innerRect() const;
    bool fit();
};

/// Sizes a widget to the label on it or, failing that, to the first label below it.
class FitText : public Layout {
public:
    FitText() { fitHeight = true; }

protected:
    Vec2 measure(Vec2 room) const override;
};

/// Lines the children up, each at its own size.
class LineLayout : public Layout {
public:
    float spacing = 8;
    Align align = Align::Center;
    bool stretch = false;  ///< Makes each child as thick as the line.
    bool share = false;  ///< Divides the length of the line equally among the children.

protected:
    /// 0 for x, 1 for y.
    virtual int axis() const = 0;
    Vec2 measure(Vec2 room) const override;
    void arrange(Rect room) override;
};

/// From left to right.
class RowLayout : public LineLayout {
protected:
    int axis() const override { return 0; }
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
protected:
    int axis() const override { return 1; }
};

/// Cells of one size, row by row from the top.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{8, 8};
    int columns = 0;  ///< 0 for as many as `rows` calls for, or else as many as fit.
    int rows = 0;
    Align align = Align::TopLeft;

protected:
    Vec2 measure(Vec2 room) const override;
    void arrange(Rect room) override;

private:
    int columnsFor(int itemCount, float width) const;
};

/// Keeps a layout from placing this child.
class IgnoreLayout : public Component {};

}  // namespace engine
