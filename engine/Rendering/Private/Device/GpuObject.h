#pragma once

namespace engine {

/// Owns one OpenGL name. It may die at any time, even after its context: the name is deleted before the next picture.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GpuObject(Kind kind);
    GpuObject(const GpuObject&) = delete;
    ~GpuObject();

    unsigned name() const { return handle; }
    /// False once its context is gone.
    bool isUsable() const;

    static void deleteDiscarded();

private:
    Kind kind;
    unsigned handle = 0;
    int generation = 0;
};

}  // namespace engine
