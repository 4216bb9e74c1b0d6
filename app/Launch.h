#pragma once

#include <string>

// The start of a run, which the game and the playtest tool share.
namespace app {

/// Makes the data folder (the user's own, unless `options()` names one), seeds the random numbers and reads the
/// project.
void launch();

/// Asks for a scene by its name in the project, or by its content path; an empty name asks for the first.
/// Throws for an unknown one.
void openScene(const std::string& name);

}  // namespace app
