/*
 * Gathers pairs of drawing functions as they are constructed and later calls them in order of
 * construction, handing on the caller's sink; a null function is passed over.
 */
#include "engine/Rendering/DrawListSource.h"

#include "engine/Core/Guard.h"

namespace engine {
namespace {

struct Source {
    DrawListSource::InWorld inWorld;
    DrawListSource::OnScreen onScreen;
};

// A local static is built on first use, so sources defined as static objects elsewhere can
// register whatever order the files are initialised in.
std::vector<Source>& sources() {
    static std::vector<Source> all;
    return all;
}

}  // namespace

DrawListSource::DrawListSource(InWorld inWorld, OnScreen onScreen) {
    sources().push_back({inWorld, onScreen});
}

void DrawListSource::collectInWorld(const Camera& camera, const WorldListSink& draw) {
    for (const Source& source : sources())
        if (source.inWorld) guarded(nullptr, "drawing in the world", [&] { source.inWorld(camera, draw); });
}

void DrawListSource::collectOnScreen(const OverlayListSink& draw) {
    for (const Source& source : sources())
        if (source.onScreen) guarded(nullptr, "drawing on the screen", [&] { source.onScreen(draw); });
}

}  // namespace engine
