#pragma once

#include <string>

/// The one OpenGL ES context.
namespace engine::GpuContext {

/// Opens an off-screen context unless there is one. Throws when there is no OpenGL ES 3.0.
void require();
/// Uses the context that is current instead. Throws when it is too old.
void adoptCurrent();
/// Forgets the context, and with it everything that was made in it.
void abandon();

bool isOpen();
/// Differs for each context; 0 without one.
int generation();
const std::string& name();
/// Whether the processor does the drawing.
bool isSoftware();

}  // namespace engine::GpuContext
