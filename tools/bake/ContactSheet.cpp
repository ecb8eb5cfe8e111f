/*
 * Draws a set of pictures on one page and saves it as a PNG. The pictures are first rasterized at
 * full size in parallel, then given cells in rows, and the page is sized to fit those cells.
 * Cells, bitmaps and pictures share one index, so their order must stay the same throughout.
 */
#include "ContactSheet.hpp"

#include <algorithm>

namespace bake {

namespace {

constexpr int kSheetWidth = 1800;
constexpr int kGap = 10;
constexpr int kMinCellWidth = 100;
constexpr int kLabelHeight = 18;
constexpr double kLabelSize = 12;
constexpr double kMaxShownSide = 860;

struct Cell {
    int x;
    int y;
    int width;
    int height;
    double scale;
};

std::vector<Cell> LayOut(const std::vector<Picture>& pictures) {
    std::vector<Cell> cells;
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    for (const Picture& picture : pictures) {
        // Shrinks but never enlarges: a 1720 by 400 picture gets scale 0.5 and a cell 860 wide and
        // 218 high, label included.
        const double scale = std::min(1.0, kMaxShownSide / std::max(picture.width, picture.height));
        const int width = std::max(kMinCellWidth, static_cast<int>(picture.width * scale));
        const int height = static_cast<int>(picture.height * scale) + kLabelHeight;
        // Two cells of 860 fit, as the second starts at 880 and ends at 1740, with 10 left for the
        // gap. A third starts a new row below the tallest cell of this one.
        if (x + width + kGap > kSheetWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        cells.push_back({x, y, width, height, scale});
        x += width + kGap;
        rowHeight = std::max(rowHeight, height);
    }
    return cells;
}

void DrawLabel(cairo_t* context, const std::string& label, const Cell& cell) {
    cairo_text_extents_t extents;
    cairo_set_font_size(context, kLabelSize);
    cairo_text_extents(context, label.c_str(), &extents);
    // Measured at full size first, then shrunk if the text is wider than its cell.
    cairo_set_font_size(context, kLabelSize * std::min(1.0, cell.width / extents.width));
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_move_to(context, cell.x, cell.y + cell.height - (kLabelHeight - kLabelSize) / 2);
    cairo_show_text(context, label.c_str());
}

}  // namespace

void WriteContactSheet(const std::vector<Picture>& pictures, std::string_view prefix, const fs::path& file) {
    if (pictures.empty()) {
        throw Error("no sprite's name starts with " + std::string(prefix));
    }
    std::vector<Bitmap> bitmaps(pictures.size());
    // Each call writes only its own element, so the vector needs no lock.
    ForEachInParallel(pictures.size(), [&](size_t i) { bitmaps[i] = Rasterize(pictures[i]); });

    const std::vector<Cell> cells = LayOut(pictures);
    int width = 0;
    int height = 0;
    for (const Cell& cell : cells) {
        width = std::max(width, cell.x + cell.width + kGap);
        height = std::max(height, cell.y + cell.height + kGap);
    }

    Bitmap sheet(width, height);
    const Painter painter(sheet);
    cairo_t* context = painter.Context();
    cairo_set_source_rgb(context, 0.13, 0.2, 0.33);
    cairo_paint(context);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        cairo_set_source_rgb(context, 0.2, 0.3, 0.47);
        // The panel takes the picture's scaled width, which can be less than the cell's minimum.
        // It must be drawn before the bitmap is moved away below.
        cairo_rectangle(context, cell.x, cell.y, bitmaps[i].width * cell.scale, cell.height - kLabelHeight);
        cairo_fill(context);
        painter.Draw(std::move(bitmaps[i]), cell.x, cell.y, cell.scale);
        // For the prefix "ui/bu" the label starts at index 3. Without a slash, npos + 1 wraps to 0
        // and the whole name is shown.
        DrawLabel(context, pictures[i].name.substr(prefix.rfind('/') + 1), cell);
    }
    // Made absolute because a bare file name has no parent folder to create.
    fs::create_directories(fs::absolute(file).parent_path());
    if (cairo_surface_write_to_png(painter.Surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw Error("cannot write " + file.string());
    }
}

}  // namespace bake
