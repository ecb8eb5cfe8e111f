#include "content/match3/BoardContent.hpp"

#include "content/match3/BoardOrder.hpp"
#include "match3/engine/content/Dot.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Templates.hpp"

namespace {

template <class Piece>
void BuildPiece(SceneObject& root) {
    auto& picture = AttachSprite(root, "board/pieces/help", BoardOrder::kItems);
    picture.maskInteraction = MaskInteraction::VisibleOutsideMask;
    root.Add<Piece>().ColorGroupSet.Add(picture, [&picture](Dot& dot) {
        if (dot.ColorGroup() > 0) {
            picture.sprite =
                Sprite::Named(fmt::format("board/pieces/dot_{}", Match3::ColorUtility::GetColorName(dot.ColorGroup())));
        }
    });
}

}  // namespace

GridContentProvider& BoardContent() {
    return Assets::Define<GridContentProvider>("BoardContent", [](GridContentProvider& provider) {
        // The plain piece comes first: the help piece would pass for one too.
        provider.itemTemplates = {DefineTemplate<Dot>("Dot", BuildPiece<Dot>),
                                  DefineTemplate<HelpDot>("HelpDot", BuildPiece<HelpDot>)};
    });
}
