#include "content/framework/Flights.hpp"

#include "content/theme/Widgets.hpp"
#include "platform/scene/Templates.hpp"

using namespace DrelkAssets::FlyingCanvasObject;
using namespace Widgets;

namespace {

constexpr float kPictureSize = 170;

template <class Flyer>
Flyer& AttachFlyingPicture(SceneObject& root) {
    auto& flyer = root.Add<Flyer>();
    SetUpFlight(flyer);
    AddImage(root, "ui/glow", Sized(kPictureSize * 1.8f), Theme::kSunlight);
    flyer.image = AddImage(root, "", Sized(kPictureSize));
    return flyer;
}

}  // namespace

void SetUpFlight(FlyingCanvasObject& flyer) {
    AttachCanvas(flyer.Object(), CanvasOrder::kRewards).receivesPointer = false;
    flyer.duration = 0.9f;
    flyer.useUnscaledTime = true;
    flyer.flyCurve = AnimationCurve::Smooth({{0, 0}, {0.25f, 0.22f}, {0.55f, 0.36f}, {1, 1}});
    flyer.scaleCurve = {{0, 1}, {0.35f, 1.35f}, {1, 0.6f}};
}

FlyingCanvasObject& FlyingCarrierTemplate() {
    return DefineTemplate<FlyingCanvasObject>("FlyingCarrier",
                                              [](SceneObject& root) { SetUpFlight(root.Add<FlyingCanvasObject>()); });
}

FlyingImage& FlyingImageTemplate() {
    return DefineTemplate<FlyingImage>("FlyingImage", AttachFlyingPicture<FlyingImage>);
}

FlyingImageAndText& FlyingImageAndTextTemplate() {
    return DefineTemplate<FlyingImageAndText>("FlyingImageAndText", [](SceneObject& root) {
        auto& flyer = AttachFlyingPicture<FlyingImageAndText>(root);
        flyer.text = AddText(root, "Amount", "", Middle(0, -80, 240, 80), TextStyles::kTitle.Sized(60));
    });
}
