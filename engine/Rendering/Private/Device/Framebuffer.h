#pragma once

#include <optional>

#include "engine/Core/Shared.h"
#include "engine/Rendering/Private/Device/GpuTexture.h"

namespace engine {

/// Something to draw into, clear at first.
class Framebuffer {
public:
    enum class Layout { Color, ColorAndDepth, Multisampled, Depth };

    /// `samples` counts for `Layout::Multisampled` only; the device's limit caps it.
    Framebuffer(int width, int height, Layout layout, int samples = defaultSamples);

    /// Makes `buffer` anew unless it is such a one already.
    static Framebuffer& ensure(std::unique_ptr<Framebuffer>& buffer, int width, int height, Layout layout,
                               int samples = defaultSamples);

    static constexpr int defaultSamples = 4;

    int width() const { return columns; }
    int height() const { return rows; }
    unsigned name() const { return object.name(); }
    /// The colours, or with `Layout::Depth` the depths. Empty when multisampled.
    const GpuTexture& texture() const { return contents; }

    /// Also sets the viewport to all of it.
    void bind() const;
    /// Blends the samples of each pixel into a buffer of the same size.
    void resolveInto(const Framebuffer& other) const;
    Shared<Image> read() const;

private:
    void attachStorage(std::optional<GpuObject>& storage, unsigned attachment, unsigned format) const;

    int columns;
    int rows;
    Layout layout;
    int samples;
    int asked = 0;  ///< The samples that `ensure` asked for, before the device's cap.
    GpuObject object{GpuObject::Kind::Framebuffer};
    GpuTexture contents;
    std::optional<GpuObject> colorStorage;
    std::optional<GpuObject> depthStorage;
};

}  // namespace engine
