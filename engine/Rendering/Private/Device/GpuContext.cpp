/*
 * Opens or adopts an OpenGL ES context and numbers it, so that objects can tell whether the
 * context they were made in is still the current one. require does nothing while a context is
 * open; otherwise it opens one without a window and leaves it to adoptCurrent to check the version
 * and give out the next number.
 */
#include "engine/Rendering/Private/Device/GpuContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include "engine/Core/Error.h"

namespace engine::GpuContext {
namespace {

// epoxy reports a version as ten times the major number plus the minor one, so 3.0 is 30.
constexpr int leastVersion = 30;

// Counts on through abandon, so that no number is used twice: after context 1 is abandoned the
// next one is 2, and leftovers of the first cannot pass for objects of the second.
int contextsOpened = 0;
int currentGeneration = 0;
std::string deviceName;

void expect(bool success, std::string_view step) {
    if (!success) throw Error(fmt::format("Cannot draw: there is no usable OpenGL ES 3.0 ({} failed)", step));
}

void openOffScreen() {
    expect(epoxy_has_egl(), "loading EGL");
    expect(epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"), "finding an off-screen driver");
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    expect(display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr), "starting the driver");
    expect(eglBindAPI(EGL_OPENGL_ES_API), "choosing OpenGL ES");

    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    expect(context != EGL_NO_CONTEXT, "making a context");
    // Without a surface there is no default framebuffer to show anything, so drawing has to go
    // into framebuffer objects.
    expect(eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context), "using the context");
}

}  // namespace

void require() {
    if (isOpen()) return;
    openOffScreen();
    adoptCurrent();
}

void adoptCurrent() {
    expect(epoxy_gl_version() >= leastVersion, "the version check");
    deviceName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    currentGeneration = ++contextsOpened;
}

void abandon() {
    currentGeneration = 0;
}

bool isOpen() {
    return currentGeneration != 0;
}

int generation() {
    return currentGeneration;
}

const std::string& name() {
    return deviceName;
}

bool isSoftware() {
    constexpr std::string_view rasterisers[] = {"llvmpipe", "softpipe", "SwiftShader", "Software"};
    return std::ranges::any_of(rasterisers, [](auto word) { return deviceName.find(word) != std::string::npos; });
}

}  // namespace engine::GpuContext
