#include "game/shooter/UI/PlayerHitMarker.h"

#include <tuple>

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/LabelKeepOut.h"
#include "engine/Ui/LabelPlacement.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Widget.h"
#include "game/UI/HeldQuestionLine.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Bullet/AbstractProjectile.h"
#include "game/shooter/InputControllers/VirtualJoystick.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/UI/FigureOnScreen.h"

using namespace engine;

namespace Brackwater::UI {

namespace {
constexpr float markerLife = 1;  ///< Seconds.
/// Seconds for which a marker stays even once its attacker is killed: one shot dead at point blank just after its blow
/// would otherwise take its arrow with it before the eye finds it, and the hurt would have come from nowhere.
constexpr float killedMarkerLife = 0.4f;
/// Pixels kept free between an arrow and the player's figure, between an arrow and the buttons and the stick, and
/// between an arrow and the screen's edges.
constexpr float figureGap = 10;
constexpr float controlGap = 4;
constexpr float edgeGap = 6;
/// The ways out that are tried for an arrow on the figure: farther from the crosshair or nearer it by steps of pixels,
/// and round it by steps of degrees, towards the figure's side. A degree round costs as much as these pixels out, so
/// that an arrow goes round only where going out or in does not clear it: gone round, it stands off its bearing, and
/// one of a foe straight ahead that went round the line at the top read as a shooter up and to the left.
constexpr float pushStep = 30;
constexpr int pushSteps = 5;
/// Share of its reach that an arrow keeps, however near the crosshair it is drawn, so that it stays clear of the aim.
constexpr float nearestReachShare = 0.5f;
constexpr float slideStep = 10;
constexpr int slideSteps = 12;
constexpr float pixelsPerDegree = 4;

Rect grown(Rect rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

bool isInside(Rect inner, Rect outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

/// Whether the attacker has been killed: nobody alive is left there to turn to. What is not a fighter, such as a
/// blast's place, stays marked.
bool isDead(const Transform& attacker) {
    const Ref<CombatUnit> unit = attacker.getComponentInParent<CombatUnit>();
    return unit && unit->IsDeath();
}

/// Whether `attacker` is the player himself, or a part of him or a gun that he holds: an arrow from him to himself
/// points nowhere.
bool isHimself(const Transform& attacker, const Transform& player) {
    if (&attacker == &player) return true;
    for (Ref<Transform> above = attacker.parent(); above; above = above->parent())
        if (&*above == &player) return true;
    return false;
}

/// The pixels that a widget covers, however it is turned.
Rect screenRectOf(const Widget& widget) {
    const Rect drawn = widget.rect();
    const Vec2 corners[] = {widget.localToScreen(drawn.min()), widget.localToScreen(drawn.max()),
                            widget.localToScreen({drawn.x, drawn.y + drawn.height}),
                            widget.localToScreen({drawn.x + drawn.width, drawn.y})};
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2 corner : corners) {
        low = Vec2(std::min(low.x, corner.x), std::min(low.y, corner.y));
        high = Vec2(std::max(high.x, corner.x), std::max(high.y, corner.y));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// A screen direction, from degrees clockwise from up.
Vec2 screenDirection(float degrees) {
    const float radians = degrees * degreesToRadians;
    return Vec2(std::sin(radians), std::cos(radians));
}
}  // namespace

void PlayerHitMarker::Subscribe() {
    showOn(Events::SceneLoaded, Events::GameResumed);
    hideOn(Events::GamePaused, Events::PlayerDied);
    listen(Events::PlayerBulletHit, &PlayerHitMarker::markShooter);
    listen(Events::PlayerZombieHit, &PlayerHitMarker::markAttacker);
    // The shots of enemies come on their own event, and hurt as much as blows; they are marked the same way.
    listen(Events::EnemyBulletHit, &PlayerHitMarker::markHarm);
}

void PlayerHitMarker::onStart() {
    player = PlayerBehaviour::instance;
    if (player) figure = player->getComponentInChildren<LabelKeepOut>();
    if (causeText) causeText->object().setActive(false);
}

void PlayerHitMarker::OnStartHiding() {
    // Stands apart from the markers, so that it is put away with them.
    if (causeText) causeText->object().setActive(false);
}

void PlayerHitMarker::onUpdate() {
    std::erase_if(markers, [](const Marker& marker) {
        const float struckAt = marker.until - markerLife;
        const bool fresh = Time::now() < struckAt + killedMarkerLife;
        if (marker.picture && marker.attacker && Time::now() < marker.until && (fresh || !isDead(*marker.attacker)))
            return false;
        destroy(marker.picture);
        return true;
    });
    // What the arrows keep off stays where it is while they turn and move, so it is gathered once for them all.
    if (!markers.empty()) {
        const std::vector<Rect> controls = controlRects();
        for (const Marker& marker : markers) show(marker, controls);
    }
    if (causeText && causeText->object().active() && Time::now() >= causeUntil) causeText->object().setActive(false);
}

float PlayerHitMarker::bearing(const Transform& attacker) const {
    // The screen is the camera's, which in the third person need not look where the body faces: the marker gives
    // the attacker's side as seen from the player along the view, which is ahead on the screen.
    const Ref<Camera> camera = Camera::main();
    const Transform& view = camera ? camera->transform() : player->transform();
    const Vec3 side = view.right();
    const Vec3 right = Vec3(side.x, 0, side.z).normalized();
    const Vec3 ahead = cross(right, Vec3::up);
    const Vec3 towards = attacker.position() - player->transform().position();
    return std::atan2(dot(towards, right), dot(towards, ahead)) * radiansToDegrees;
}

void PlayerHitMarker::show(const Marker& marker, const std::vector<Rect>& controls) const {
    const float towards = bearing(*marker.attacker);
    marker.picture->transform().setEulerAngles({0, 0, -towards});
    placeClearOfFigure(marker, towards, controls);

    // An attacker at the player's back is drawn in the picture, if at all, behind his own figure or see-through.
    float opacity = 1;
    if (std::abs(towards) > 90 || !PlayerBehaviour::isInView(*marker.attacker)) {
        const float wave = 0.5f + 0.5f * std::cos(Time::now() * unseenBeatRate * 2 * pi);
        opacity = lerp(unseenFaintest, 1, wave);
    }
    if (const Ref<Picture> picture = marker.picture->getComponent<Picture>()) picture->color.a = opacity;
}

std::optional<Rect> PlayerHitMarker::figureRect() const {
    const Ref<Camera> camera = Camera::main();
    if (!figure || !figure->isActiveAndEnabled() || !camera) return std::nullopt;
    return figure->screenRect(*camera);
}

std::optional<Rect> PlayerHitMarker::arrowRect(const Marker& marker) const {
    const Ref<LabelKeepOut> arrow = marker.picture->getComponentInChildren<LabelKeepOut>();
    const Ref<Camera> camera = Camera::main();
    if (!arrow || !camera) return std::nullopt;
    return arrow->screenRect(*camera);
}

std::vector<Rect> PlayerHitMarker::controlRects() const {
    std::vector<Rect> rects;
    const Ref<Canvas> canvas = getComponentInParent<Canvas>();
    const auto add = [&](const Component& control) {
        if (!control.isActiveAndEnabled() || (canvas && !control.transform().isWithin(&canvas->transform()))) return;
        if (const Ref<Widget> widget = control.getComponent<Widget>()) rects.push_back(screenRectOf(*widget));
    };
    // Only those on this canvas count, so it is searched rather than the whole scene, every frame.
    for (const Ref<Button>& button : canvas ? canvas->getComponentsInChildren<Button>() : findComponents<Button>())
        add(*button);
    for (const Ref<VirtualJoystick>& stick :
         canvas ? canvas->getComponentsInChildren<VirtualJoystick>() : findComponents<VirtualJoystick>())
        add(*stick);
    // The bars, counters and texts of the HUD, which the names over the scene keep off too: the arrow of a foe ahead
    // lay over the boss's bar and the line under it, which are read in the fight. The markers themselves are turned,
    // all but one that points straight ahead, which is left out with them.
    if (const Ref<Camera> camera = Camera::main())
        for (const Rect widget : LabelPlacement::widgetRects(camera->pixelRect(), {&transform()}))
            rects.push_back(widget);
    // The line that says why a question is held back for a fight stands at the top, where the arrow of a foe ahead
    // lies; it is read in the fight, and is kept free as the buttons are, on whichever canvas it stands.
    const Ref<Quillmark::HeldQuestionLine> line = Quillmark::HeldQuestionLine::Instance();
    if (line && line->plate && line->plate->isActiveInHierarchy())
        rects.push_back(screenRectOf(Widget::of(*line->plate)));
    return rects;
}

void PlayerHitMarker::placeClearOfFigure(const Marker& marker, float towards, const std::vector<Rect>& controls) const {
    Widget& picture = Widget::of(*marker.picture);
    picture.setOffset(Vec2::zero);
    const std::optional<Rect> body = figureRect();
    const std::optional<Rect> atRest = arrowRect(marker);
    const Ref<Camera> camera = Camera::main();
    // The thumbs rest on the stick and the buttons, and those are drawn over the markers: an arrow there is not seen.
    const auto isClear = [&](const Rect& arrow) {
        if (body && arrow.overlaps(grown(*body, figureGap))) return false;
        return std::ranges::none_of(controls,
                                    [&](const Rect& control) { return arrow.overlaps(grown(control, controlGap)); });
    };
    if (!atRest || !camera || isClear(*atRest)) return;

    // The arrow lies at its reach from the pivot, towards where it points; a way out keeps it pointing so, and puts it
    // nearer or farther along that bearing, or round the pivot at another.
    const Vec2 pivot = picture.localToScreen(picture.rect().min() + picture.rect().size() * picture.pivot());
    const float reach = (atRest->center() - pivot).length();
    // The offset is in the canvas's units, the search in the screen's pixels.
    const float pixelsPerUnit = (picture.localToScreen(Vec2(1, 0)) - picture.localToScreen(Vec2::zero)).length();
    if (pixelsPerUnit <= 0) return;
    const Rect screen = grown(camera->pixelRect(), -edgeGap);
    // One from behind goes round to the side of the attacker, not to the other: beside the figure on the left, an
    // arrow that points back and to the left reads at once, as it would not on the right.
    const float side = std::remainder(towards, 360.0f);
    const int fewestSlides = side < -90 ? 0 : -slideSteps;
    const int mostSlides = side > 90 && side < 180 ? 0 : slideSteps;
    const int pullSteps = static_cast<int>(reach * (1 - nearestReachShare) / pushStep);
    // Of two ways that cost alike, the one along the bearing, and of two such, the one farther out.
    using Rank = std::tuple<float, bool, bool>;  // cost, round, nearer
    std::optional<std::pair<Rank, Vec2>> best;
    for (int push = -pullSteps; push <= pushSteps; ++push) {
        for (int slide = fewestSlides; slide <= mostSlides; ++slide) {
            const float cost = std::abs(push) * pushStep + std::abs(slide) * slideStep * pixelsPerDegree;
            const Rank rank{cost, slide != 0, push < 0};
            if ((push == 0 && slide == 0) || (best && rank >= best->first)) continue;
            const Vec2 arrowAt = screenDirection(towards + slide * slideStep) * (reach + push * pushStep);
            const Vec2 shift = (arrowAt - screenDirection(towards) * reach) / pixelsPerUnit;
            picture.setOffset(shift);
            const std::optional<Rect> moved = arrowRect(marker);
            if (moved && isInside(*moved, screen) && isClear(*moved)) best = {rank, shift};
        }
    }
    picture.setOffset(best ? best->second : Vec2::zero);
}

bool PlayerHitMarker::IsOnFigure() const {
    const std::optional<Rect> body = figureRect();
    if (!body) return false;
    return std::ranges::any_of(markers, [&](const Marker& marker) {
        const std::optional<Rect> arrow = marker.picture ? arrowRect(marker) : std::nullopt;
        return arrow && arrow->overlaps(*body);
    });
}

void PlayerHitMarker::markShooter(Ref<AbstractProjectile> bullet) {
    // The player's own shots carry no shooter: one that comes back at him is his own doing, and is named so.
    if (bullet && bullet->MasterOfBullet())
        mark(bullet->MasterOfBullet());
    else
        tell();
}

void PlayerHitMarker::markAttacker(Ref<ZombieBehaviour> zombie) {
    if (zombie) mark(&zombie->transform());
}

void PlayerHitMarker::markHarm() {
    if (player) mark(player->LastHarm().attacker);
}

void PlayerHitMarker::mark(Ref<Transform> attacker) {
    if (!player) return;
    if (!attacker || isHimself(*attacker, player->transform())) return tell();

    auto marker = std::ranges::find_if(markers, [&](const Marker& known) { return known.attacker == attacker; });
    if (marker == markers.end()) marker = markers.insert(markers.end(), {attacker});
    if (!marker->picture) marker->picture = instantiate(hitMarkerPrefab, {.parent = transform()});
    show(*marker, controlRects());
    marker->until = Time::now() + markerLife;
}

void PlayerHitMarker::tell() {
    // Hidden, as once he has died of the harm, the word stays put away with the markers: nothing would take it down.
    if (!player || !causeText || !isActiveAndEnabled()) return;
    const std::string& cause = player->LastHarm().cause;
    causeText->text = cause.empty() ? std::string("Hurt") : fmt::format("Hurt by {}", cause);
    causeText->object().setActive(true);
    causeUntil = Time::now() + causeLife;
}

}  // namespace Brackwater::UI
