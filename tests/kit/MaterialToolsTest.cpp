/*
 * Checks three small components that change what an object shows: a scrolling texture, materials
 * chosen by colour and a text chosen at random. The material tests compare addresses, because what
 * matters is which material asset a renderer holds and not how it looks. Each component does its
 * first work as it is added or spawned, so the tests look at the result before any frame has
 * passed.
 */
#include "kit/tools/RandomTextSetter.hpp"
#include "kit/tools/RendererMaterialSetter.hpp"
#include "kit/tools/TextureMover.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/text/Text.hpp"
#include "support/GameTest.hpp"

#include <set>

namespace {

using namespace Kit;

class MaterialToolsTest : public GameTest {
protected:
    // Tiles given the same material hold one shared asset, so a change to it would show on each of
    // them.
    MeshRenderer& AddTile(std::string name, Material& material) {
        auto& tile = SceneObject::Create(std::move(name)).Add<MeshRenderer>();
        tile.mesh = MeshShapes::Box(Vector3(1));
        tile.SetSharedMaterial(material);
        return tile;
    }

    // lit is set as a mark: a copy that carries it was made from this material and not from a
    // blank one.
    Material& water = Assets::Define<Material>("Water", [](Material& water) { water.lit = true; });
};

TEST_F(MaterialToolsTest, AMoverScrollsItsOwnCopyAndLeavesTheSharedMaterialToTheOthersWhenItGoes) {
    MeshRenderer& stream = AddTile("Stream", water);
    MeshRenderer& pool = AddTile("Pool", water);
    auto& mover = stream.Object().Add<TextureMover>();
    mover.moveAmount = {0.5f, -0.25f};
    // The mover has already put its copy on the renderer when it was added. The Ref does not keep
    // the copy alive, so it can tell below whether the copy was destroyed.
    const Ref<Material> copy = stream.SharedMaterial();
    EXPECT_NE(copy.Get(), &water);
    EXPECT_TRUE(copy->lit) << "a copy of the shared one";

    StepSeconds(1);
    // moveAmount is the shift per second, so one second gives 0.5 across and -0.25 down the other
    // axis.
    EXPECT_NEAR(copy->TextureOffset(Property::kMainTex).x, 0.5f, 1e-3f);
    EXPECT_NEAR(copy->TextureOffset(Property::kMainTex).y, -0.25f, 1e-3f);
    EXPECT_EQ(water.TextureOffset(Property::kMainTex), Vector2(0, 0)) << "the pool stays still";

    mover.Destroy();
    StepFrames();
    EXPECT_EQ(&stream.SharedMaterial(), &water) << "the stream has its material back";
    EXPECT_FALSE(copy) << "the copy is let go";

    // A mover that goes with its object lets go of its copy alone, too.
    MeshRenderer& fountain = AddTile("Fountain", water);
    // Here object, renderer and mover go together, so no renderer is left to be given its material
    // back, but the copy must still be destroyed.
    fountain.Object().Add<TextureMover>().moveAmount = {1, 0};
    const Ref<Material> fountainCopy = fountain.SharedMaterial();
    fountain.Object().Destroy();
    StepFrames();
    EXPECT_FALSE(fountainCopy);
    const Ref<Material> shared = water;
    ASSERT_TRUE(shared) << "the shared material outlives every mover";
    EXPECT_EQ(&pool.SharedMaterial(), &water);
}

TEST_F(MaterialToolsTest, ASetterPaintsRenderersInTheMaterialsOfTheColoursAssetNotItsValue) {
    auto& blueTeam = Assets::Create<ScriptableColor>("Blue team");
    auto& blueRival = Assets::Create<ScriptableColor>("Blue rival");
    auto& unknown = Assets::Create<ScriptableColor>("Unknown");
    for (ScriptableColor* color : {&blueTeam, &blueRival, &unknown}) {
        // All three get the same blue, so a lookup by value could not tell them apart.
        color->value = Color{0, 0, 1};
    }
    Material& tiles = Assets::Create<Material>("Tiles");
    Material& trim = Assets::Create<Material>("Trim");
    Material& dark = Assets::Create<Material>("Dark");
    auto& database = Assets::Create<ColorToMaterialDatabase>("Team colours");
    // The team's blue is listed twice. The first entry wins, so it gives tiles and trim, never
    // dark.
    database.colorMaterialPairs = {{blueTeam, {tiles, trim}}, {blueRival, {dark}}, {blueTeam, {dark}}};

    MeshRenderer& roof = AddTile("Roof", water);
    MeshRenderer& door = AddTile("Door", water);
    auto& setter = Spawn<RendererMaterialSetter>([&](RendererMaterialSetter& setter) {
        setter.renderers = {roof, door};
        setter.colorToMaterialDatabase = database;
    });
    const auto materialsOf = [](const Renderer& renderer) {
        std::vector<const Material*> found;
        for (const Ref<Material>& material : renderer.SharedMaterials()) {
            found.push_back(material.Get());
        }
        return found;
    };

    // The renderers go from one material to two and later back to one: the whole list is replaced,
    // not just its first slot.
    setter.SetColorAll(blueTeam);
    EXPECT_THAT(materialsOf(roof), testing::ElementsAre(&tiles, &trim)) << "the first pair for the asset";
    EXPECT_THAT(materialsOf(door), testing::ElementsAre(&tiles, &trim));
    setter.SetColor(door, blueRival);
    EXPECT_THAT(materialsOf(door), testing::ElementsAre(&dark));
    setter.SetColorAll(unknown);
    EXPECT_THAT(materialsOf(roof), testing::ElementsAre(&tiles, &trim)) << "an unknown colour changes nothing";
    // An unknown colour gives null rather than an empty list, so callers must check before they
    // use the result.
    EXPECT_EQ(database.GetMaterials(unknown), nullptr);
}

TEST_F(MaterialToolsTest, ARandomTextIsChosenAfreshEachTimeItIsShown) {
    // A fixed seed makes each run draw the same texts. With even draws the chance that 30 of them
    // miss one of three texts is below 1 in 50000.
    Random::Seed(7);
    const std::vector<std::string> greetings{"Salaam!", "Welcome!", "Fresh oranges!"};
    auto& setter = Spawn<RandomTextSetter>([&](RandomTextSetter& setter) {
        // The text component has to be on the object, and the strings set, before the setter makes
        // its first choice.
        setter.Object().Add<Text>("...");
        setter.strings = greetings;
    });
    auto& text = setter.Object().Get<Text>();
    std::set<std::string> shown;
    for (int time = 0; time < 30; ++time) {
        EXPECT_THAT(greetings, testing::Contains(text.text));
        shown.insert(text.text);
        // Hiding and showing makes the setter choose again at once, so the next turn of the loop
        // reads a new draw without a frame.
        setter.Object().SetActive(false);
        setter.Object().SetActive(true);
    }
    EXPECT_EQ(shown.size(), greetings.size());

    auto& silent = Spawn<RandomTextSetter>([](RandomTextSetter& silent) { silent.Object().Add<Text>("..."); });
    EXPECT_EQ(silent.Object().Get<Text>().text, "...") << "with nothing to choose from it is left as it is";
}

}  // namespace
