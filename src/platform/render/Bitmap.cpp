#include "platform/render/Bitmap.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/core.h>
#include <memory>
#include <stdexcept>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kLongestSide = 4096;
constexpr int kBitsPerPixel = 32;
constexpr int kOpaque = 255;

Surface Load(std::string_view bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const bool known = stream && (IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()));
    return {known ? IMG_Load_RW(stream.get(), SDL_FALSE) : nullptr, SDL_FreeSurface};
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const Surface loaded = Load(bytes);
    if (!loaded || loaded->w > kLongestSide || loaded->h > kLongestSide) {
        return std::nullopt;
    }
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) {
        return std::nullopt;
    }
    Bitmap bitmap{rgba->w, rgba->h, std::vector<std::uint8_t>(rgba->w * rgba->h * kBytesPerPixel)};
    // SDL premultiplies one format only, but all that matters here is that alpha is the fourth byte.
    if (SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                             SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), rgba->w * kBytesPerPixel) != 0) {
        return std::nullopt;
    }
    return bitmap;
}

Color Bitmap::At(int x, int y) const {
    const std::size_t first = static_cast<std::size_t>((height - 1 - y) * width + x) * kBytesPerPixel;
    const auto channel = [&](std::size_t index) { return static_cast<float>(pixels.at(first + index)) / kOpaque; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    std::vector<std::uint8_t> straight = pixels;
    for (std::size_t first = 0; first < straight.size(); first += kBytesPerPixel) {
        const int alpha = straight[first + 3];
        for (std::size_t channel = first; channel < first + 3 && alpha > 0; ++channel) {
            straight[channel] = static_cast<std::uint8_t>(std::min(straight[channel] * kOpaque / alpha, kOpaque));
        }
    }
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, kBitsPerPixel,
                                                             width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {} ({})", path.string(), SDL_GetError()));
    }
}
