#pragma once

#include "game/Game.h"

namespace Quillmark {

class UICreatePrefabCount : public engine::Component {
public:
    void SetText(std::string text);
};

}  // namespace Quillmark
