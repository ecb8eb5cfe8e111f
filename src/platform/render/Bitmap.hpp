#pragma once

#include "platform/core/Color.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

/// A picture in memory: premultiplied RGBA bytes, top row first.
struct Bitmap {
    static constexpr int kBytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Reads the bytes of a PNG or JPEG file. Gives nothing when they are neither, damaged or absurdly large.
    static std::optional<Bitmap> Decode(std::string_view bytes);

    /// Like screen points, `y` counts from the bottom.
    Color At(int x, int y) const;
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    bool operator==(const Bitmap&) const = default;
};
