/*
 * Turns the bytes of a PNG or JPEG file into premultiplied RGBA pixels, and such pixels back into
 * a PNG file. `Decode` and `ReadSize` share one header reader, which tries PNG first, then JPEG,
 * and decodes nothing. Only when the declared size is within the limits does `Decode` hand the
 * bytes to SDL_image, check the size that comes out, and convert and premultiply the result. The
 * reading side answers failure with an empty optional, while `SavePng` throws.
 */
#include "platform/render/Bitmap.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/core.h>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kBitsPerPixel = 32;
constexpr int kOpaque = 255;

enum class Format { Png, Jpeg };

struct Header {
    Format format;
    Bitmap::Size size;
};

// The caller must have checked that `at + count` lies within the bytes, and `count` may be at most
// 4. The cast keeps a byte above 0x7F from being widened as a negative `char`, which would fill
// the upper bits. The bytes 00 00 02 80 give 640.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int index = 0; index < count; ++index) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + index]);
    }
    return value;
}

// A 32-bit field can exceed what `int` holds, so such a size is refused before the casts. Zero
// passes here and is left to `CanDecode`.
std::optional<Bitmap::Size> SizeOf(std::uint32_t width, std::uint32_t height) {
    constexpr std::uint32_t kLargest = std::numeric_limits<int>::max();
    if (width > kLargest || height > kLargest) {
        return std::nullopt;
    }
    return Bitmap::Size{static_cast<int>(width), static_cast<int>(height)};
}

/// A PNG file must begin with its header chunk, which holds the size.
std::optional<Header> ReadPngHeader(std::string_view bytes) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
    constexpr std::size_t kHeaderLength = 13;
    constexpr std::size_t kWidthAt = 16;
    constexpr std::size_t kHeightAt = 20;
    if (!bytes.starts_with(kSignature) || bytes.size() < kHeightAt + 4 || BigEndian(bytes, 8, 4) != kHeaderLength ||
        bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const auto size = SizeOf(BigEndian(bytes, kWidthAt, 4), BigEndian(bytes, kHeightAt, 4));
    return size ? std::optional(Header{Format::Png, *size}) : std::nullopt;
}

bool IsStartOfFrame(unsigned char marker) {
    constexpr unsigned char kFirst = 0xC0;
    constexpr unsigned char kLast = 0xCF;
    constexpr unsigned char kHuffmanTables = 0xC4;
    constexpr unsigned char kExtension = 0xC8;
    constexpr unsigned char kArithmeticTables = 0xCC;
    return marker >= kFirst && marker <= kLast && marker != kHuffmanTables && marker != kExtension &&
           marker != kArithmeticTables;
}

/// A JPEG file is a row of marked segments; the first frame's says the size, and must come before any scan. Stray bytes
/// between segments are skipped, as decoders do.
std::optional<Header> ReadJpegHeader(std::string_view bytes) {
    constexpr unsigned char kMark = 0xFF;
    constexpr unsigned char kStartOfImage = 0xD8;
    constexpr unsigned char kEndOfImage = 0xD9;
    constexpr unsigned char kStartOfScan = 0xDA;
    constexpr unsigned char kFirstRestart = 0xD0;
    constexpr unsigned char kLastRestart = 0xD7;
    constexpr unsigned char kTemporary = 0x01;
    if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != kMark ||
        static_cast<unsigned char>(bytes[1]) != kStartOfImage) {
        return std::nullopt;
    }
    const auto at = [&](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
    std::size_t next = 2;
    while (true) {
        while (next < bytes.size() && at(next) != kMark) {
            ++next;
        }
        while (next < bytes.size() && at(next) == kMark) {
            ++next;
        }
        if (next >= bytes.size()) {
            return std::nullopt;
        }
        // `next` now stands just behind the marker, at its length field if it has one. The markers
        // tested below have none, so the search goes on from here.
        const unsigned char marker = at(next++);
        if (marker == 0 || marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart)) {
            continue;
        }
        if (marker == kStartOfImage || marker == kEndOfImage || marker == kStartOfScan || next + 2 > bytes.size()) {
            return std::nullopt;
        }
        const std::size_t length = BigEndian(bytes, next, 2);
        if (IsStartOfFrame(marker)) {
            // Length, sample precision, then the height before the width.
            if (length < 7 || next + 7 > bytes.size()) {
                return std::nullopt;
            }
            return Header{
                Format::Jpeg,
                {static_cast<int>(BigEndian(bytes, next + 5, 2)), static_cast<int>(BigEndian(bytes, next + 3, 2))}};
        }
        // The length counts its own two bytes but not the marker: with `next` at 4 and a length of
        // 16, the next segment is looked for at 20. Less than 2 would lead back into the length
        // field. A length that points past the end is caught by the bounds tests at the top of the
        // loop.
        if (length < 2) {
            return std::nullopt;
        }
        next += length;
    }
}

std::optional<Header> ReadHeader(std::string_view bytes) {
    if (auto png = ReadPngHeader(bytes)) {
        return png;
    }
    return ReadJpegHeader(bytes);
}

/// Decodes with the decoder of the format that the header was read as, so that the size checked is the size decoded.
Surface Load(std::string_view bytes, Format format) {
    // The stream only points at the bytes, and the two loaders leave it open, so it is closed when
    // the function returns. The cast of the length holds because `Decode` has refused anything
    // beyond `int`.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) {
        return {nullptr, SDL_FreeSurface};
    }
    return {format == Format::Png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface};
}

}  // namespace

std::optional<Bitmap::Size> Bitmap::ReadSize(std::string_view bytes) {
    const auto header = ReadHeader(bytes);
    return header ? std::optional(header->size) : std::nullopt;
}

bool Bitmap::CanDecode(Size size) {
    return size.width >= 1 && size.height >= 1 && size.width <= kLongestSide && size.height <= kLongestSide;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const auto header = ReadHeader(bytes);
    if (!header || !CanDecode(header->size) || bytes.size() > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    const Surface loaded = Load(bytes, header->format);
    // The limits were checked against the header, so a decoded picture of another size is refused.
    if (!loaded || loaded->w != header->size.width || loaded->h != header->size.height) {
        return std::nullopt;
    }
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) {
        return std::nullopt;
    }
    // At most 4096 by 4096 pixels of four bytes come this far, which is 67,108,864 and fits the
    // `int` product.
    Bitmap bitmap{rgba->w, rgba->h, std::vector<std::uint8_t>(rgba->w * rgba->h * kBytesPerPixel)};
    // SDL premultiplies one format only, but all that matters here is that alpha is the fourth byte.
    if (SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                             SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), rgba->w * kBytesPerPixel) != 0) {
        return std::nullopt;
    }
    return bitmap;
}

Color Bitmap::At(int x, int y) const {
    // Rows are stored from the top while `y` counts from the bottom: in a picture 4 wide and 3
    // high, the point 1,0 is in row 2, so its bytes start at (2 * 4 + 1) * 4 = 36. The channels
    // come out premultiplied, as they are stored.
    const std::size_t first = static_cast<std::size_t>((height - 1 - y) * width + x) * kBytesPerPixel;
    const auto channel = [&](std::size_t index) { return static_cast<float>(pixels.at(first + index)) / kOpaque; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    std::vector<std::uint8_t> straight = pixels;
    for (std::size_t first = 0; first < straight.size(); first += kBytesPerPixel) {
        const int alpha = straight[first + 3];
        // Undoes the premultiplying, as PNG stores straight colour: 64 at an alpha of 128 becomes
        // 127. A pixel of zero alpha is left alone, since there is nothing to divide by, and the
        // cap catches a channel that is larger than its alpha.
        for (std::size_t channel = first; channel < first + 3 && alpha > 0; ++channel) {
            straight[channel] = static_cast<std::uint8_t>(std::min(straight[channel] * kOpaque / alpha, kOpaque));
        }
    }
    // The surface borrows the memory of `straight`, which is declared first and so outlives it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, kBitsPerPixel,
                                                             width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {} ({})", path.string(), SDL_GetError()));
    }
}
