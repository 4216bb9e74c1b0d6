/*
 * Leaves timed marks behind a moving object and hands them to the ribbon, newest first. The late
 * update drops old marks and adds new ones; `path` joins them to the object's present position.
 */
#include "engine/Rendering/TrailRenderer.h"

#include "engine/Scene/Scene.h"

namespace engine {
namespace {

/// After whatever moves the object.
constexpr int lastOfAll = 10000;

}  // namespace

TrailRenderer::TrailRenderer() {
    endWidth = 0;
    endColor = Color::white.withAlpha(0);
}

int TrailRenderer::executionOrder() const {
    return lastOfAll;
}

void TrailRenderer::onEnable() {
    Renderer::onEnable();
    clear();
}

void TrailRenderer::onLateUpdate() {
    // One mark beyond its time stays, so that the tail can slide towards the next instead of jumping.
    const float expiry = Time::now() - time;
    while (marks.count() > 1 && marks[1].time <= expiry) marks.removeAt(0);
    if (!emitting) {
        // A single mark makes no band, so the fading trail ends here.
        if (marks.count() == 1) clear();
        return;
    }

    const Vec3 position = transform().position();
    // While the object stays near its only mark, that mark's time is renewed.
    if (marks.empty() || distance(marks.back().position, position) >= spacing)
        marks.add({position, Time::now()});
    else if (marks.count() == 1)
        marks.back().time = Time::now();
}

std::vector<Vec3> TrailRenderer::path() const {
    std::vector<Vec3> points;
    if (emitting && !marks.empty()) points.push_back(transform().position());
    for (int index = marks.count() - 1; index >= 0; --index) points.push_back(marks[index].position);
    if (marks.count() > 1) {
        // With marks at 1.0 and 1.2 seconds, a `time` of 0.5 and the clock at 1.6, the tail is
        // halfway between them.
        const float gone = inverseLerp(marks[0].time, marks[1].time, Time::now() - time);
        points.back() = lerp(marks[0].position, marks[1].position, gone);
    }
    return points;
}

}  // namespace engine
