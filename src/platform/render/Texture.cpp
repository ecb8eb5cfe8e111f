/*
 * Serves a picture's pixels from memory or from a file, and the file's path decides which: while
 * it is empty, memory counts. File pixels are not kept, so each request reads them again. Changes
 * to the pixels, the size or the repeating raise the version.
 */
#include "platform/render/Texture.hpp"

#include "platform/core/Failures.hpp"
#include "platform/render/Bitmap.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

constexpr float kOpaque = 255;

void ReadBytes(const std::filesystem::path& path, std::size_t offset, std::span<std::uint8_t> bytes) {
    std::ifstream file(path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(offset));
    // A failed read is reported but not thrown, so the caller goes on with whatever the bytes
    // hold.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        Failures::Report("Cannot read the picture " + path.string());
    }
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format) : width_(width), height_(height), format_(format) {
    pixels_.resize(static_cast<std::size_t>(width) * height * BytesPerPixel());
}

Texture::Texture(Bitmap bitmap) : width_(bitmap.width), height_(bitmap.height), pixels_(std::move(bitmap.pixels)) {}

Texture::Texture(int width, int height, std::filesystem::path file)
    : width_(width), height_(height), file_(std::move(file)) {}

void Texture::SetRepeats(bool repeats) {
    // Setting the same value again leaves the version alone.
    if (std::exchange(repeats_, repeats) != repeats) {
        ++version_;
    }
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{width} * BytesPerPixel();
    const bool fits = x >= 0 && y >= 0 && width >= 0 && x + width <= width_ && y + height <= height_;
    // This comes before the first copy, so a refused block changes nothing. A texture with its
    // pixels in a file is refused too, as `pixels_` is empty then.
    if (pixels_.empty() || !fits || std::ssize(pixels) < rowBytes * height) {
        throw std::out_of_range("The block of pixels does not fit the texture");
    }
    for (std::ptrdiff_t row = 0; row < height; ++row) {
        // In a colour texture 4 pixels wide, a block at x = 1, y = 2 starts at byte (2 * 4 + 1) *
        // 4 = 36.
        const std::ptrdiff_t first = ((y + row) * width_ + x) * BytesPerPixel();
        std::copy_n(pixels.begin() + row * rowBytes, rowBytes, pixels_.begin() + first);
    }
    ++version_;
}

float Texture::AlphaAt(int x, int y) const {
    const std::size_t pixel = std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1);
    // Alpha is the last of a colour pixel's bytes, and a distance field's only one: pixel 2 has it
    // at byte 11 or at byte 2.
    const std::size_t lastByte = (pixel + 1) * BytesPerPixel() - 1;
    if (file_.empty()) {
        // With neither a file nor pixels in memory, it counts as opaque.
        return pixels_.empty() ? 1 : static_cast<float>(pixels_[lastByte]) / kOpaque;
    }
    std::uint8_t alpha = 0;
    ReadBytes(file_, lastByte, {&alpha, 1});
    return static_cast<float>(alpha) / kOpaque;
}

// The span points into the texture or into `buffer`, so it holds only while that one lives and is
// not resized.
std::span<const std::uint8_t> Texture::Pixels(std::vector<std::uint8_t>& buffer) const {
    if (file_.empty()) {
        return pixels_;
    }
    buffer.resize(static_cast<std::size_t>(width_) * height_ * BytesPerPixel());
    ReadBytes(file_, 0, buffer);
    return buffer;
}

std::span<const std::uint8_t> Texture::HalfSizePixels(std::vector<std::uint8_t>& buffer) const {
    // Adding one before halving rounds up: 5 by 3 pixels become 3 by 2.
    buffer.resize(static_cast<std::size_t>((width_ + 1) / 2) * ((height_ + 1) / 2) * BytesPerPixel());
    ReadBytes(file_.string() + ".half", 0, buffer);
    return buffer;
}

void Texture::SetSize(int width, int height) {
    // Never empty: a camera divides by the height, and the driver takes no texture of no size.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        ++version_;
    }
}

std::uint64_t Texture::NextSerial() {
    static std::uint64_t last = 0;
    // Counting starts at 1, so the first texture does not get 0.
    return ++last;
}

int Texture::BytesPerPixel() const {
    return format_ == TextureFormat::Color ? Bitmap::kBytesPerPixel : 1;
}
