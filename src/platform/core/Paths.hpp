#pragma once

#include <string>
#include <string_view>

/// Where the game's own read-only files are. They are found from the program's location, not the working directory.
namespace Paths {

/// A file as it is authored: `Asset("text/Persian.txt")`.
std::string Asset(std::string_view relativePath);

/// A file that the build makes (atlases, sounds, fonts), in the `data` folder beside the program.
std::string Baked(std::string_view relativePath);

/// The whole of a file; fails when it cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace Paths
