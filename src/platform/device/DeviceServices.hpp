#pragma once

#include <filesystem>

/// Gives the run its files and the network: the data folder with the save and the journal in it, the settings, and
/// HTTP. Without `settingsFile`, settings.json in the data folder is read if there is one. Call it on a new Runtime,
/// before anything else; it throws StorageError with one line for the player.
///
/// The clock stays manual and the device an ordinary phone, so that a run can be replayed.
void InstallStorageAndNetwork(const std::filesystem::path& dataFolder, const std::filesystem::path& settingsFile = {});

/// The same, with the system's clock and this machine's memory: everything that a player's run needs.
void InstallDeviceServices(const std::filesystem::path& dataFolder, const std::filesystem::path& settingsFile = {});
