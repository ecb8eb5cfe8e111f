/*
 * Checks saved integer resources: loading from the store, saving at each write, telling listeners,
 * and access by type through the live manager. A resource is an asset that outlives the scene,
 * while its loaded value counts only as long as a manager holds it. Starting a scene therefore
 * loads from the store, and destroying the manager ends the value and its listeners. The tests
 * play this through by spawning a manager, destroying it and spawning another over the same
 * assets.
 */
#include "kit/resources/GameResourceManager.hpp"
#include "kit/resources/LevelNumber.hpp"
#include "kit/resources/SimpleIntGameResource.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "support/GameTest.hpp"

namespace {

using Kit::GameResourceBase;
using Kit::GameResourceManager;
using Kit::LevelNumber;
using testing::ElementsAre;

/// A currency of a game, saved under its own key.
class Seeds final : public Kit::SimpleIntGameResource<Seeds> {
public:
    std::string PrefsKey() const override { return "Seeds"; }

    std::vector<std::pair<int, int>> changes;

protected:
    // Falls back to the default when the key was never written; loading itself writes nothing.
    int LoadValue() override { return SaveStore().GetInt(PrefsKey(), defaultValue); }
    void SaveValue() override { SaveStore().SetInt(PrefsKey(), value()); }
    // Records each change as a pair of old and new value, so a test can also see that no change
    // was reported.
    void OnValueChanged(const int& previous, const int& current) override { changes.emplace_back(previous, current); }
};

class ManagerWithSeeds final : public GameResourceManager {
public:
    Ref<Seeds> seeds;

protected:
    std::vector<Ref<GameResourceBase>> ResourceFields() const override {
        // Adds to the base's list and does not replace it, so the level number is still managed.
        std::vector<Ref<GameResourceBase>> fields = GameResourceManager::ResourceFields();
        fields.push_back(seeds);
        return fields;
    }
};

class GameResourcesTest : public GameTest {
protected:
    ManagerWithSeeds& StartScene() {
        return Spawn<ManagerWithSeeds>([&](ManagerWithSeeds& manager) {
            manager.levelNumber = levelNumber;
            manager.seeds = seeds;
        });
    }

    LevelNumber& levelNumber = Assets::Create<LevelNumber>();
    Seeds& seeds = Assets::Create<Seeds>();
    /// A listener that outlives the scene's manager.
    SubscriptionScope listener;
};

TEST_F(GameResourcesTest, TheLevelNumberStartsAtItsDefaultAndIsSavedAtEveryWrite) {
    levelNumber.defaultValue = 1;
    auto& manager = StartScene();
    EXPECT_EQ(LevelNumber::Value(), 1);
    EXPECT_FALSE(SaveStore().HasKey("LN"));

    std::vector<int> heard;
    levelNumber.RegisterListener(listener, [&](int number) { heard.push_back(number); });
    LevelNumber::SetValue(4);
    // Writing the same value again is still a write: listeners hear 4 twice.
    LevelNumber::SetValue(4);
    EXPECT_EQ(SaveStore().GetInt("LN"), 4);
    EXPECT_THAT(heard, ElementsAre(4, 4));
    EXPECT_EQ(levelNumber.ValueString(), "4");

    // The next scene loads what was saved, and the old listeners are gone.
    manager.Object().DestroyImmediately();
    // Without a manager the answer is 0, neither the saved 4 nor the default 1.
    EXPECT_EQ(LevelNumber::Value(), 0);
    StartScene();
    EXPECT_EQ(LevelNumber::Value(), 4);
    // The listener's scope still exists, so the unchanged list shows that the first manager's end
    // cut it off.
    LevelNumber::SetValue(5);
    EXPECT_THAT(heard, ElementsAre(4, 4));
}

TEST_F(GameResourcesTest, ASpendableResourceSpendsOnlyWhatItHolds) {
    SaveStore().SetInt("Seeds", 5);
    StartScene();
    ASSERT_EQ(Seeds::ResourceObject.Get(), &seeds);
    EXPECT_EQ(seeds.Count(), 5);
    EXPECT_TRUE(seeds.changes.empty());  // loading tells nobody

    // One more than it holds: the spend is refused whole, with no partial spend and no entry in
    // the changes.
    EXPECT_FALSE(seeds.TrySpend(6));
    EXPECT_EQ(seeds.Count(), 5);
    // Spending exactly the whole amount is allowed, and the resulting 0 is saved.
    EXPECT_TRUE(seeds.TrySpend(5));
    EXPECT_EQ(seeds.Count(), 0);
    EXPECT_EQ(SaveStore().GetInt("Seeds"), 0);
    EXPECT_THAT(seeds.changes, ElementsAre(std::pair{5, 0}));
}

TEST_F(GameResourcesTest, AResourceReachedByTypeIsTheExactClassOfTheLiveManager) {
    EXPECT_EQ(Seeds::Value(), 0);
    Seeds::SetValue(3);  // no manager: nothing is written
    EXPECT_FALSE(SaveStore().HasKey("Seeds"));

    // Puts the level number behind the seeds, although its field comes first: the data sources are
    // sorted by order, not by field.
    levelNumber.initOrder = 1;
    StartScene();
    EXPECT_EQ(GameResourceManager::FindEventByType(typeid(Seeds)), &seeds);
    EXPECT_EQ(GameResourceManager::FindEventByType(typeid(GameResourceBase)), nullptr);
    EXPECT_THAT(GameResourceManager::Instance->dataSources,
                ElementsAre(Ref<GameResourceBase>(seeds), Ref<GameResourceBase>(levelNumber)));
}

}  // namespace
