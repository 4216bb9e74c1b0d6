/*
 * Shows one card at a time and turns its events into those of `Advertising`. A request made while
 * a card is up is queued, and reported as failed from that card's next tick or at its end.
 */
#include "engine/Services/Advertising.h"

#include "engine/Scene/Scene.h"
#include "engine/Services/AdCard.h"

namespace engine {

namespace {

class HouseAdvertising : public Advertising {
public:
    ~HouseAdvertising() override {
        if (card) destroy(card->object());
    }

    void show(AdKind kind) override {
        if (card) {
            refused.add(kind);
            return;
        }
        card = AdCard::open(kind, shownCount++);
        ticking = card->ticked.connect([this] { reportRefusals(); });
        ending = card->ended.connect([this, kind](bool watched) { finish(kind, watched); });
    }

    bool isShowing() const override { return static_cast<bool>(card); }

private:
    void reportRefusals() {
        // The list is emptied before the handlers run, so one that calls `show` again adds to a
        // fresh list and not to the one being walked.
        for (const AdKind kind : std::exchange(refused, {})) failed(kind, "Another advertisement is on the screen.");
    }

    void finish(AdKind kind, bool watched) {
        reportRefusals();
        // Cleared ahead of the events, so their handlers see `isShowing()` false and can show the
        // next card.
        card = nullptr;
        if (watched && kind == AdKind::Rewarded) rewardEarned();
        closed(kind);
    }

    Ref<AdCard> card;
    List<AdKind> refused;
    int shownCount = 0;
    Connection ticking;
    Connection ending;
};

}  // namespace

Shared<Advertising> Advertising::create() {
    return makeShared<HouseAdvertising>();
}

}  // namespace engine
