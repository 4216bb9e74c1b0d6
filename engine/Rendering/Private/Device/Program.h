#pragma once

#include <string>

#include "engine/Core/Geometry.h"
#include "engine/Rendering/Private/Device/GpuObject.h"

namespace engine {

/// A linked pair of shaders. The samplers "mainMap", "shadowMap" and "noiseMap" read the units of those names, and the
/// block "Scene" reads binding 0.
class Program : public GpuObject {
public:
    /// `source` holds both stages, told apart by the macro VERTEX. Throws with the compiler's log.
    explicit Program(const std::string& source);

    void use() const;
    /// The program must be in use.
    void set(const char* uniform, Vec4 value) const;

private:
    void attachStage(unsigned stage, const std::string& source) const;
};

}  // namespace engine
