/*
 * Samples a captured frame at the cell centres and turns each sample into a letter.
 */
#include "support/PixelTest.hpp"

namespace {

char LetterOf(const Color& color) {
    constexpr float kTolerance = 0.05f;
    int bits = 0;
    // Blue comes first and so weighs 4, green 2 and red 1: yellow is 1 + 2 = 3, the Y in the
    // string.
    for (const float channel : {color.b, color.g, color.r}) {
        if (channel > kTolerance && channel < 1 - kTolerance) {
            return '?';
        }
        bits = bits * 2 + (channel > kTolerance ? 1 : 0);
    }
    return ".RGYBMCW"[bits];
}

}  // namespace

std::vector<std::string> PixelTest::Look(int columns, int rows) {
    const Bitmap frame = window.Capture();
    std::vector<std::string> grid;
    // Row 0 is the bottom of the frame, so the count runs down.
    for (int row = rows - 1; row >= 0; --row) {
        std::string& line = grid.emplace_back();
        for (int column = 0; column < columns; ++column) {
            const int x = frame.width * (2 * column + 1) / (2 * columns);
            const int y = frame.height * (2 * row + 1) / (2 * rows);
            line += LetterOf(frame.At(x, y));
        }
    }
    return grid;
}
