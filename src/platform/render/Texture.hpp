#pragma once

#include "platform/core/Math.hpp"
#include "platform/scene/Assets.hpp"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

struct Bitmap;

enum class TextureFormat {
    Color,          ///< Four bytes a pixel: premultiplied RGBA.
    DistanceField,  ///< One byte a pixel, growing towards the inside of a shape; see `Vertex::extra`.
};

/// Pixels to draw with, top row first. It needs no graphics context: they are uploaded when first drawn.
class Texture : public Asset {
public:
    /// Blank, to be filled through `SetPixels`.
    Texture(int width, int height, TextureFormat format = TextureFormat::Color);
    explicit Texture(Bitmap bitmap);
    /// Its pixels stay in a file of raw colours until they are needed.
    Texture(int width, int height, std::filesystem::path file);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vector2 Size() const { return Vector2(width_, height_); }
    TextureFormat Format() const { return format_; }

    /// Whether it starts over beyond its edges. Otherwise the edge pixels run on.
    bool Repeats() const { return repeats_; }
    void SetRepeats(bool repeats);

    /// Overwrites a block of tightly packed rows; `x` and `y` count from the top left.
    void SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
    /// From 0 to 1; `x` and `y` count from the top left.
    float AlphaAt(int x, int y) const;

    /// All pixels, read into `buffer` if they are not in memory. Empty for a render texture.
    std::span<const std::uint8_t> Pixels(std::vector<std::uint8_t>& buffer) const;
    /// Whether there is a baked copy at half the width and height, rounded up.
    bool HasHalfSize() const { return !file_.empty(); }
    std::span<const std::uint8_t> HalfSizePixels(std::vector<std::uint8_t>& buffer) const;

    /// Tells this texture from every other that the process has made.
    std::uint64_t Serial() const { return serial_; }
    /// Changes whenever an uploaded copy goes out of date.
    std::uint32_t Version() const { return version_; }

protected:
    Texture() = default;
    void SetSize(int width, int height);

private:
    static std::uint64_t NextSerial();
    int BytesPerPixel() const;

    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::Color;
    bool repeats_ = false;
    std::vector<std::uint8_t> pixels_;
    std::filesystem::path file_;
    std::uint64_t serial_ = NextSerial();
    std::uint32_t version_ = 0;
};

/// A texture that a camera draws into.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) { SetSize(width, height); }

    void Resize(int width, int height) { SetSize(width, height); }
};
