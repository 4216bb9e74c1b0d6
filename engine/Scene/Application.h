#pragma once

#include "engine/Scene/Vocabulary.h"

/// The running program as a whole.
namespace engine::Application {

/// Seconds that a frame takes when there is no window.
inline constexpr double headlessFrameTime = 1.0 / 60.0;

/// Runs one whole frame in which `realSeconds` pass.
void runFrame(double realSeconds = headlessFrameTime);

/// Tells the components, when it is a change, that the program went to the background or came back. In the
/// background game time stands still, as on a phone that stops the program, and only real time passes.
void setPaused(bool paused);
bool isPaused();

/// Whether the game is being played, rather than its scenes being prepared by a setup tool, which switches it off
/// while it builds. True at every start.
void setPlaying(bool playing);
bool isPlaying();

/// Asks the main loop to end after this frame.
void quit();
bool isQuitting();
/// The end of a run: pauses (which is when the game saves), raises `onApplicationQuit`, then resets.
void shutDown();
/// Destroys every object, task and template and resets all class-wide state. `options()` stay.
void reset();

/// Frames a second that the main loop aims at; 0 follows the display.
int targetFrameRate();
void setTargetFrameRate(int rate);

/// Raised after the components have heard of a pause or a resume.
extern Event<bool> pauseChanged;
/// Raised when the device is short of memory.
extern Event<> lowMemory;
/// Raise this to make the caches drop the assets that nobody holds.
extern Event<> unloadUnusedAssets;

}  // namespace engine::Application
