/*
 * Makes OpenGL names and puts off deleting them. The constructor opens a context if there is none
 * and notes its generation; the destructor makes no OpenGL call and only adds the name to a list,
 * which deleteDiscarded works through later.
 */
#include "engine/Rendering/Private/Device/GpuObject.h"

#include <epoxy/gl.h>

#include "engine/Rendering/Private/Device/GpuContext.h"

namespace engine {
namespace {

struct Discarded {
    GpuObject::Kind kind;
    GLuint name;
    int generation;
};

/// Never destroyed, since static objects discard their names while the program ends.
std::vector<Discarded>& discarded() {
    static auto* const names = new std::vector<Discarded>;
    return *names;
}

}  // namespace

GpuObject::GpuObject(Kind kind) : kind(kind) {
    GpuContext::require();
    generation = GpuContext::generation();
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &handle); break;
        case Kind::Buffer: glGenBuffers(1, &handle); break;
        case Kind::VertexArray: glGenVertexArrays(1, &handle); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &handle); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &handle); break;
        case Kind::Program: handle = glCreateProgram(); break;
    }
}

GpuObject::~GpuObject() {
    discarded().push_back({kind, handle, generation});
}

bool GpuObject::isUsable() const {
    // Objects are made with a generation of at least 1, so after abandon, when the current one is
    // 0, none of them is usable.
    return generation == GpuContext::generation();
}

void GpuObject::deleteDiscarded() {
    for (const Discarded& object : discarded()) {
        // Contexts hand out the same small numbers again. Texture 5 of generation 1 may have a
        // namesake in generation 2, which a delete call would destroy, so the old name just drops
        // off the list.
        if (object.generation != GpuContext::generation()) continue;
        switch (object.kind) {
            case Kind::Texture: glDeleteTextures(1, &object.name); break;
            case Kind::Buffer: glDeleteBuffers(1, &object.name); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &object.name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &object.name); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &object.name); break;
            case Kind::Program: glDeleteProgram(object.name); break;
        }
    }
    discarded().clear();
}

}  // namespace engine
