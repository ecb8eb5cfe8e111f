/*
 * Runs the tool from the command line, either baking art and then sounds, or drawing a contact
 * sheet. Run returns false when the arguments fit neither form, and main turns that into the usage
 * text. Errors travel up as exceptions, so a fault in the art ends the run before any sound is
 * baked.
 */
#include "Atlas.hpp"
#include "ContactSheet.hpp"
#include "SoundRecipe.hpp"

#include <fmt/format.h>

namespace {

constexpr const char* kUsage = R"(Usage:
  bake ASSETS_DIR OUT_DIR                    bake the art and sounds that have changed
  bake --sheet PREFIX OUT.png [ASSETS_DIR]   draw the sprites whose names start with PREFIX on one page
)";

bool Run(const std::vector<std::string>& arguments) {
    using namespace bake;
    // The dash test sends an incomplete "--sheet PREFIX" to the usage text instead of baking a
    // folder of that name.
    if (arguments.size() == 2 && !arguments[0].starts_with('-')) {
        const fs::path assets = arguments[0];
        const fs::path out = arguments[1];
        BakeArt(assets / "art", out / "art", out / "cache/art");
        BakeSounds(assets / "sounds", out / "sounds", out / "cache/sounds");
        return true;
    }
    if ((arguments.size() == 3 || arguments.size() == 4) && arguments[0] == "--sheet") {
        const fs::path assets = arguments.size() == 4 ? arguments[3] : "assets";
        WriteContactSheet(ReadPictures(assets / "art", arguments[1]), arguments[1], arguments[2]);
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (!Run({argv + 1, argv + argc})) {
            fmt::print(stderr, "{}", kUsage);
            // Exit code 2 means wrong usage, and 1 a failed run.
            return 2;
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: error: {}\n", error.what());
        return 1;
    }
}
