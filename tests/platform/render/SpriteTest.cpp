/*
 * Checks reading sprites from an atlas on disk and decoding PNG and JPEG bytes from memory. The
 * fixture gives each test a fresh folder, which the atlas and PNG round-trip tests write into
 * before reading back through the library or the decoder. The other tests build their pictures in
 * memory, and look at size limits, damaged input and colour accuracy.
 */
#include "platform/core/Paths.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/render/SpriteLibrary.hpp"
#include "support/CraftedPicture.hpp"
#include "support/GameTest.hpp"

#include <chrono>
#include <fstream>
#include <unistd.h>

namespace {

class SpriteTest : public GameTest {
protected:
    SpriteTest() { std::filesystem::create_directories(folder); }
    ~SpriteTest() override { std::filesystem::remove_all(folder); }

    // The process id keeps test processes running at once out of each other's folders. Tests
    // within one process share the path, so the destructor must empty it before the next begins.
    const std::filesystem::path folder = testing::TempDir() + "sprites-" + std::to_string(getpid());
};

TEST_F(SpriteTest, TheLibraryReadsAnAtlasAndItsAlphaWithNoGraphicsContext) {
    // Each temporary stream closes at the end of its statement, so both files are complete before
    // the library looks at them.
    std::ofstream(folder / "garden.atlas") << "page garden.rgba 2 2\nsprite garden/tree/top 1 0 1 2 0 1 0 0 0.5 0 4\n";
    // Built by count, since a literal of zero bytes would be streamed as an empty string.
    const std::string clear(4, '\0');
    std::ofstream(folder / "garden.rgba") << clear << "\xFF\xFF\xFF\xFF" << clear << clear;
    SpriteLibrary library(folder);

    const Ref<Sprite> sprite = library.Get("garden/tree/top");
    EXPECT_EQ(sprite, library.Get("garden/tree/top"));
    // One by two pixels at 4 to the unit: 1/4 = 0.25 and 2/4 = 0.5.
    EXPECT_EQ(sprite->Size(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(sprite->border.bottom, 1);
    // The sprite is the page's right column, white in the first row and clear in the second.
    // Height runs upwards here, so y = 1 meets the white pixel and y = 0 the clear one.
    EXPECT_EQ(sprite->AlphaAt({0, 1}), 1);
    EXPECT_EQ(sprite->AlphaAt({1, 0}), 0);

    // An unknown name still yields a sprite rather than an empty reference.
    EXPECT_TRUE(library.Get("garden/weed"));
    ExpectFailure("garden/weed");
}

TEST_F(SpriteTest, APictureSurvivesBeingSavedAndDecodedButNotBeingCutShort) {
    // The half-clear second pixel would come back changed if colour were multiplied by alpha on
    // the way: 128 would become about 64.
    const Bitmap picture{1, 2, {255, 10, 0, 255, 0, 0, 128, 128}};
    picture.SavePng(folder / "picture.png");
    const std::string bytes = Paths::ReadFile(folder / "picture.png");

    EXPECT_EQ(Bitmap::Decode(bytes), picture);
    EXPECT_FALSE(Sprite::Decode(bytes.substr(0, bytes.size() / 2)));
    EXPECT_FALSE(Sprite::Decode("<html>Not found</html>"));
    EXPECT_FALSE(Sprite::Decode(""));
}

TEST_F(SpriteTest, APictureTooLargeToUseIsRefusedFromItsHeaderBeforeAPixelIsDecoded) {
    // Whole pictures of clear pixels: decoding the first would take 1 GB and seconds, the second 3.6 GB. Reading a
    // header takes no time to speak of.
    using namespace std::chrono_literals;
    // The last size needs few bytes but is one pixel too wide, so the limit must hold for a side,
    // not just for the total.
    for (const auto& [width, height] : {std::pair(16384u, 16384u), std::pair(30000u, 30000u), std::pair(4097u, 1u)}) {
        const std::string picture = CraftZeroPng(width, height);
        // The clock starts after the picture is crafted, so that only the decoding is timed.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Bitmap::Decode(picture)) << width << "x" << height;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << width << "x" << height;
    }
    EXPECT_FALSE(Bitmap::Decode(CraftJpegHeader(20000, 8)));
    EXPECT_FALSE(Bitmap::Decode(CraftZeroPng(0, 8)));

    // The widest side still accepted, which pins the limit between 4096 and 4097.
    const std::optional<Bitmap> widest = Bitmap::Decode(CraftZeroPng(4096, 1));
    ASSERT_TRUE(widest);
    EXPECT_EQ(widest->At(4095, 0), Color::Clear());
}

TEST_F(SpriteTest, AJpegIsDecodedOpaqueAndInItsOwnColours) {
    // Sixteen by eight pixels: red on the left, blue on the right.
    constexpr char kJpeg[] =
        "\xFF\xD8\xFF\xE0\x00\x10\x4A\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xDB\x00\x43\x00\x01"
        "\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01"
        "\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01"
        "\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\xFF\xDB\x00\x43\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01"
        "\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01"
        "\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01"
        "\x01\x01\xFF\xC0\x00\x11\x08\x00\x08\x00\x10\x03\x01\x11\x00\x02\x11\x01\x03\x11\x01\xFF\xC4\x00\x14\x00"
        "\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x09\xFF\xC4\x00\x14\x10\x01\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xC4\x00\x16\x01\x01\x01\x01\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x0B\x09\x0A\xFF\xC4\x00\x14\x11\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00\x17\xD2\x9D\xBF\x81"
        "\x0E\x55\x01\xAF\xBF\xFF\xD9";

    // The length is passed because the data holds zero bytes; the subtraction drops the literal's
    // terminator.
    const std::optional<Bitmap> picture = Bitmap::Decode({kJpeg, sizeof kJpeg - 1});
    ASSERT_TRUE(picture);
    // JPEG is lossy, so colours may be off by about 5 steps in 255. Both columns sampled lie well
    // away from the edge at x = 8.
    EXPECT_NEAR(picture->At(2, 4).r, 1, 0.02f);
    EXPECT_NEAR(picture->At(13, 4).r, 0, 0.02f);
    EXPECT_NEAR(picture->At(13, 4).b, 1, 0.02f);
    EXPECT_EQ(picture->At(13, 4).a, 1);
}

}  // namespace
