#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Gives its object's label other words on a touch device, where there are no keys or mouse to speak of.
class TouchText : public engine::Component {
public:
    std::string text;  ///< Nothing keeps the label's own words.

protected:
    void onStart() override;
};

}  // namespace Quillmark
