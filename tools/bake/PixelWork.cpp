/*
 * Works directly on pixel words, to shrink a bitmap by half and to find an opaque block inside it.
 * Both functions leave their input unchanged and rely on alpha being the top byte of each word.
 */
#include "PixelWork.hpp"

#include <algorithm>

namespace bake {

namespace {

constexpr uint32_t kOpaque = 0xff000000;

uint32_t Average(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    uint32_t average = 0;
    for (const int shift : {0, 8, 16, 24}) {
        const auto channel = [shift](uint32_t pixel) { return pixel >> shift & 0xff; };
        // Adding 2 rounds to the nearest value: 1, 1, 0 and 0 average to 1. Colours are
        // premultiplied, so transparent pixels need no extra weighting.
        average |= (channel(a) + channel(b) + channel(c) + channel(d) + 2) / 4 << shift;
    }
    return average;
}

}  // namespace

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        // At an odd size the last row or column is counted twice: width 5 gives 3 columns, and the
        // last one reads column 4 for both sides.
        const int lower = std::min(2 * y + 1, bitmap.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, bitmap.width - 1);
            half.At(x, y) = Average(bitmap.At(2 * x, 2 * y), bitmap.At(right, 2 * y), bitmap.At(2 * x, lower),
                                    bitmap.At(right, lower));
        }
    }
    return half;
}

Margins SolidMargins(const Bitmap& bitmap) {
    // Peels off whichever outer row or column is the most see-through, until none is at all.
    int left = 0;
    int top = 0;
    int right = bitmap.width - 1;
    int bottom = bitmap.height - 1;
    // The share of pixels in a rectangle, edges included, that are not fully opaque. A share
    // compares rows and columns of different lengths fairly.
    const auto clearShare = [&](int x0, int y0, int x1, int y1) {
        int clear = 0;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                // Alpha is the top byte, so a word below 0xff000000 has an alpha under 255
                // whatever its colour.
                clear += bitmap.At(x, y) < kOpaque ? 1 : 0;
            }
        }
        return static_cast<float>(clear) / static_cast<float>((x1 - x0 + 1) * (y1 - y0 + 1));
    };
    while (left <= right && top <= bottom) {
        const std::pair<float, int*> sides[] = {{clearShare(left, top, left, bottom), &left},
                                                {clearShare(left, top, right, top), &top},
                                                {clearShare(right, top, right, bottom), &right},
                                                {clearShare(left, bottom, right, bottom), &bottom}};
        // On a tie the first of left, top, right and bottom is taken.
        const auto [share, side] = std::ranges::max(sides, {}, [](const auto& candidate) { return candidate.first; });
        if (share == 0) {
            // Four opaque edges can still enclose a hole. Peeling has nothing left to choose by
            // then, so the search gives up.
            if (clearShare(left, top, right, bottom) > 0) {
                break;
            }
            // Turns inclusive positions into distances: in a width of 10, a right edge at 7 leaves
            // a margin of 2.
            return {left, bitmap.height - 1 - bottom, bitmap.width - 1 - right, top};
        }
        *side += side == &left || side == &top ? 1 : -1;
    }
    return {bitmap.width, bitmap.height, bitmap.width, bitmap.height};
}

}  // namespace bake
