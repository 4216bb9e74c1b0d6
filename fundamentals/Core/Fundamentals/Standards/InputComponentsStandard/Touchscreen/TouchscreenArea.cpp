#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Touchscreen/TouchscreenArea.h"

#include "engine/Core/Options.h"
#include "engine/Input/Input.h"

using namespace engine;

namespace Fundamentals {

namespace {

bool isWithin(Vec2 point, Vec2 low, Vec2 high) {
    return point.x >= low.x && point.x < high.x && point.y >= low.y && point.y < high.y;
}

}  // namespace

std::optional<TouchscreenArea::Contact> TouchscreenArea::find(Vec2 anchorMin, Vec2 anchorMax) {
    const Vec2 screen(static_cast<float>(options().width), static_cast<float>(options().height));
    std::optional<Contact> found;
    for (const Touch& touch : Input::touches()) {
        if (found || !isWithin(touch.position / screen, anchorMin, anchorMax)) continue;

        const int seen = fingers.indexOf(touch.finger);
        // A step can fall between two frames, so the touch's own phase and delta may belong to a frame never seen.
        const bool began = touch.phase == TouchPhase::Began || seen < 0;
        found = Contact{touch.position, seen < 0 ? touch.delta : touch.position - positions[seen], began};
    }

    fingers.clear();
    positions.clear();
    for (const Touch& touch : Input::touches()) {
        fingers.add(touch.finger);
        positions.add(touch.position);
    }
    return found;
}

}  // namespace Fundamentals
