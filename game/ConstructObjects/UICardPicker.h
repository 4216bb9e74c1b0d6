#pragma once

#include "game/Game.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace Quillmark {

class UIConstructUnit;

/// Works the construct menu by keys: the number keys click the group cards, and the wheel (away from the menu) or
/// `Step` clicks through the discovered entries. Whenever a group is shown, one of its shown cards is the chosen one.
class UICardPicker : public engine::Component {
public:
    Ref<Transform> groups;  ///< Holds the group cards, each with a `KeyPress`.
    Ref<engine::ScrollView> strip;  ///< Holds the entry cards.
    /// Optional: the line under the cards that says how a card opens. A card not found yet, or locked, takes no click
    /// itself, so a click on it lights this line up instead, rather than do nothing at all.
    Ref<engine::Label> advice;
    Color adviceLitColor = Color::yellow;
    float adviceLitTime = 3;  ///< Seconds.

    /// Chooses the card that many places on from the chosen one, going round at the ends. In a group in which none can
    /// be chosen yet it scrolls the strip that many windows on instead, so that the rest of its cards come into view.
    void Step(int places);

    /// Whether the group that has just been shown has a card to choose.
    static inline Event<bool> OnGroupShownEvent;

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onPointerClick(engine::PointerEvent& event) override;

private:
    /// Whether the widget lies in the look of a card that is not found yet or locked, which covers its button.
    static bool isOnAClosedCard(const SceneObject& widget);
    Routine dimAdviceLater();
    void dimAdvice();
    List<Ref<UIConstructUnit>> choosableCards() const;
    /// Entering the mode in a group with nothing found in it would greet the player with cards that he cannot use:
    /// the first group that has some is shown instead. Whether one was.
    bool showAGroupWithCards();
    /// Once the cards of the group are shown and laid out, so that the strip can be scrolled to the chosen one;
    /// `entering` the mode, after showing a group with cards.
    Routine chooseShownCardLater(bool entering);
    void chooseShownCard();
    void scrollTo(const UIConstructUnit& card);
    void scrollBy(int places);

    RoutineHandle choosing;
    RoutineHandle dimming;
    Color adviceColor;  ///< As authored.
    bool isAdviceLit = false;
};

}  // namespace Quillmark
