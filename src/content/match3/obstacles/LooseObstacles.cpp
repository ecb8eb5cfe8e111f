/*
 * Assembles the templates of the obstacles that get MakeLoose, each with a single body. A builder
 * adds the gameplay component, a graphic and a body, then lets AddReactions supply the animator
 * that MakeLoose and, where used, the tap wobble and the flinch share. Sounds are tied to the
 * gameplay component's events, while bursts and stage pictures are handed to the graphic.
 * AddLooseObstacles appends the results to the provider's list.
 */
#include "content/match3/obstacles/ObstacleParts.hpp"
#include "content/match3/obstacles/Obstacles.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/obstacles/FloorLayers.hpp"
#include "match3/presentation/obstacles/DwarfGraphic.hpp"
#include "match3/presentation/obstacles/LayeredBlockGraphics.hpp"
#include "match3/presentation/obstacles/SingleHitGraphics.hpp"
#include "platform/animation/CutoutCharacter.hpp"

using namespace ObstacleParts;

namespace {

/// The graphic of an obstacle that is one picture.
template <class Graphic>
Graphic& AddPlainGraphic(SceneObject& root, std::string_view picture) {
    // The graphic is returned because the burst field has a different name from one graphic type
    // to the next, which leaves it to the caller to fill in. There is no tap wobble or flinch on
    // this path.
    auto& graphic = AddGraphic<Graphic>(root);
    SceneObject& body = AddBody(graphic);
    AddPart(body, picture);
    MakeLoose(graphic, AddReactions(body));
    return graphic;
}

void BuildEgg(SceneObject& root) {
    auto& egg = root.Add<Egg>();
    auto& graphic = AddGraphic<EggGraphic>(root);
    SceneObject& body = AddBody(graphic);
    // Pictures and bursts are both sized by Egg::MAX_COUNT, so an index that fits one list fits
    // the other.
    graphic.graphics = AddStages(body, "egg", Egg::MAX_COUNT);
    graphic.explodeParticleTemplates = HitEffects(Substances::Eggshell(), Egg::MAX_COUNT);

    Animator& animator = AddReactions(body);
    MakeLoose(graphic, animator);
    AddTapWobble(graphic, animator);
    FlinchOn(egg.Exploded, animator);
    SoundOn(egg.Exploded, "egg_crack");
    SoundOn(egg.FullyExploded, "egg_hatch");
}

void BuildVase(SceneObject& root) {
    auto& vase = root.Add<Vase>();
    auto& graphic = AddGraphic<VaseGraphic>(root);
    SceneObject& body = AddBody(graphic);
    // The hit clip plays on this child while the body's animator handles the tap and the loose
    // movement, so a hit and a tap can overlap without fighting over one transform. The egg
    // instead sends its flinch through the shared animator.
    SceneObject& pictures = body.AddChild("Pictures");
    graphic.graphics = AddStages(pictures, "vase", Vase::MAX_COUNT);
    graphic.explodeParticleTemplates = HitEffects(Substances::Glaze(), Vase::MAX_COUNT);
    graphic.vaseAnim = pictures.Add<ClipPlayer>(Flinch());

    Animator& animator = AddReactions(body);
    MakeLoose(graphic, animator);
    AddTapWobble(graphic, animator);
    SoundOn(vase.Exploded, "pottery_hit");
    SoundOn(vase.FullyExploded, "pottery_break");
}

void BuildHoneyPot(SceneObject& root) {
    auto& pot = root.Add<HoneyPot>();
    pot.honeyTemplate = HoneyTemplate();
    pot.honeyMoveCurve = AnimationCurve::EaseOut(0, 0, 1, 1);
    pot.honeyMoveDuration = 0.3f;

    auto& graphic = AddGraphic<HoneyPotGraphic>(root);
    SceneObject& body = AddBody(graphic);
    graphic.graphics = AddStages(body, "honey_pot", HoneyPot::MAX_COUNT);
    // Written out by hand because the two bursts differ in substance: slot 0 breaks the pot, as in
    // HitEffects, and slot 1 spills honey. The list does not follow HoneyPot::MAX_COUNT, so a
    // change there needs an edit here.
    graphic.explodeParticleTemplates = {BreakEffect(Substances::Earthenware()), ChipEffect(Substances::Nectar())};

    Animator& animator = AddReactions(body);
    MakeLoose(graphic, animator);
    FlinchOn(pot.Exploded, animator);
    SoundOn(pot.Exploded, "pottery_hit");
    SoundOn(pot.Cleared, "honey_spill");
}

void BuildTeapot(SceneObject& root) {
    // No sound is tied to the teapot here; FillObstacleEffects sets teapotBreak_sfx for it.
    root.Add<Teapot>();
    AddPlainGraphic<TeapotGraphic>(root, "teapot").explodeParticleTemplate = BreakEffect(Substances::Porcelain());
}

void BuildAlarmClock(SceneObject& root) {
    SoundOn(root.Add<AlarmClock>().Cleared, "clock");
    AddPlainGraphic<AlarmClockGraphic>(root, "alarm_clock").clearedParticleTemplate = BreakEffect(Substances::Brass());
}

void BuildGem(SceneObject& root) {
    SoundOn(root.Add<GemGridItem>().Exploded, "gem");
    AddPlainGraphic<GemGraphic>(root, "gem").explodeParticleTemplate = BreakEffect(Substances::Crystal());
}

void BuildAmber(SceneObject& root) {
    auto& amber = root.Add<Amber>();
    auto& graphic = AddGraphic<AmberGraphic>(root);
    SceneObject& body = AddBody(graphic);
    graphic.amberGraphic = AddPart(body, "amber").Object();
    graphic.butterflyGraphic = AddPart(body, "butterfly").Object();
    // Only the amber shows at first. The butterfly waits inactive with its looping clip already
    // attached; narrowing it in X alone makes the flat picture seem to beat its wings.
    graphic.butterflyGraphic->SetActive(false);
    Animate(*graphic.butterflyGraphic, Clip("Flutter").ScaleX(Keys::Pulse(1, 0.7f, 0.7f)).Loop());
    graphic.explodeParticleTemplate = BreakEffect(Substances::Resin());

    MakeLoose(graphic, AddReactions(body));
    amber.StateChanged.Add(amber, [](Amber& changed) {
        // Changes to other states stay silent here.
        if (changed.CurrentState() == Amber::State::Butterfly) {
            Sound("obstacle/amber").Play();
        }
    });
    SoundOn(amber.Cleared, "butterfly");
}

// Builds two poses from the same parts: idle shows the whole owl, with the wings off, and Drop
// swaps in the wingless body and turns the wings on. Each clip sets both at time 0, so either can
// follow the other without a reset.
CutoutCharacter& AddOwl(SceneObject& parent) {
    SceneObject& owl = parent.AddChild("Owl");
    SpriteRenderer& body = AddPart(owl, "owl", 2);
    SceneObject& wings = owl.AddChild("Wings");
    wings.SetActive(false);

    Clip drop = Clip("Drop").On(body).Sprites({{0, "board/obstacles/owl_body"}}).On(wings).Active({{0, true}});
    // Adds one track per wing to Drop, which is why that clip is not const. The shoulder of side
    // -1 is mirrored, so the same offset and the same 40 to 125 degrees give a wing that beats the
    // opposite way.
    for (const float side : {1.0f, -1.0f}) {
        SceneObject& shoulder = wings.AddChild("Shoulder");
        shoulder.SetLocalScale({side, 1, 1});
        drop.On(AddPart(shoulder, "owl_wing", 1, {0.3f, 0.02f})).Rotation(Keys::Pulse(40, 125, 0.5f));
    }
    // The blink picture shows from 2.6 to 2.75, so the eyes are shut for 0.15 s near the end of
    // the 3.2 s breath.
    const Clip idle =
        Clip("idle")
            .On(body)
            .Squash(Keys::Pulse(1, 0.96f, 3.2f))
            .Sprites({{0, "board/obstacles/owl"}, {2.6f, "board/obstacles/owl_blink"}, {2.75f, "board/obstacles/owl"}})
            .On(wings)
            .Active({{0, false}});

    auto& character = owl.Add<CutoutCharacter>();
    // The poses differ by whole pictures and active flags, which have no in-between, so the switch
    // is immediate.
    character.mixDuration = 0;
    return character.Add(idle).Add(drop);
}

// The branch grows in 0.2 s with a slight overshoot and vanishes in half that time. Order 0 keeps
// it behind the wings at 1 and the body at 2.
ClipPlayer& AddBranch(SceneObject& parent) {
    return AddPart(parent, "owl_branch", 0, {0, -0.44f})
        .Object()
        .Add<ClipPlayer>(Clip("Branch_activate").Scale(Keys::Ramp(0, 1, 0.2f, Ease::OutBack)))
        .Add(Clip("Branch_deactive").Scale(Keys::Ramp(1, 0, 0.1f)));
}

void BuildDwarf(SceneObject& root) {
    root.Add<Dwarf>();
    auto& graphic = AddGraphic<DwarfGraphic>(root);
    graphic.reachedBottomParticleTemplate = BreakEffect(Substances::Feathers());
    graphic.sfx = Sound("obstacle/owl");

    SceneObject& body = AddBody(graphic);
    auto& falling = graphic.Object().Add<DwarfFallAnimator>();
    falling.owlAnim = AddOwl(body);
    falling.branchAnim = AddBranch(body);
    falling.branchAnim->playOnEnable = true;
    // These names must match the clips in AddOwl exactly, including the small i and the capital D.
    falling.idle = "idle";
    falling.Drop = "Drop";
    MakeLoose(graphic, AddReactions(body));
}

}  // namespace

void AddLooseObstacles(GridContentProvider& provider) {
    provider.itemTemplates.insert(provider.itemTemplates.end(),
                                  {
                                      DefineTemplate<Egg>("Egg", BuildEgg),
                                      DefineTemplate<Vase>("Vase", BuildVase),
                                      DefineTemplate<HoneyPot>("HoneyPot", BuildHoneyPot),
                                      DefineTemplate<Teapot>("Teapot", BuildTeapot),
                                      DefineTemplate<AlarmClock>("AlarmClock", BuildAlarmClock),
                                      DefineTemplate<GemGridItem>("Gem", BuildGem),
                                      DefineTemplate<Amber>("Amber", BuildAmber),
                                      DefineTemplate<Dwarf>("Dwarf", BuildDwarf),
                                  });
}
