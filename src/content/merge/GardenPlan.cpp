/*
 * Holds the layout of the garden's beds as text and turns it into sizes and places. Both the
 * number of columns and the number of rows are read from the text, so Size and CellCenter follow
 * any change to a plan. The scenery and the areas both work from these results, which keeps lawn,
 * clouds and cells on top of each other.
 */
#include "content/merge/GardenPlan.hpp"

#include "content/merge/MergeCatalogue.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Strings.hpp"

// Counts the words of the first row only. There must be at least one row, and the others need as
// many words as the first. The padding between words does not count: the Courtyard's first row
// gives 6.
int BedPlan::Columns() const {
    return Lists::Count(Strings::Words(rows.front()));
}

Vector2 BedPlan::Size() const {
    return Vector2(Columns(), Rows()) * kMergeCellSize;
}

// Row 0 is the top one, so y falls as the row grows. In a bed of 6 columns and 5 rows the middle
// is (2.5, 2): cell (0, 0) lies 2.5 cells left of the centre and 2 above it, and row 2 is level
// with the centre. Indices are not checked, and one outside the plan gives a place outside the
// lawn.
Vector2 BedPlan::CellCenter(int column, int row) const {
    const Vector2 middle = Vector2(Columns() - 1, Rows() - 1) / 2.0f;
    return center + Vector2(column - middle.x, middle.y - row) * kMergeCellSize;
}

// The list is built at the first call and lives until the program ends, so references to its plans
// may be kept. The first bed is the one that Garden::CourtyardCell counts in. Prices rise with
// starsPerLevel: a level 3 item costs 15 stars to free in the Courtyard at 5 a level, and 66 in
// the NorthEast at 22.
const std::vector<BedPlan>& GardenBeds() {
    // clang-format off
    static const std::vector<BedPlan> beds{
        {"Courtyard", {0, 0}, 1, 5, {
            "rose_2         .         .       .       .       tea_2",
            ".              .         .       .       .       .",
            ".              .         .       .       .       .",
            ".              .         .       .       .       .",
            "narenj_2       .         .       .       .       rose_2",
            "narenj_3       narenj_1  tea_1   rose_1  rose_1  tea_3"}},
        {"South", {0, -720}, 1, 9, {
            ".              .         .       .       .       .",
            ".              .         .       .       .       .",
            "pottery_1      .         .       .       .       pottery_1",
            "tea_2          rose_2    .       .       tea_2   pottery_2",
            "powerup-box_2  narenj_3  light_1 light_2 rose_3  gem-bag_1"}},
        {"West", {-720, 0}, 1, 13, {
            "crystal_2      light_2    light_1  .  .",
            "pottery_3      fruit_1    .        .  .",
            "jewel_1        .          .        .  .",
            "powerup-box_2  .          .        .  .",
            "tea_3          fruit_1    .        .  .",
            "chest_1        pottery_2  fruit_2  .  ."}},
        {"East", {720, 0}, 1, 16, {
            ".  .  bird_1   bird_2   crystal_2",
            ".  .  .        bird_1   light_3",
            ".  .  .        .        jewel_1",
            ".  .  .        .        powerup-box_2",
            ".  .  .        fruit_2  narenj_4",
            ".  .  jewel_1  rose_3   gem-bag_1"}},
        {"SouthWest", {-720, -720}, 2, 17, {
            "bakery_2       bakery_1  .         .              .",
            "crystal_2      .         .         .              .",
            "bird_3         .         .         .              .",
            "powerup-box_1  carpet_1  .         .              powerup-box_1",
            "chest_1        jewel_2   carpet_2  powerup-box_1  poetry_1"}},
        {"SouthEast", {720, -720}, 2, 18, {
            ".          .         .        pond_1     pond_2",
            ".          .         .        .          powerup-box_2",
            ".          .         .        .          bakery_3",
            "crystal_1  .         .        crystal_1  poetry_1",
            "poetry_1   carpet_3  jewel_2  crystal_1  gem-bag_1"}},
        {"NorthWest", {-720, 800}, 2, 18, {
            "gem-bag_1      tea_4    music_3  poetry_2  crystal_2",
            "powerup-box_2  music_1  .        .         tile_1",
            "pond_3         .        .        .         .",
            "jewel_2        .        .        .         .",
            "music_2        tile_2   .        .         ."}},
        {"NorthEast", {720, 800}, 2, 22, {
            "crystal_2  poetry_2  tile_3  narenj_5   gem-bag_1",
            "critter_1  .         .       critter_2  crystal_3",
            ".          .         .       .          critter_3",
            ".          .         .       .          poetry_2",
            ".          .         .       chest_1    jewel_3"}},
    };
    // clang-format on
    return beds;
}
