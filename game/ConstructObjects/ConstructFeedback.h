#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Lets content answer building, selling and discovering, as with a sound.
class ConstructFeedback : public engine::Component {
public:
    CallbackList<> onBuilt;
    CallbackList<> onSold;
    CallbackList<> onDiscovered;

protected:
    void onStart() override;
};

}  // namespace Quillmark
