/*
 * Turns each folder of the art folder into an atlas: pages of raw pixels and a text index that
 * tells where the sprites lie. BakeArt drops the output of folders that are gone and hands each
 * remaining one to BakeGroup, which leaves it alone if its sources still match the stamp of the
 * last bake. Otherwise the pictures are read, drawn or fetched from the cache, packed onto pages
 * and written out. Placements refer to a picture by its index, so the lists of pictures and
 * bitmaps must keep the same order.
 */
#include "Atlas.hpp"

#include "Picture.hpp"
#include "PixelWork.hpp"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <numeric>
#include <set>

namespace bake {

namespace {

constexpr int kPageWidth = 2048;
/// Tall enough for a whole group, so that its sprites are drawn in one batch.
constexpr int kMaxPageHeight = 4096;
constexpr int kPadding = 4;
// A picture beyond either limit gets a page to itself: 600 by 500 is 300000 pixels, over the
// 262144 allowed, while 1000 by 200 still shares.
constexpr int kMaxSharedSide = 1000;
constexpr int kMaxSharedArea = 512 * 512;
constexpr const char* kStampFile = "stamp";

struct Placement {
    size_t picture;
    int x;
    int y;
};

/// A row of a page, filled from the left.
struct Shelf {
    int y;
    int height;
    int used = 0;
};

struct Page {
    int width = 0;
    int height = 0;
    // 0 marks the page of one big picture, on which nothing else may be placed.
    int padding = kPadding;
    std::vector<Shelf> shelves{};
    std::vector<Placement> placements{};
};

/// Slots start on multiples of the padding, so that neighbours stay apart in the mipmaps too.
int SlotSide(int side) {
    // The side is rounded up and padded at both ends: 4 gives 4 + 8 = 12, and 5 gives 8 + 8 = 16.
    return (side + kPadding - 1) / kPadding * kPadding + 2 * kPadding;
}

bool TryPlace(Page& page, size_t index, const Picture& picture) {
    const int width = SlotSide(picture.width);
    const int height = SlotSide(picture.height);
    // Pictures come tallest first from Pack, so an older shelf is always high enough and only its
    // width can run out.
    auto shelf = std::ranges::find_if(
        page.shelves, [&](const Shelf& row) { return height <= row.height && row.used + width <= kPageWidth; });
    if (shelf == page.shelves.end()) {
        if (page.height + height > kMaxPageHeight) {
            return false;
        }
        shelf = page.shelves.insert(shelf, {page.height, height});
        page.height += height;
    }
    page.placements.push_back({index, shelf->used + kPadding, shelf->y + kPadding});
    shelf->used += width;
    page.width = std::max(page.width, shelf->used);
    return true;
}

std::vector<Page> Pack(const std::vector<Picture>& pictures) {
    std::vector<size_t> tallestFirst(pictures.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // The index settles ties, which this sort would otherwise leave in no fixed order, so the same
    // pictures pack the same way each time.
    std::ranges::sort(tallestFirst, {}, [&](size_t index) { return std::pair(-pictures[index].height, index); });

    std::vector<Page> pages;
    for (const size_t index : tallestFirst) {
        const Picture& picture = pictures[index];
        // This places as it asks: none_of stops at the first page that takes the picture.
        const auto placeOn = [&](Page& page) { return page.padding > 0 && TryPlace(page, index, picture); };
        if (std::max(picture.width, picture.height) > kMaxSharedSide ||
            picture.width * picture.height > kMaxSharedArea) {
            pages.push_back(
                {.width = picture.width, .height = picture.height, .padding = 0, .placements = {{index, 0, 0}}});
        } else if (std::ranges::none_of(pages, placeOn)) {
            // Cannot fail, since a shared side of at most 1000 makes a slot of at most 1008,
            // within both page limits.
            placeOn(pages.emplace_back());
        }
    }
    return pages;
}

uint32_t ToRgbaBytes(uint32_t argb) {
    // Red and blue trade places, so that a little-endian machine stores R, G, B, A: 0x33330000
    // becomes 0x33000033, the bytes 33 00 00 33.
    return (argb & 0xff00ff00) | (argb >> 16 & 0xff) | (argb & 0xff) << 16;
}

Bitmap Compose(const Page& page, const std::vector<Bitmap>& bitmaps) {
    Bitmap sheet(page.width, page.height);
    for (const Placement& placement : page.placements) {
        const Bitmap& bitmap = bitmaps[placement.picture];
        for (int y = -page.padding; y < bitmap.height + page.padding; ++y) {
            for (int x = -page.padding; x < bitmap.width + page.padding; ++x) {
                // Clamping repeats the border pixels into the padding, so blending at a sprite's
                // edge meets its own colours.
                sheet.At(placement.x + x, placement.y + y) =
                    ToRgbaBytes(bitmap.At(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1)));
            }
        }
    }
    return sheet;
}

/// Draws what the cache lacks, and clears the cache of what is no longer used.
std::vector<Bitmap> DrawAll(const std::vector<Picture>& pictures, const fs::path& cache) {
    std::vector<Bitmap> bitmaps(pictures.size());
    ForEachInParallel(pictures.size(), [&](size_t i) {
        const fs::path cached = cache / Fingerprint(pictures[i].svg);
        if (fs::exists(cached)) {
            bitmaps[i] = Bitmap(pictures[i].width, pictures[i].height);
            const std::string bytes = ReadFile(cached);
            // A cached file of another size cannot be this bitmap, so the picture is drawn again.
            if (bytes.size() == bitmaps[i].Bytes().size()) {
                std::memcpy(bitmaps[i].pixels.data(), bytes.data(), bytes.size());
                return;
            }
        }
        bitmaps[i] = Rasterize(pictures[i]);
        WriteFile(cached, bitmaps[i].Bytes());
    });

    std::set<fs::path> used;
    for (const Picture& picture : pictures) {
        used.insert(cache / Fingerprint(picture.svg));
    }
    for (const fs::path& file : FilesBelow(cache)) {
        if (!used.contains(file)) {
            fs::remove(file);
        }
    }
    return bitmaps;
}

/// The group that a baked file, "<group>.atlas" or "<group>.<page>.rgba", belongs to.
std::string GroupOf(const fs::path& bakedFile) {
    return Split(bakedFile.filename().string(), '.').front();
}

void WriteAtlas(const std::string& group, const std::vector<Picture>& pictures, const std::vector<Bitmap>& bitmaps,
                const fs::path& outFolder) {
    // The new bake may need fewer pages, so the old ones go first.
    for (const fs::path& file : FilesBelow(outFolder)) {
        if (GroupOf(file) == group) {
            fs::remove(file);
        }
    }
    std::string index;
    int pageNumber = 0;
    for (const Page& page : Pack(pictures)) {
        const std::string file = fmt::format("{}.{}.rgba", group, pageNumber++);
        const Bitmap sheet = Compose(page, bitmaps);
        WriteFile(outFolder / file, sheet.Bytes());
        WriteFile(outFolder / (file + ".half"), Halved(sheet).Bytes());
        index += fmt::format("page {} {} {}\n", file, page.width, page.height);
        for (const auto& [number, x, y] : page.placements) {
            const Picture& picture = pictures[number];
            index += fmt::format("sprite {} {} {} {} {}{}\n", picture.name, x, y, picture.width, picture.height,
                                 picture.metrics);
            // The line bears no name: it belongs to the sprite line just before it. A left margin
            // of the full width or more gets no line.
            if (const Margins solid = SolidMargins(bitmaps[number]); solid.left < picture.width) {
                index += fmt::format("solid {} {} {} {}\n", solid.left, solid.bottom, solid.right, solid.top);
            }
        }
    }
    WriteFile(outFolder / (group + ".atlas"), index);
}

std::string SourceStamp(const fs::path& artFolder, const std::string& group) {
    std::string sources = fs::exists(artFolder / "_defs.svg") ? ReadFile(artFolder / "_defs.svg") : "";
    for (const fs::path& file : FilesBelow(artFolder / group)) {
        // The name counts too, so a renamed file changes the stamp, just as an edit to _defs.svg
        // changes that of every group.
        sources += file.lexically_relative(artFolder).string() + ReadFile(file);
    }
    return Fingerprint(sources);
}

void BakeGroup(const fs::path& artFolder, const std::string& group, const fs::path& outFolder, const fs::path& cache) {
    const std::string stamp = SourceStamp(artFolder, group);
    // The cache may outlive the output folder, so a matching stamp alone is not enough.
    if (fs::exists(outFolder / (group + ".atlas")) && fs::exists(cache / kStampFile) &&
        ReadFile(cache / kStampFile) == stamp) {
        return;
    }
    const auto pictures = ReadPictures(artFolder, group + "/");
    WriteAtlas(group, pictures, DrawAll(pictures, cache), outFolder);
    // Written last, so that a bake that breaks off is not taken for done.
    WriteFile(cache / kStampFile, stamp);
}

}  // namespace

void BakeArt(const fs::path& artFolder, const fs::path& outFolder, const fs::path& cacheFolder) {
    fs::create_directories(outFolder);
    for (const fs::path& file : FilesBelow(outFolder)) {
        if (!fs::is_directory(artFolder / GroupOf(file))) {
            fs::remove(file);
        }
    }
    for (const auto& entry : fs::directory_iterator(artFolder)) {
        if (entry.is_directory()) {
            const std::string group = entry.path().filename().string();
            BakeGroup(artFolder, group, outFolder, cacheFolder / group);
        }
    }
}

}  // namespace bake
