/*
 * Declares the two flying objects with visible content. Their `Create` operations are called on a
 * template and return the pooled instance that flies, with its content set.
 */
#pragma once

#include "framework/flying/FlyingCanvasObject.hpp"

class Image;
class Text;

namespace DrelkAssets::FlyingCanvasObject {

/// A flying object that shows a sprite.
class FlyingImage : public FlyingCanvasObject {
public:
    // Must be set on the template, since `Showing` writes through it without a check.
    Ref<Image> image;

    FlyingImage& CreateViewportToViewport(Ref<Sprite> sprite, Vector3 start, Vector3 target, Action onReached = {});
    FlyingImage& CreateWorldToViewport(Ref<Sprite> sprite, Vector3 start, Vector3 target, Action onReached = {});
    FlyingImage& CreateWorldToWorld(Ref<Sprite> sprite, Vector3 start, Vector3 target, Action onReached = {});

private:
    FlyingImage& Showing(Ref<Sprite> sprite);
};

/// A flying object that shows a sprite and a text, such as an amount.
class FlyingImageAndText : public FlyingCanvasObject {
public:
    Ref<Image> image;
    // The leading `::` is needed because the method `Text` below hides the class of that name.
    // Like `image`, it must be set before a launch.
    Ref<::Text> text;

    FlyingImageAndText& CreateViewportToViewport(Ref<Sprite> sprite, std::string label, Vector3 start, Vector3 target,
                                                 Action onReached = {});
    FlyingImageAndText& CreateWorldToViewport(Ref<Sprite> sprite, std::string label, Vector3 start, Vector3 target,
                                              Action onReached = {});

    const std::string& Text() const;
    void SetText(std::string label);

private:
    FlyingImageAndText& Showing(Ref<Sprite> sprite, std::string label);
};

}  // namespace DrelkAssets::FlyingCanvasObject
