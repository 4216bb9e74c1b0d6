#pragma once

#include "game/shooter/Framework/CanvasElement.h"

namespace Brackwater::UI::Menu {

/// What the pages of the main menu have in common.
class Page : public CanvasElement {
protected:
    /// Clicks, asks for another page and hides this one.
    template <class... Argument>
    void turnTo(Framework::Event<Argument...>& request, Argument... argument) {
        Events::MenuClickSound.Call();
        request.Call(argument...);
        Hide();
    }

    /// Clicks, and moves `index` one place forward (1) or back (-1) among `count` entries that wrap around.
    static void step(int& index, int direction, int count) {
        Events::MenuClickSound.Call();
        if (count > 0) index = (index + direction + count) % count;
    }
};

}  // namespace Brackwater::UI::Menu
