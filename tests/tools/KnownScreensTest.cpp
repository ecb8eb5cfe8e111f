#include "content/Content.hpp"
#include "content/SceneNames.hpp"
#include "content/sample/SampleScenes.hpp"
#include "playtest/Target.hpp"
#include "support/GameTest.hpp"

namespace {

using KnownScreensTest = GameTest;

// The long monkey runs fail unless they reach every known screen, and no menu of the game leads to the sample.
TEST_F(KnownScreensTest, AreEveryScreenOfTheGameButNoneOfTheSample) {
    RegisterContent();
    const std::set<std::string> known = KnownScreens();
    for (const char* scene :
         {SceneNames::kStartUp, SceneNames::kStory, SceneNames::kHome, SceneNames::kLevel, SceneNames::kHelpLevel}) {
        EXPECT_TRUE(known.contains(scene)) << scene;
    }
    EXPECT_FALSE(known.contains(SampleScenes::kOrchard));
}

}  // namespace
