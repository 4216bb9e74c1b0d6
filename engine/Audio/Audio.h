#pragma once

#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioSource.h"

/// Sound as a whole. The device opens with the first sound unless the run is headless; without one all is silent.
namespace engine::Audio {

/// The most sounds that are heard at once. The quietest of the rest run on unheard.
inline constexpr int voiceLimit = 32;

/// Plays a clip once at a place in the world. Does nothing without a clip.
void playAt(Shared<AudioClip> clip, Vec3 position, float volume = 1);

/// The listener's volume, in [0, 1].
float volume();
void setVolume(float volume);
/// While the listener is paused every sound waits, except those of sources that ignore it.
bool isPaused();
void setPaused(bool paused);

/// How many sounds are running, heard or not.
int playingCount();
/// Raised whenever a sound starts.
extern Event<const AudioClip&> soundStarted;

/// Whether the sound libraries print their own reports of the device (one that is missing or busy, say) on the standard
/// error stream. They do not at first: the log tells of a missing device in one line. Takes effect at the first sound.
void setLibraryReports(bool printed);

/// Mixes into memory instead of a device, until the engine is reset. Throws when the library cannot.
void startCapture(int sampleRate);
/// The next `frames` of the mix: left and right alternate.
std::vector<float> capture(int frames);

}  // namespace engine::Audio
