#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Where a wave comes out. The fields only describe the point to whoever inspects the scene.
class CreatePoint : public engine::Component {
public:
    static constexpr Color colorAreaActive{1, 0.25f, 0};

    const std::string& TimeName() const { return _timeName; }
    void SetTimeName(std::string text) { _timeName = std::move(text); }
    const std::string& Name() const { return _name; }
    void SetName(std::string text) { _name = std::move(text); }
    Color ColorAreaNorm() const { return colorAreaNorm; }
    void SetColorAreaNorm(Color color) { colorAreaNorm = color; }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }

private:
    std::string _timeName = "0";
    std::string _name;
    Color colorAreaNorm{0, 1, 0.5f};
    bool isActive = false;
};

}  // namespace Quillmark
