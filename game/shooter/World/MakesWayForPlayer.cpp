#include "game/shooter/World/MakesWayForPlayer.h"

#include "engine/Physics/Collider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/LabelPlacement.h"
#include "engine/Ui/WidgetGroup.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

/// Metres of the player's figure, up from his feet and out to either side of its middle, that hide what lies behind.
constexpr float figureHeight = 1.8f;
constexpr float figureHalfWidth = 0.3f;
/// Pixels that it keeps from the screen's panels and buttons, and farther that it has to be from them to come back, so
/// that a coin that spins at the edge of one does not blink.
constexpr float hudRoom = 8;

}  // namespace

void MakesWayForPlayer::onLateUpdate() {
    const Ref<Camera> camera = Camera::main();
    const Ref<PlayerBehaviour> player = PlayerBehaviour::GetInstance();
    const bool atTheCamera = camera && player && standsAtTheCamera(*camera);
    const bool inTheWay =
        camera && player &&
        (standsInTheWay(*camera, player->transform()) || aroundPlayer(player->transform()) || baseMakesWay());
    // Under the screen's panels it goes at once, rather than showing cut by their edge as it fades.
    offHud = keepsOffHud && camera && underHud(*camera, offHud ? 2 * hudRoom : hudRoom);
    if (offHud) show(0);
    const float wanted = offHud ? 0.0f : inTheWay ? shownShare : 1.0f;
    const float speed = Time::delta() / std::max(fadeTime, 1e-3f);
    if (share != wanted) show(moveTowards(share, wanted, speed * (1 - shownShare)));
    // Faded out wholly, it is not drawn at all.
    hide(atTheCamera || share <= 0);

    if (!label) return;
    const Vec3 away = player ? player->transform().position() - transform().position() : Vec3::one * infinity;
    const float metres = Vec2(away.x, away.z).length();
    // While what it labels makes way, the label would hang over nothing, at the top of the view where the camera
    // passes over the gun, as it does in building mode, where no figure stands on the plinth to hide it.
    const bool makesWay = metres < labelReach || (metres < fightLabelReach && player->IsUnderAttack()) ||
                          (camera && player && hiddenByPlayer(*camera, player->transform())) || atTheCamera || inTheWay;
    const float wantedLabel = makesWay ? 0.0f : 1.0f;
    if (labelAlpha != wantedLabel) showLabel(moveTowards(labelAlpha, wantedLabel, speed));
}

void MakesWayForPlayer::onDisable() {
    hide(false);
    show(1);
    if (label) showLabel(1);
}

std::optional<Bounds> MakesWayForPlayer::drawnBounds() {
    // A renderer that is switched off keeps no box: while they are hidden, the box from before stands for them.
    if (!hiddenRenderers.empty()) return shownBounds;
    shownBounds.reset();
    for (const Ref<Renderer>& renderer : transform().getComponentsInChildren<Renderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        if (shownBounds)
            shownBounds->include(renderer->bounds());
        else
            shownBounds = renderer->bounds();
    }
    return shownBounds;
}

bool MakesWayForPlayer::standsAtTheCamera(const Camera& camera) {
    const std::optional<Bounds> drawn = drawnBounds();
    if (!drawn) return false;

    const Vec3 eye = camera.transform().position();
    return distance(drawn->closestPoint(eye), eye) < hiddenReach;
}

bool MakesWayForPlayer::baseMakesWay() const {
    if (!goesWith) return false;
    return std::ranges::any_of(goesWith->getComponentsInChildren<Renderer>(),
                               [](const Ref<Renderer>& renderer) { return renderer->shownShare < 1; });
}

bool MakesWayForPlayer::aroundPlayer(const Transform& player) {
    if (!turns) return false;
    const std::optional<Bounds> drawn = drawnBounds();
    if (!drawn) return false;

    const Vec3 feet = player.position();
    if (feet.y >= drawn->max().y || feet.y + figureHeight <= drawn->min().y) return false;
    // What turns sweeps a ring about its place as wide as the farthest corner of its box.
    const Vec2 axis(transform().position().x, transform().position().z);
    float reach = 0;
    for (const float x : {-drawn->extents.x, drawn->extents.x})
        for (const float z : {-drawn->extents.z, drawn->extents.z})
            reach = std::max(reach, (Vec2(drawn->center.x + x, drawn->center.z + z) - axis).length());
    return (Vec2(feet.x, feet.z) - axis).length() < reach + figureHalfWidth;
}

bool MakesWayForPlayer::solidInTheWay(Vec3 eye, const Transform& player) const {
    for (const float height : {0.1f, figureHeight / 2, targetHeight, figureHeight}) {
        const Vec3 body = player.position() + Vec3::up * height;
        const float reach = distance(eye, body);
        if (reach <= 0) continue;
        const Ray line{eye, (body - eye) / reach};
        for (const Ref<Collider>& solid : transform().getComponentsInChildren<Collider>())
            if (!solid->isTrigger() && solid->isActiveAndEnabled() && solid->castRay(line, reach)) return true;
    }
    return false;
}

bool MakesWayForPlayer::standsInTheWay(const Camera& camera, const Transform& player) {
    const std::optional<Bounds> drawn = drawnBounds();
    if (!drawn) return false;
    if (solidInTheWay(camera.transform().position(), player)) return true;

    const Vec3 target = camera.worldToViewport(player.position() + Vec3::up * targetHeight);
    if (camera.worldToViewport(drawn->center).z >= target.z) return false;

    // The rectangle of the view that the box covers; all of the view when the near plane cuts it, none when it lies
    // wholly behind the camera.
    Vec2 low = Vec2::one * infinity;
    Vec2 high = -low;
    int behind = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f, (corner & 4) ? 1.f : -1.f);
        const Vec3 seen = camera.worldToViewport(drawn->center + drawn->extents * sign);
        if (seen.z <= camera.nearClip) ++behind;
        low = {std::min(low.x, seen.x), std::min(low.y, seen.y)};
        high = {std::max(high.x, seen.x), std::max(high.y, seen.y)};
    }
    if (behind == 8) return false;
    if (behind > 0) return true;
    if (target.x > low.x && target.x < high.x && target.y > low.y && target.y < high.y) return true;
    const float width = std::clamp(high.x, 0.f, 1.f) - std::clamp(low.x, 0.f, 1.f);
    const float height = std::clamp(high.y, 0.f, 1.f) - std::clamp(low.y, 0.f, 1.f);
    return std::max(width, 0.f) * std::max(height, 0.f) > fillShare;
}

bool MakesWayForPlayer::hiddenByPlayer(const Camera& camera, const Transform& player) const {
    const Vec3 at = camera.worldToViewport(transform().position());
    const Vec3 middle = player.position() + Vec3::up * (figureHeight / 2);
    const Vec3 centre = camera.worldToViewport(middle);
    if (centre.z <= 0 || at.z <= centre.z) return false;
    const Vec3 feet = camera.worldToViewport(player.position());
    const Vec3 head = camera.worldToViewport(player.position() + Vec3::up * figureHeight);
    const Vec3 side = camera.worldToViewport(middle + camera.transform().right() * figureHalfWidth);
    return at.y >= feet.y && at.y <= head.y && std::abs(at.x - centre.x) <= std::abs(side.x - centre.x);
}

bool MakesWayForPlayer::underHud(const Camera& camera, float room) {
    const std::optional<Bounds> drawn = drawnBounds();
    if (!drawn) return false;

    Vec2 low = Vec2::one * infinity;
    Vec2 high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f, (corner & 4) ? 1.f : -1.f);
        const Vec3 seen = camera.worldToScreen(drawn->center + drawn->extents * sign);
        // Cut by the near plane it is the camera's to deal with, not the screen's.
        if (seen.z <= camera.nearClip) return false;
        low = {std::min(low.x, seen.x), std::min(low.y, seen.y)};
        high = {std::max(high.x, seen.x), std::max(high.y, seen.y)};
    }
    const Rect shown{low.x - room, low.y - room, high.x - low.x + 2 * room, high.y - low.y + 2 * room};
    return std::ranges::any_of(LabelPlacement::widgetRects(camera.pixelRect()),
                               [&](const Rect& widget) { return widget.overlaps(shown); });
}

void MakesWayForPlayer::hide(bool hidden) {
    if (!hidden) {
        for (const Ref<Renderer>& renderer : hiddenRenderers)
            if (renderer) renderer->setEnabled(true);
        hiddenRenderers.clear();
        return;
    }
    for (const Ref<Renderer>& renderer : transform().getComponentsInChildren<Renderer>()) {
        if (!renderer->enabled()) continue;
        renderer->setEnabled(false);
        hiddenRenderers.add(renderer);
    }
}

void MakesWayForPlayer::show(float shown) {
    share = shown;
    for (const Ref<Renderer>& renderer : transform().getComponentsInChildren<Renderer>()) renderer->shownShare = share;
}

void MakesWayForPlayer::showLabel(float alpha) {
    labelAlpha = alpha;
    label->setAlpha(alpha);
    // A faded one takes no room among the labels that keep clear of each other.
    if (const Ref<Canvas> canvas = label->getComponent<Canvas>()) canvas->setEnabled(alpha > 0);
}

}  // namespace Brackwater
