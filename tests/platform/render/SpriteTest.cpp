#include "platform/core/Paths.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/render/SpriteLibrary.hpp"
#include "support/GameTest.hpp"

#include <fstream>
#include <unistd.h>

namespace {

class SpriteTest : public GameTest {
protected:
    SpriteTest() { std::filesystem::create_directories(folder); }
    ~SpriteTest() override { std::filesystem::remove_all(folder); }

    const std::filesystem::path folder = testing::TempDir() + "sprites-" + std::to_string(getpid());
};

TEST_F(SpriteTest, TheLibraryReadsAnAtlasAndItsAlphaWithNoGraphicsContext) {
    std::ofstream(folder / "garden.atlas") << "page garden.rgba 2 2\nsprite garden/tree/top 1 0 1 2 0 1 0 0 0.5 0 4\n";
    const std::string clear(4, '\0');
    std::ofstream(folder / "garden.rgba") << clear << "\xFF\xFF\xFF\xFF" << clear << clear;
    SpriteLibrary library(folder);

    const Ref<Sprite> sprite = library.Get("garden/tree/top");
    EXPECT_EQ(sprite, library.Get("garden/tree/top"));
    EXPECT_EQ(sprite->Size(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(sprite->border.bottom, 1);
    EXPECT_EQ(sprite->AlphaAt({0, 1}), 1);
    EXPECT_EQ(sprite->AlphaAt({1, 0}), 0);

    EXPECT_TRUE(library.Get("garden/weed"));
    ExpectFailure("garden/weed");
}

TEST_F(SpriteTest, APictureSurvivesBeingSavedAndDecodedButNotBeingCutShort) {
    const Bitmap picture{1, 2, {255, 10, 0, 255, 0, 0, 128, 128}};
    picture.SavePng(folder / "picture.png");
    const std::string bytes = Paths::ReadFile(folder / "picture.png");

    EXPECT_EQ(Bitmap::Decode(bytes), picture);
    EXPECT_FALSE(Sprite::Decode(bytes.substr(0, bytes.size() / 2)));
    EXPECT_FALSE(Sprite::Decode("<html>Not found</html>"));
    EXPECT_FALSE(Sprite::Decode(""));
}

}  // namespace
