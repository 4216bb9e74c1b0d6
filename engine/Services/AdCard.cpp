/*
 * Builds a full-screen advertisement out of widgets, animates it and closes it when its time is up
 * or it is skipped. `open` assembles the picture, the countdown and the skip button, then takes
 * the input away from the game; `end` gives it back and reports whether the card was watched to
 * the end. Everything that moves is worked out from the real time since opening, so a paused game
 * does not hold the card up.
 */
#include "engine/Services/AdCard.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CursorLock.h"
#include "engine/Ui/KeyBinding.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Pointers.h"
#include "engine/Ui/Widget.h"

namespace engine {

namespace {

struct Poster {
    const char* product;
    const char* onTheCan;
    const char* slogan;
    Color backdrop;
    Color can;
};

constexpr Poster posters[] = {
    {"Gravity Fizz",
     "FIZZ",
     "The only soda that picks you up and throws you across the map.",
     {0.16f, 0.62f, 0.9f},
     {1, 0.45f, 0.2f}},
    {"Ragdoll Cola", "COLA", "Goes down easy.\nSo will you.", {0.98f, 0.56f, 0.2f}, {0.86f, 0.18f, 0.25f}},
    {"Zombie Brew", "BREW", "Waking the dead, every single morning.", {0.52f, 0.36f, 0.86f}, {0.38f, 0.74f, 0.26f}},
};

constexpr int topmost = 30000;
constexpr int rayCount = 10;
constexpr float rayLength = 1600;
// A full turn takes 45 seconds.
constexpr float rayDegreesPerSecond = 8;
constexpr Vec2 canPlace{-310, -10};
constexpr Color ink{0.08f, 0.1f, 0.18f};
constexpr Color metal{0.86f, 0.89f, 0.93f};
constexpr Color gold{1, 0.84f, 0.28f};
constexpr Color shade{0.62f, 0.62f, 0.72f};

SceneObject& addWidget(const SceneNode& parent, std::string name, Vec2 offset, Vec2 size,
                       Anchor anchor = Anchor::Center) {
    SceneObject& object = SceneObject::create(std::move(name), parent.transform());
    Widget& widget = object.addComponent<Widget>();
    widget.setAnchor(anchor);
    widget.setSize(size);
    widget.setOffset(offset);
    return object;
}

// The infinite default radius rounds the ends fully, which makes a disc of a square widget such as
// the badge or a bubble; 0 keeps the corners sharp.
Picture& paint(SceneObject& object, Color color, float radius = infinity) {
    Picture& picture = object.addComponent<Picture>();
    picture.color = color;
    picture.radius = radius;
    return picture;
}

Label& write(SceneObject& object, std::string text, float size, Align align = Align::Center) {
    Label& label = object.addComponent<Label>();
    label.text = std::move(text);
    label.fontSize = size;
    label.align = align;
    return label;
}

SceneObject& addRays(const SceneNode& card) {
    // A holder without a size, in the same place as the can: turning it swings all the rays around
    // the can's middle.
    SceneObject& rays = addWidget(card, "Rays", canPlace, {});
    for (int index = 0; index < rayCount; ++index) {
        Picture& ray = paint(addWidget(rays, "Ray", {}, Vec2::one * 2 * rayLength), Color::white.withAlpha(0.08f), 0);
        ray.fillDirection = FillDirection::Clockwise;
        // Half of each ray's share of the circle, so that gaps as wide as the rays remain: with 10
        // rays, each covers 18 degrees and they start 36 apart, at 0, 36, 72 and so on.
        ray.fill = 0.5f / rayCount;
        ray.fillStart = static_cast<float>(index) * 360 / rayCount;
    }
    return rays;
}

SceneObject& addCan(const SceneNode& card, const Poster& poster) {
    SceneObject& can = addWidget(card, "Can", canPlace, {});
    // The rims are 40 taller than the body and 34 narrower, so 20 of them shows above and below
    // it.
    paint(addWidget(can, "Rims", {}, {176, 384}), metal, 16).gradient = shade;

    Picture& body = paint(addWidget(can, "Body", {}, {210, 344}), poster.can, 34);
    body.gradient = shade;
    body.shadow = ink.withAlpha(0.35f);
    body.shadowOffset = {8, -12};
    body.shadowBlur = 22;
    paint(addWidget(can, "Glint", {-76, 0}, {16, 270}), Color::white.withAlpha(0.3f));

    Picture& badge = paint(addWidget(can, "Badge", {}, {168, 168}), Color::white);
    badge.outline = 8;
    badge.outlineColor = gold;
    write(badge.object(), poster.onTheCan, 44).color = poster.can;

    // x, y and diameter.
    for (const Vec3 bubble : {Vec3{-170, 130, 46}, {-150, 205, 24}, {165, 170, 58}, {190, 70, 26}, {-185, -90, 30}})
        paint(addWidget(can, "Bubble", bubble.xy(), Vec2::one * bubble.z), Color::white.withAlpha(0.7f)).ring = 4;
    return can;
}

void addWords(const SceneNode& card, const Poster& poster) {
    // The text starts at 270 - 320 = -50, clear of the can's outermost bubble, which reaches -310
    // + 190 + 13 = -107 while the can is upright. The slogan has the same offset and width across,
    // to line up with it.
    Label& product = write(addWidget(card, "Product", {270, 80}, {640, 120}), poster.product, 88, Align::Left);
    product.minFontSize = 40;
    product.outline = 6;
    product.shadow = ink.withAlpha(0.4f);
    product.shadowOffset = {0, -7};

    Label& slogan = write(addWidget(card, "Slogan", {270, -70}, {640, 150}), poster.slogan, 36, Align::TopLeft);
    slogan.shadow = ink.withAlpha(0.4f);

    SceneObject& tag = addWidget(card, "Tag", {28, -28}, {190, 40}, Anchor::TopLeft);
    paint(tag, ink.withAlpha(0.45f));
    write(tag, "Advertisement", 19);
}

}  // namespace

AdCard& AdCard::open(AdKind kind, int number) {
    // Numbers past the last poster start over: 4 gives the second of the three. The cast comes
    // before the remainder, so a negative number cannot give a negative index.
    const Poster& poster = posters[static_cast<std::size_t>(number) % std::size(posters)];
    SceneObject& root = SceneObject::create("Advertisement");
    root.makePersistent();
    root.addComponent<Canvas>().sortOrder = topmost;
    root.addComponent<FreeCursor>();
    paint(root, poster.backdrop, 0).gradient = shade;

    AdCard& card = root.addComponent<AdCard>();
    card.duration = kind == AdKind::Rewarded ? rewardedSeconds : interstitialSeconds;
    card.openedAt = Time::real();
    card.rays = addRays(root).transform();
    card.can = addCan(root, poster).transform();
    addWords(root, poster);
    card.addCountdown(kind);
    card.addSkipButton(kind);
    // Fills in the first frame, which would otherwise show an empty countdown. It uses the rays,
    // the can, the dial and the label, so it has to follow all the calls that create them.
    card.showTime(0);
    // The game behind the card takes no input: a finger that was turning the view lets go of it, and a key that found
    // no button is not kept for one. But one that comes unasked is not seen at once, and the keys and the fingers of
    // that moment were meant for the game.
    if (kind == AdKind::Interstitial) KeyBinding::holdOverUnseen(root);
    Pointers::cancelPresses();
    if (kind == AdKind::Interstitial) Pointers::holdOverUnseen(root);
    KeyBinding::dropWaiting();
    // Kept for `end`, which must release what was held over here, and only for this kind.
    card.holdsOver = kind == AdKind::Interstitial;
    return card;
}

void AdCard::onUpdate() {
    ticked();
    const float elapsed = Time::real() - openedAt;
    showTime(elapsed);
    if (elapsed >= duration) end(true);
}

void AdCard::addCountdown(AdKind kind) {
    SceneObject& clock = addWidget(*this, "Countdown", {-28, -28}, {84, 84}, Anchor::TopRight);
    paint(clock, ink.withAlpha(0.45f));
    // Left empty here, as `showTime` writes the number.
    secondsLeft = write(clock, "", 36);

    dial = paint(addWidget(clock, "Dial", {}, {84, 84}), gold);
    dial->ring = 8;
    dial->fillDirection = FillDirection::CounterClockwise;

    // Its right edge is 128 from the side: 28 of margin and 84 of clock, with 16 between them.
    SceneObject& caption = addWidget(*this, "Caption", {-128, -28}, {400, 84}, Anchor::TopRight);
    write(caption, kind == AdKind::Rewarded ? "Your reward in" : "Back to the game in", 24, Align::Right).shadow =
        ink.withAlpha(0.4f);
}

void AdCard::addSkipButton(AdKind kind) {
    const bool forfeits = kind == AdKind::Rewarded;
    SceneObject& button = addWidget(*this, "Skip", {-28, 34}, {forfeits ? 290.0f : 170.0f, 66}, Anchor::BottomRight);
    paint(button, ink.withAlpha(0.6f)).outline = 3;
    write(button, forfeits ? "Skip, no reward" : "Skip", 26);
    button.addComponent<Button>().onClick.subscribe(this, &AdCard::skip);

    KeyPress& key = button.addComponent<KeyPress>();
    key.key = Key::Escape;
    key.padButton = PadButton::B;
}

void AdCard::showTime(float elapsed) {
    dial->fill = 1 - elapsed / duration;
    // Rounded up, so 2.3 seconds left reads 3. The last frame may come after the duration has
    // passed, and the lower bound keeps it from showing 0 or less.
    secondsLeft->text = toText(std::max(ceilToInt(duration - elapsed), 1));
    rays->setLocalEulerAngles({0, 0, -elapsed * rayDegreesPerSecond});
    // Leans between 5 and 13 degrees, swaying once in about 3.1 seconds.
    can->setLocalEulerAngles({0, 0, 9 + 4 * std::sin(elapsed * 2)});
}

void AdCard::end(bool watched) {
    // The time may run out in the frame in which the card is skipped. Whichever comes first
    // deactivates the object below, so the second call stops here and the end is reported once.
    if (!object().active()) return;

    object().setActive(false);
    destroy(object());
    // A fire button held through the card fires again, by its key or by a thumb, and a thumb held on the stick walks
    // on; a key that skipped it is let go by now. Keys pressed while it was shown were for the card, not for a dialog
    // that it covered.
    KeyBinding::dropWaiting();
    KeyBinding::resumeHeld();
    Pointers::resumeHeld();
    if (holdsOver) KeyBinding::releaseHeldOver();
    // Comes last, so that whoever listens finds the card inactive and the input already handed
    // back.
    ended(watched);
}

}  // namespace engine
