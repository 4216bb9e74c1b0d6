#pragma once

#include "game/Game.h"

namespace Quillmark {

class ManagerSystem : public engine::Component {
public:
    static inline Event<bool> OnActiveNPCEvent;
};

}  // namespace Quillmark
