#pragma once

#include "engine/Content/Content.h"
#include "engine/Core/Options.h"
#include "engine/Input/InputFeed.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Widget.h"
#include "tests/Support/EngineTest.h"

namespace engine {

/// A screen of 1280 by 720 pixels, so that a canvas unit is a pixel.
class UiTest : public EngineTest {
protected:
    UiTest() { resizeScreen(1280, 720); }
    ~UiTest() override { resizeScreen(1280, 720); }

    static void resizeScreen(int width, int height) {
        options().width = width;
        options().height = height;
    }

    /// An overlay canvas with these children, each on a line of its own.
    void show(const std::string& children) { canvas = spawnFromText("Canvas:\nchildren:" + children); }

    template <class T = Widget>
    T& get(std::string_view name) const {
        return *canvas->transform().findDescendant(name)->getComponent<T>();
    }

    /// What a widget covers, in pixels.
    Rect onScreen(std::string_view name) const {
        const auto corners = get(name).worldCorners();
        const Vec3 size = corners[2] - corners[0];
        return {std::round(corners[0].x), std::round(corners[0].y), std::round(size.x), std::round(size.y)};
    }

    static void tap(Vec2 pixel) {
        InputFeed::touchDown(0, pixel);
        InputFeed::touchUp(0);
        runFrames(2);
    }

    Ref<SceneObject> canvas;
};

inline void PrintTo(const Rect& rect, std::ostream* stream) {
    *stream << rect.width << " x " << rect.height << " at " << rect.x << ", " << rect.y;
}

}  // namespace engine
