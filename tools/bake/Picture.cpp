/*
 * Gathers sprites from SVG files and emoji lists, and draws them into bitmaps. Reading expands
 * each source into one or more plain documents, checks their sizes and metrics, then filters,
 * sorts and looks for repeated names. Drawing is a separate step that callers run for the pictures
 * they need. Emoji elements stay unexpanded until then, so a Picture's text holds the characters
 * and not the image data.
 */
#include "Picture.hpp"

#include "Emoji.hpp"
#include "SvgTemplate.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace bake {

namespace {

constexpr const char* kSharedFile = "_defs.svg";
constexpr const char* kEmojiList = "emoji.txt";
constexpr long kMaxSide = 4096;

int Side(std::string_view svg, std::string_view name) {
    // Rounded before the range check, so 63.6 becomes 64 and 0.4 is refused.
    const long side = std::lround(Within(std::string(name), [&] { return ParseNumber(Attribute(svg, "svg", name)); }));
    if (side < 1 || side > kMaxSide) {
        throw Error(fmt::format("the {} must be from 1 to {}", name, kMaxSide));
    }
    return static_cast<int>(side);
}

std::string Numbers(std::string_view svg, std::string_view name, std::string_view fallback) {
    const auto words = Words(Attribute(svg, "svg", name, fallback));
    // The fallback also sets how many numbers are expected: a border needs four, a pivot two.
    if (words.size() != Words(fallback).size()) {
        throw Error(fmt::format("{} should look like \"{}\"", name, fallback));
    }
    std::string numbers;
    for (const std::string& word : words) {
        // The leading space lets the three groups be joined as they are: the defaults give " 0 0 0
        // 0 0.5 0.5 100".
        numbers += fmt::format(" {}", ParseNumber(word));
    }
    return numbers;
}

void AddPictures(const std::string& name, std::string source, std::string shared, std::vector<Picture>& pictures) {
    if (Words(name).size() != 1) {
        throw Error("a sprite's name cannot have spaces");
    }
    // One source can yield several sprites, each named by adding its suffix to the file's name.
    for (const auto& [suffix, svg] : ExpandSvg(std::move(source), std::move(shared))) {
        pictures.push_back({name + suffix, svg, Side(svg, "width"), Side(svg, "height"),
                            Numbers(svg, "data-border", "0 0 0 0") + Numbers(svg, "data-pivot", "0.5 0.5") +
                                Numbers(svg, "data-ppu", "100")});
    }
}

void AddEmoji(const fs::path& folder, std::string_view list, std::vector<Picture>& pictures) {
    for (const std::string& line : Split(list, '\n')) {
        const auto words = Words(line);
        if (words.empty() || words[0].starts_with('#')) {
            continue;
        }
        if (words.size() < 2) {
            throw Error(fmt::format("\"{}\" has no emoji", line));
        }
        // Each line becomes a small SVG of its own, so emoji sprites take the same path as drawn
        // ones. At 128 pixels per unit, the sprite is one unit wide.
        AddPictures((folder / words[0]).generic_string(),
                    fmt::format(R"(<svg width="128" height="128" data-ppu="128"><emoji>{}</emoji></svg>)", words[1]),
                    "", pictures);
    }
}

/// The shared parts of a folder and of those above it, outermost first.
std::string SharedParts(const fs::path& artFolder, const fs::path& folder) {
    // Recursion ends at the empty path, which stands for the art folder itself. For "ui/icons" the
    // order is the art folder, "ui", then "ui/icons".
    std::string parts = folder.empty() ? "" : SharedParts(artFolder, folder.parent_path());
    if (const fs::path file = artFolder / folder / kSharedFile; fs::exists(file)) {
        parts += SvgContent(ReadFile(file));
    }
    return parts;
}

}  // namespace

std::vector<Picture> ReadPictures(const fs::path& artFolder, std::string_view prefix) {
    std::vector<Picture> pictures;
    // Only the prefix's folder is walked: "ui/bu" searches "ui".
    for (const fs::path& file : FilesBelow(artFolder / fs::path(prefix).parent_path())) {
        const fs::path folder = file.lexically_relative(artFolder).parent_path();
        Within(file.string(), [&] {
            if (file.filename() == kEmojiList) {
                AddEmoji(folder, ReadFile(file), pictures);
            } else if (file.extension() == ".svg" && file.filename() != kSharedFile) {
                AddPictures((folder / file.stem()).generic_string(), ReadFile(file), SharedParts(artFolder, folder),
                            pictures);
            }
        });
    }
    // The folder can also hold names that do not match the rest of the prefix.
    std::erase_if(pictures, [&](const Picture& picture) { return !picture.name.starts_with(prefix); });
    std::ranges::sort(pictures, {}, &Picture::name);
    // Equal names are neighbours only after the sort. They can arise when an emoji list and an SVG
    // file in one folder use the same name.
    if (const auto twin = std::ranges::adjacent_find(pictures, {}, &Picture::name); twin != pictures.end()) {
        throw Error(fmt::format("two sprites are called {}", twin->name));
    }
    return pictures;
}

Bitmap Rasterize(const Picture& picture) {
    const std::string svg = Within(picture.name, [&] { return EmbedEmoji(picture.svg); });
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);

    Bitmap bitmap(picture.width, picture.height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
    // If loading fails, rendering is skipped, so the error comes from just one of the two calls.
    // The temporary painter lasts until the condition has been evaluated.
    if (!document || !rsvg_handle_render_document(document.get(), Painter(bitmap).Context(), &viewport, &error)) {
        // Copied into a string before the error that owns the text is freed.
        const std::string message = fmt::format("{}: {}", picture.name, Trim(error->message));
        g_error_free(error);
        throw Error(message);
    }
    return bitmap;
}

}  // namespace bake
