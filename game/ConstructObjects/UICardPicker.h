#pragma once

#include "game/Game.h"

namespace engine {
class ScrollView;
}

namespace Quillmark {

class UIConstructUnit;

/// Works the construct menu while the mouse is busy looking: the number keys click the group cards, and the wheel or
/// `Step` clicks through the discovered entries.
class UICardPicker : public engine::Component {
public:
    Ref<Transform> groups;  ///< Holds the group cards, each with a `KeyPress`.
    Ref<engine::ScrollView> strip;  ///< Holds the entry cards.

    /// Chooses the card that many places on from the chosen one, going round at the ends.
    void Step(int places);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void scrollTo(const UIConstructUnit& card);
};

}  // namespace Quillmark
