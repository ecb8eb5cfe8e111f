#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// A file or folder that the game needs cannot be used. The message is one line, fit to show to the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The folder that holds everything the game writes, locked against a second copy of the game while this lives.
class DataFolder {
public:
    /// A scratch folder, made on first use and removed with this object.
    DataFolder() = default;
    /// Creates the folder. Throws StorageError when it cannot be written or another copy of the game holds it.
    explicit DataFolder(std::filesystem::path path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    static DataFolder& Current();
    /// The user's own place for an application's data, by the XDG rules.
    static std::filesystem::path DefaultPath(std::string_view applicationName);
    /// Whether a name that came from outside can only mean a file directly inside a folder.
    static bool IsPlainFileName(std::string_view name);

    const std::filesystem::path& Path();

private:
    std::filesystem::path path_;
    bool isScratch_ = false;
    int lockFile_ = -1;
};

/// A name beside `path` that nothing has yet, for keeping a file that the game will not use: "NAME.KIND-1", "-2"...
std::filesystem::path UnusedNameBeside(const std::filesystem::path& path, std::string_view kind);
/// Whether `path` is itself a symbolic link; the link is not followed to find out.
bool IsSymbolicLink(const std::filesystem::path& path);
/// The game opens nothing in its data folder through a symbolic link: a link in the place of one of its files is moved
/// aside, unfollowed, as "NAME.link-N", with one line, and the game goes on with a file of its own. Returns whether
/// there was one. Throws StorageError when the link cannot be moved.
bool SetAsideLink(const std::filesystem::path& path);

/// The bytes of a file; none when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
/// Replaces a file, so that a kill leaves either the old or the new one. Throws StorageError.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);
