#pragma once

#include <map>

#include "engine/Rendering/Private/Device/Program.h"
#include "engine/Rendering/Private/Pipeline/Appearance.h"
#include "engine/Rendering/Private/Pipeline/QualitySettings.h"

namespace engine {

/// The programs, each compiled when it is first needed, with just the features that it is asked for.
class Shaders {
public:
    const Program& surface(const Surface& surface, const QualitySettings& quality);
    const Program& shadowCaster(bool cutout);
    const Program& sky();
    /// Copies the scene to its destination, with the overlays' underlay over it if asked.
    const Program& finish(bool smoothEdges, bool withEffect, bool withUnderlay);
    /// Draws only the overlays' underlay, to be blended over what is there.
    const Program& underlay();

private:
    const Program& variant(const char* body, unsigned features);

    std::map<std::pair<const char*, unsigned>, Program> programs;
};

}  // namespace engine
