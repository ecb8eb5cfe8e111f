/*
 * Resolves the running executable's folder once, builds file paths under it and reads whole files
 * as raw bytes.
 */
#include "platform/core/Paths.hpp"

#include "platform/core/Failures.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Paths {
namespace {

const std::filesystem::path& ProgramFolder() {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

}  // namespace

std::string Asset(std::string_view relativePath) {
    return ProgramFolder() / "assets" / relativePath;
}

std::string Baked(std::string_view relativePath) {
    return ProgramFolder() / "data" / relativePath;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Opening a directory for reading can succeed on Linux, and its reads then fail, so without
    // the second test a folder would come back as an empty string.
    if (!file || std::filesystem::is_directory(path)) {
        Fail("Cannot read {}", path);
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

}  // namespace Paths
