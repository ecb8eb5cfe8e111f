/*
 * Launches flying objects that carry a sprite, or a sprite and a label. Each `Create` operation
 * has the base class take an instance from the pool and start its flight, then fills in the
 * content through `Showing`. The caller gets that instance, already dressed.
 */
#include "framework/flying/FlyingImage.hpp"

#include "platform/text/Text.hpp"
#include "platform/ui/Image.hpp"

namespace DrelkAssets::FlyingCanvasObject {

FlyingImage& FlyingImage::CreateViewportToViewport(Ref<Sprite> sprite, Vector3 start, Vector3 target,
                                                   Action onReached) {
    // The base class must be named here, because the operations of the same name in this class
    // hide its templates. `Showing` runs on the instance that the launch returns, so the template
    // keeps its own sprite.
    return FlyingCanvasObject::CreateViewportToViewport<FlyingImage>(start, target, std::move(onReached))
        .Showing(sprite);
}

FlyingImage& FlyingImage::CreateWorldToViewport(Ref<Sprite> sprite, Vector3 start, Vector3 target, Action onReached) {
    return FlyingCanvasObject::CreateWorldToViewport<FlyingImage>(start, target, std::move(onReached)).Showing(sprite);
}

FlyingImage& FlyingImage::CreateWorldToWorld(Ref<Sprite> sprite, Vector3 start, Vector3 target, Action onReached) {
    return FlyingCanvasObject::CreateWorldToWorld<FlyingImage>(start, target, std::move(onReached)).Showing(sprite);
}

// Overwrites whatever the pooled instance showed on its last flight. Returning the object lets a
// `Create` operation end in one expression.
FlyingImage& FlyingImage::Showing(Ref<Sprite> sprite) {
    image->sprite = sprite;
    return *this;
}

FlyingImageAndText& FlyingImageAndText::CreateViewportToViewport(Ref<Sprite> sprite, std::string label, Vector3 start,
                                                                 Vector3 target, Action onReached) {
    return FlyingCanvasObject::CreateViewportToViewport<FlyingImageAndText>(start, target, std::move(onReached))
        .Showing(sprite, std::move(label));
}

FlyingImageAndText& FlyingImageAndText::CreateWorldToViewport(Ref<Sprite> sprite, std::string label, Vector3 start,
                                                              Vector3 target, Action onReached) {
    return FlyingCanvasObject::CreateWorldToViewport<FlyingImageAndText>(start, target, std::move(onReached))
        .Showing(sprite, std::move(label));
}

// Gives a reference into the text component and not a copy, so copy the string if it must outlast
// the component.
const std::string& FlyingImageAndText::Text() const {
    return text->text;
}

void FlyingImageAndText::SetText(std::string label) {
    text->SetText(std::move(label));
}

// Sets both parts, so neither the sprite nor the label of an earlier flight stays on a reused
// instance.
FlyingImageAndText& FlyingImageAndText::Showing(Ref<Sprite> sprite, std::string label) {
    image->sprite = sprite;
    SetText(std::move(label));
    return *this;
}

}  // namespace DrelkAssets::FlyingCanvasObject
