#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Core/Event.h"
#include "engine/Core/List.h"

/// The machine that the game runs on.
namespace engine::Device {

/// 32 hexadecimal digits, drawn at the first call and kept in the data folder. They say nothing about the hardware.
std::string identifier();

/// Shows an http or https address in the user's browser. Anything else is refused with a logged error.
/// Without a window nothing is opened.
bool openWebAddress(std::string_view address);
/// Raised for each address that was accepted.
extern Event<std::string> webAddressOpened;

/// Shows a folder that exists in the desktop's file browser, by its file address: no shell or command line is
/// involved, so no character of the path can do more than name it. Anything else is refused with a logged warning.
/// Without a window nothing is opened.
bool openFolder(const std::filesystem::path& folder);
/// Raised with the file address of each folder that was accepted.
extern Event<std::string> folderOpened;

/// Shakes whatever can shake; without such hardware nothing is felt. A new request replaces the one before.
void vibrate(int milliseconds, float strength = 1);
/// Milliseconds of rest and of shaking by turns, rest first. After the last it goes on at `repeatFrom`, unless -1.
void vibratePattern(List<int> milliseconds, int repeatFrom = -1);
void stopVibrating();
bool isVibrating();
/// Whether anything here can shake: the machine's own motor or a pad that rumbles. Without a window, nothing.
bool hasVibrator();

}  // namespace engine::Device
