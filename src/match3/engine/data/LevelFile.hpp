#pragma once

#include "match3/engine/data/LevelData.hpp"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>

/// Reads the level files of assets/levels/, whose README describes the format.
namespace LevelFile {

/// A level that cannot be played. The text names the file, the line, the cell where there is one, and the reason.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Finds the assets that a level names. Each lookup gives null for a name that it does not know.
struct Names {
    std::function<LevelTarget*(std::string_view)> goal;
    std::function<LevelPalette*(std::string_view)> palette;
    std::function<GridContentProviderBase*(std::string_view)> contentProvider;
};

/// Reads and checks a level, and lets its goals derive their values from the board. `source` names it in errors.
LevelData Parse(std::string_view text, std::string_view source, const Names& names);
LevelData Load(const std::filesystem::path& path, const Names& names);

}  // namespace LevelFile
