/*
 * Keeps one open card of the shown group chosen and moves that choice along. Enabling the menu and
 * showing a group both restart one shared routine, which waits a frame and then picks a card; the
 * wheel goes through `Step` at once. Cards and groups are chosen by clicking their buttons, so
 * their own click handlers do the work and no choice is stored here. Apart from that, a click on a
 * closed card lights the advice line for a set time.
 */
#include "game/ConstructObjects/UICardPicker.h"

#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/KeyBinding.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/PointerEvent.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Widget.h"
#include "game/ConstructObjects/UIConstructUnit.h"
#include "game/ConstructObjects/UIGroupUnit.h"

using namespace engine;

namespace Quillmark {

namespace {

/// How near an end of the strip counts as at it, as a part of the way.
constexpr float endSlack = 0.01f;

}  // namespace

void UICardPicker::onStart() {
    if (advice) adviceColor = advice->color;
    // Keys go out in the order the bindings are found: three groups get 1, 2 and 3. A tenth
    // binding keeps the key it was authored with.
    int digit = static_cast<int>(Key::Digit1);
    for (const Ref<KeyPress> binding : groups->getComponentsInChildren<KeyPress>())
        if (digit <= static_cast<int>(Key::Digit9)) binding->key = static_cast<Key>(digit++);
    UIGroupUnit::OnActiveGroupEvent.subscribe(this, [this](int) {
        strip->setPosition(Vec2::zero);
        restart(choosing, chooseShownCardLater(false));
    });
}

void UICardPicker::onEnable() {
    restart(choosing, chooseShownCardLater(true));
}

/// Leaving the mode ends the routine that would dim the line again.
void UICardPicker::onDisable() {
    dimAdvice();
}

void UICardPicker::onUpdate() {
    // Over the menu the wheel scrolls the strip instead.
    const float wheel = Input::mouseScroll().y;
    // A locked cursor counts as away from the menu, wherever its position lies.
    const bool overMenu = !Input::isCursorLocked() && Widget::of(*this).containsScreenPoint(Input::mousePosition());
    // One card a frame however far the wheel turned: -3 still gives `Step(1)`.
    if (wheel != 0 && !overMenu) Step(wheel < 0 ? 1 : -1);
}

void UICardPicker::onPointerClick(PointerEvent& event) {
    if (!advice || !event.hovered || !isOnAClosedCard(*event.hovered)) return;
    advice->color = adviceLitColor;
    isAdviceLit = true;
    // Restarted, so that a second click gives the line its full time again.
    restart(dimming, dimAdviceLater());
}

bool UICardPicker::isOnAClosedCard(const SceneObject& widget) {
    const Ref<UIConstructUnit> card = widget.getComponentInParent<UIConstructUnit>();
    if (!card) return false;
    const auto isIn = [&](Ref<SceneObject> look) {
        return look && look->isActiveInHierarchy() && widget.transform().isWithin(look->transform());
    };
    return isIn(card->isNotFoundObject) || isIn(card->lockImage);
}

Routine UICardPicker::dimAdviceLater() {
    co_await seconds(adviceLitTime);
    dimAdvice();
}

void UICardPicker::dimAdvice() {
    // The flag is set only where `advice` exists and its authored colour has been read, so
    // disabling without a lit line touches neither.
    if (!isAdviceLit) return;
    isAdviceLit = false;
    advice->color = adviceColor;
}

List<Ref<UIConstructUnit>> UICardPicker::choosableCards() const {
    // Switched-off cards are left out here, which limits the search to the group on show.
    List<Ref<UIConstructUnit>> cards = strip->getComponentsInChildren<UIConstructUnit>();
    cards.removeWhere(
        [](Ref<UIConstructUnit> card) { return !card->IsFound() || card->lockImage->isActiveInHierarchy(); });
    return cards;
}

// False has two meanings, that the shown group already has cards or that no group has any; in both
// the caller goes on to `chooseShownCard`.
bool UICardPicker::showAGroupWithCards() {
    if (!choosableCards().empty()) return false;
    // The cards of the groups not shown are switched off, their locks with them.
    const List<Ref<UIConstructUnit>> all = strip->getComponentsInChildren<UIConstructUnit>(Inactive::Include);
    const auto hasCards = [&](const UIGroupUnit& group) {
        return std::ranges::any_of(all, [&](Ref<UIConstructUnit> card) {
            // Asks for the lock's own switch. In a hidden group no lock is active in the
            // hierarchy, so by that test a locked card would pass as open.
            return card->IdGroup() == group.IdIndex() && card->IsFound() && !card->lockImage->active();
        });
    };
    for (const Ref<UIGroupUnit> group : groups->getComponentsInChildren<UIGroupUnit>()) {
        if (!hasCards(*group)) continue;
        group->button->click();
        return true;
    }
    return false;
}

Routine UICardPicker::chooseShownCardLater(bool entering) {
    co_await nextFrame();
    // Its cards are laid out in the next frame, when the group's own choosing runs.
    if (entering && showAGroupWithCards()) co_return;
    chooseShownCard();
}

/// Otherwise the hologram would be of a card that is not in sight, or of none while the menu offers some.
void UICardPicker::chooseShownCard() {
    const List<Ref<UIConstructUnit>> cards = choosableCards();
    OnGroupShownEvent(!cards.empty());
    // A card that is still chosen keeps its place, without a new click or scroll.
    if (cards.empty() || std::ranges::any_of(cards, &UIConstructUnit::IsActiveConstructUnit)) return;
    cards.front()->button->click();
    scrollTo(*cards.front());
}

void UICardPicker::Step(int places) {
    const List<Ref<UIConstructUnit>> cards = choosableCards();
    if (cards.empty()) return scrollBy(places);

    const auto chosen =
        std::ranges::find_if(cards, [](Ref<UIConstructUnit> card) { return card->IsActiveConstructUnit(); });
    const int count = cards.count();
    // Adding `count` keeps a step back from going negative: of 5 cards, -1 from the first gives 0
    // - 1 + 5 = 4, the last. With none chosen the first is taken, whichever way the step goes.
    const int index =
        chosen == cards.end() ? 0 : (static_cast<int>(chosen - cards.begin()) + places % count + count) % count;
    cards[index]->button->click();
    scrollTo(*cards[index]);
}

void UICardPicker::scrollTo(const UIConstructUnit& card) {
    const Rect row = Widget::of(*card.transform().parent()).rect();
    const float window = Widget::of(*strip).rect().width;
    // How far the window's left edge must lie along the row to centre the card. With a row of 1000
    // and a window of 400, a card at 500 gives 300 of the 600 that can scroll, so 0.5; one at 100
    // gives -100, clamped to 0.
    const float centred = card.transform().localPosition().x - row.x - window / 2;
    if (row.width > window) strip->setPosition({clamp01(centred / (row.width - window)), 0});
}

void UICardPicker::scrollBy(int places) {
    const List<Ref<UIConstructUnit>> all = strip->getComponentsInChildren<UIConstructUnit>();
    if (all.empty() || places == 0) return;
    const float row = Widget::of(*all.front()->transform().parent()).rect().width;
    const float window = Widget::of(*strip).rect().width;
    // Nothing to scroll, and the division below needs a row wider than the window.
    if (row <= window) return;

    const float now = strip->position().x;
    const bool atTheEnd = places > 0 ? now >= 1 - endSlack : now <= endSlack;
    // One window as a part of the scrollable way: 400 / (1000 - 400) is about 0.67. Steps from 0
    // thus stop at 0.67 and at 1, and only the next one goes round to 0.
    const float next = now + window / (row - window) * static_cast<float>(places);
    strip->setPosition({atTheEnd ? (places > 0 ? 0.0f : 1.0f) : clamp01(next), 0});
}

}  // namespace Quillmark
