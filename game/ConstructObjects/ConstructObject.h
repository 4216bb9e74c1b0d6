#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Marks an object that was built or restored. However it is destroyed, the world forgets it.
class ConstructObject : public engine::Component {
protected:
    void onDestroy() override;
};

}  // namespace Quillmark
