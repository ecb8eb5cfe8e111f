#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whether a guarded read goes through a symbolic link at the file's own place. Files in the data folder are the game's
/// own, so a link there is refused: it could lead a write, or a read the game trusts, anywhere on the device.
enum class FileLinks { Follow, Refuse };

/// The bytes of a file that the game reads without having written it, read with care: only a regular file, never a
/// pipe, a device or a folder (which could block for ever or never end), and of at most `maxBytes`.
///
///     const auto text = ReadGuardedFile(folder / "settings.json", SettingsFile::kLongestFile, FileLinks::Refuse);
///
/// None when nothing is there. Throws StorageError, one line that names the file and what is wrong with it, when
/// something is there that cannot be read as asked.
std::optional<std::string> ReadGuardedFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           FileLinks links = FileLinks::Follow);

/// Replaces a file in the data folder without following a link: the bytes go to a new `.part` file beside it, created
/// afresh after a stale one is removed, which is then renamed into place. A link at the `.part` name is moved aside as
/// `SetAsideLink` does, one at the file's own name is replaced; neither is written through, and a kill leaves the old
/// file or the new one. Throws StorageError.
void WriteGuardedFile(const std::filesystem::path& path, std::string_view bytes);
