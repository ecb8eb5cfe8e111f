/*
 * Checks how the player's region is found from the device's time zone and up to three address
 * services, and that the default language is set a single time. Each case restarts the game,
 * points the services at a loopback server, asks for the region and plays until checking has
 * finished. The server's request list runs on over the cases, so each one compares against the
 * count taken before it.
 */
#include "platform/core/Clock.hpp"
#include "platform/storage/SettingsFile.hpp"
#include "platform/text/Localization.hpp"
#include "services/region/DefaultLanguageSetter.hpp"
#include "services/region/IPAddressManager.hpp"
#include "support/LoopbackServer.hpp"

using RegionTest = NetworkTest;
using enum RegionManager::Region;

TEST_F(RegionTest, AsksUntilAServiceNamesTheHomeMarketOrTwoAgree) {
    struct Case {
        const char* zone;
        std::array<std::string, 3> replies;
        std::size_t servicesAsked;
        RegionManager::Region region;
    };
    // A code that is not two letters names no country, however short or long: two such do not agree.
    const std::string longCode(100'000, 'Q');
    // The home code IR settles the matter at once, so the first case leaves the third service
    // unasked. Two equal foreign codes also end the asking, but in the +0330 zone they leave the
    // region undefined. A number or an HTML page counts as no answer.
    const Case cases[] = {
        {"Asia/TEHRAN", {R"({"country_code":"DE"})", R"({"countryCode":"IR"})"}, 2, Local},
        {"Asia/TEHRAN",
         {fmt::format(R"({{"country_code":"{}"}})", longCode), fmt::format(R"({{"countryCode":"{}"}})", longCode),
          R"({"country_code2":"IR"})"},
         3,
         Local},
        {"Asia/TEHRAN",
         {R"({"country_code":"IRN"})", R"({"countryCode":"IRN"})", R"({"country_code2":"IR"})"},
         3,
         Local},
        {"+0330", {R"({"country_code":"DE"})", R"({"countryCode":"DE"})"}, 2, Undefined},
        {"Europe/Oslo", {R"({"country_code":5})", "<html>", R"({"country_code2":"NO"})"}, 3, Global},
    };
    for (const Case& test : cases) {
        Restart();
        Connect();
        CaptureLog();
        ManualClock::Current().zone.displayName = test.zone;
        SettingsFile::Current().Set("region.service3.apiKey", "secret&admin=1");
        for (int service = 1; service <= 3; ++service) {
            const std::string path = fmt::format("/{}", service);
            SettingsFile::Current().Set(fmt::format("region.service{}.url", service), server.Url(path));
            server.Answer(path, 200, test.replies[service - 1]);
        }
        const std::size_t askedBefore = server.Requests().size();

        // The replies arrive later, so the region reads as undefined until checking has finished.
        EXPECT_EQ(RegionManager::GetRegion(), Undefined);
        ASSERT_TRUE(PlayUntil(IPAddressManager::CheckingFinished));
        EXPECT_EQ(RegionManager::GetRegion(), test.region) << test.zone;
        EXPECT_EQ(server.Requests().size() - askedBefore, test.servicesAsked) << test.zone;
    }
    // The last case asked all three services, so the latest request is the third one's. The key is
    // percent-encoded, which keeps its & and = inside the one parameter.
    EXPECT_EQ(server.Requests().back().target, "/3?apiKey=secret%26admin%3D1");
    EXPECT_THAT(logLines, testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(RegionTest, TheDefaultLanguageIsSetOnlyOnTheFirstStart) {
    DefaultLanguageSetter::Initialize();
    EXPECT_EQ(Localization::SavedLanguage(), "Persian");
    Localization::SetLanguage("English");

    Restart();
    // The second start finds a saved language and has to leave the player's choice of English
    // alone.
    DefaultLanguageSetter::Initialize();
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
}
