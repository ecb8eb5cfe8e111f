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
    /// Neither side of a picture that `Decode` accepts is longer: larger ones cost more memory than a phone can spare.
    static constexpr int kLongestSide = 4096;

    struct Size {
        int width = 0;
        int height = 0;

        bool operator==(const Size&) const = default;
    };

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Reads the bytes of a PNG or JPEG file. Gives nothing when they are neither, damaged or absurdly large; the size
    /// is read from the header first, so a picture too large to use is refused before a pixel of it is decoded.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// The width and height that the header of a PNG or JPEG file declares, read without decoding anything. None when
    /// the bytes are neither, or their header is damaged.
    static std::optional<Size> ReadSize(std::string_view bytes);
    /// Whether `Decode` tries a picture of this size: one whose sides lie between 1 and `kLongestSide`.
    static bool CanDecode(Size size);

    /// Like screen points, `y` counts from the bottom.
    Color At(int x, int y) const;
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    bool operator==(const Bitmap&) const = default;
};
