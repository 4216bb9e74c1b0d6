#pragma once

#include "engine/Core/Color.h"
#include "framework/Framework.h"

namespace engine {
class Picture;
}

namespace Velmora {

/// Marks a language's button while that language is the game's: its picture takes `currentColor` then, and
/// `otherColor` while another one is in use, also when the language was chosen in an earlier scene.
class currentLanguageMark : public engine::Component {
public:
    std::string language;  ///< As titled in the localization files.
    Ref<engine::Picture> picture;
    engine::Color currentColor = engine::Color::white;
    engine::Color otherColor = engine::Color::white;

protected:
    void onUpdate() override;
};

}  // namespace Velmora
