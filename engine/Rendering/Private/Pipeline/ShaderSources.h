#pragma once

/// GLSL for `Program`. Each is compiled after `common`. All work on sRGB values and write premultiplied alpha.
namespace engine::ShaderSources {

extern const char* const common;
extern const char* const lit;
extern const char* const unlit;
extern const char* const hologram;
extern const char* const water;
extern const char* const shadowCaster;
extern const char* const sky;
extern const char* const finish;

}  // namespace engine::ShaderSources
