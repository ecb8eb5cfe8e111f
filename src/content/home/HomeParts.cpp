/*
 * Puts together the badges, countdowns, resource counters, icon discs and prize pictures from
 * theme widgets, and attaches the components that drive them. Several widgets hand back their
 * inner text, so the code climbs to the surrounding object with WholeOf and puts the component
 * there. Counters and countdowns are wired to the shared event holder, and a counter gets its
 * bounce here as well, triggered by a listener on the wallet.
 */
#include "content/home/HomeParts.hpp"

#include "content/merge/MergeAssets.hpp"
#include "content/services/Economy.hpp"
#include "content/theme/Box.hpp"
#include "content/theme/Theme.hpp"
#include "home/hud/BadgeMarker.hpp"
#include "home/hud/HUDButton.hpp"
#include "home/hud/HUDButtonGraphic.hpp"
#include "home/hud/HUDButton_Resource.hpp"
#include "home/hud/OnResourceChangedListener.hpp"
#include "home/views/ClockView.hpp"
#include "home/views/TimerDisplayer.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/SpriteHolderScriptable.hpp"

using namespace Widgets;

BadgeMarker& AddBadgeMarker(SceneObject& parent, Box box, Hue hue) {
    Text& count = AddBadge(parent, "", box, hue);
    SceneObject& disc = WholeOf(count);
    auto& badge = disc.Add<BadgeMarker>();
    badge.textObject = count;
    badge.circleImage = disc.Get<Image>();
    // The first sprite is the one the badge was just made with, so it has to be read after
    // AddBadge. The second is the green one.
    badge.circleSprites = {badge.circleImage->sprite, Sprite::Named(HuedSprite("badge", Hue::Green))};
    badge.greenPlusObject = AddImage(disc, "ui/icons/plus", Sized(box.size.y * 0.58f)).Object();
    badge.greenPlusObject->SetActive(false);
    return badge;
}

TimerDisplayer& AddCountdown(SceneObject& parent, Box box) {
    Text& time = AddTimer(parent, box);
    SceneObject& pill = WholeOf(time);
    // Relies on AddTimer having given the pill a child named "Icon". Its picture becomes a bare
    // clock face, and the hand is a separate child so that it can turn alone.
    SceneObject& dial = *pill.FindChild("Icon");
    dial.Get<Image>().sprite = Sprite::Named("ui/icons/clock-face");

    auto& clock = dial.Add<ClockView>();
    clock.handleTransform = AddImage(dial, "ui/icons/clock-hand", Fill()).Object();
    // Overshoots to 1.12 at 0.2, then settles at 1 by 0.32.
    clock.rotateCurve = {{0, 0}, {0.2f, 1.12f}, {0.32f, 1}};
    clock.eventHolder = HomeEvents();

    auto& countdown = pill.Add<TimerDisplayer>();
    countdown.timerText = time;
    countdown.eventHolder = HomeEvents();
    return countdown;
}

// Both bounces return to the empty "Idle" clip when they end. An Animator is added on each call,
// so call this once per object; AddResourceCounter has already done it for its counters.
HUDButtonGraphic& AddBounce(HUDButton& button) {
    SceneObject& root = button.Object();
    auto& animator = root.Add<Animator>();
    animator.Add(Clip("Idle"));
    animator.Add(Clip("ClickBounce").Squash(Keys::Shake(0.07f, 0.3f, 3, 1))).Then("Idle");
    animator.Add(Clip("ReceiveReward").ScaleBy({{0, 1}, {0.06f, 1.14f, Ease::Out}, {0.3f, 1}})).Then("Idle");

    auto& graphic = root.Add<HUDButtonGraphic>();
    graphic.buttonAnimator = animator;
    graphic.hudButton = button;
    graphic.hasCollector = true;
    return graphic;
}

Button& AttachHudDisc(SceneObject& root, std::string_view icon, Hue hue) {
    Button& button = AttachPictureButton(root, HuedSprite("round", hue));
    // The disc is sized from the root's current width, so the root needs its box first. A root of
    // 168 by 184 gets a disc of 168, centred 84 below the top, with 16 units left under it.
    const float size = root.Rect().Width();
    SceneObject& face = FaceOf(button).Object();
    Top(0, -size / 2, size).ApplyTo(face);
    AttachImage(AddGroup(face, "Icon", Middle(0, size * 0.05f, size * 0.76f)), icon);
    return button;
}

Text& AddButtonStrip(SceneObject& root, std::string_view term) {
    constexpr Box kWords = Fill(14, 0, 14, 0);
    constexpr TextStyle kStyle{32, Color::White()};
    // Centred 24 above the bottom and 48 high, the strip stands on the root's lower edge. In a
    // root of 160 by 190 the disc ends 30 above that edge, so the two overlap by 18.
    SceneObject& strip = AddImage(root, "ui/pill-dark", Bottom(0, 24, 164, 48)).Object();
    return term.empty() ? AddText(strip, "Time", "", kWords, kStyle) : AddLabel(strip, term, kWords, kStyle);
}

HUDButton_Resource& AddResourceCounter(SceneObject& parent, std::string name, ShopEnum kind, Box box) {
    Text& amount = AddCounter(parent, std::move(name), "", box);
    SceneObject& pill = WholeOf(amount);
    auto& counter = pill.Add<HUDButton_Resource>();
    counter._shopEnum = kind;
    counter.resourceHolder = Wallet();
    counter.amountText = amount;
    counter.eventHolder = HomeEvents();
    counter.iconPosition = pill.FindChild("Icon");
    counter.iconPosition->Get<Image>().sprite = ResourceIcons().GetSprite(kind);

    auto& listener = pill.Add<OnResourceChangedListener>();
    listener.resourceHolderScriptable = Wallet();
    listener.resource = kind;
    listener.onResourceChange.Add(AddBounce(counter), &HUDButtonGraphic::ShowAnimation,
                                  HUDButtonAnimationType::ReceiveReward);
    return counter;
}

Image& AddPrize(SceneObject& parent, std::string_view sprite, Box box) {
    SceneObject& stage = AddGroup(parent, "Prize", box);
    // The height alone sizes the effects: a box 200 high gets rays of 310 and sparkles of 240.
    const float size = box.size.y;
    AddRays(stage, Sized(size * 1.55f), Theme::kGold.WithAlpha(0.8f));
    Image& picture = AddImage(stage, sprite, Fill());
    Bob(picture.Object(), 7);
    AddSparkles(stage, Sized(size * 1.2f));
    return picture;
}
