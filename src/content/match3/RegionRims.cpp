/*
 * Builds the rims that join neighbouring cells of clay, ice, honey or shelf into one shape. `Rim`
 * creates the pieces for all four corners of a cell and enters them in a border manager. Clay and
 * ice also get a texture manager, which masks the body and shades the inner corners, so their rim
 * must be built first to supply those corners.
 */
#include "content/match3/RegionRims.hpp"

#include "match3/presentation/borders/Regions.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {

/// Leaves a step between the body and its rim for the shading of inner corners.
constexpr int kAboveBody = 2;

// A helper for the time of building only. The pieces belong to the scene under `graphic` and stay
// when the `Rim` is gone.
class Rim {
public:
    // With a body at sorting order 5 the rim is drawn at 7, which leaves 6 free for the shading.
    Rim(SceneObject& graphic, ContextualBorderManager& borders, std::string_view kind, const SpriteRenderer& body)
        : root_(graphic.AddChild("Rim")), kind_(kind), order_(body.sortingOrder + kAboveBody) {
        borders.topRightFill = AddQuarter(borders.TopRight(), {1, 1});
        // The mirror holds the signs of the corner's direction: right is 1 and down is -1, so the
        // top right pictures are turned upside down here.
        borders.bottomRightFill = AddQuarter(borders.BottomRight(), {1, -1});
        borders.bottomLeftFill = AddQuarter(borders.BottomLeft(), {-1, -1});
        borders.topLeftFill = AddQuarter(borders.TopLeft(), {-1, 1});
    }

    SceneObject& Root() const { return root_; }
    const std::vector<Ref<SpriteRenderer>>& ConcaveCorners() const { return concaveCorners_; }

private:
    /// The pictures are of the top right quarter, and mirrored for the others. Returns the fill, which draws nothing:
    /// inside a region the body shows.
    SceneObject& AddQuarter(const BorderPieces::Corner& corner, Vector2 mirror) {
        corner.horizontal = AddPiece("top", mirror);
        corner.vertical = AddPiece("right", mirror);
        corner.convex = AddPiece("convex", mirror);
        corner.concave = AddPiece("concave", mirror);
        // Collected in the order of the constructor's calls: top right, bottom right, bottom left,
        // top left.
        concaveCorners_.emplace_back(corner.concave->Get<SpriteRenderer>());
        return root_.AddChild("Fill");
    }

    SceneObject& AddPiece(std::string_view piece, Vector2 mirror) {
        // Kind "ice" and piece "top" give "board/borders/rim_ice_top", so a new kind needs all
        // four pictures under its name.
        SceneObject& object = AddSprite(root_, fmt::format("board/borders/rim_{}_{}", kind_, piece), order_).Object();
        object.SetLocalScale({mirror, 1});
        // Pieces start hidden, so a new rim shows nothing until some of them are switched on.
        object.SetActive(false);
        return object;
    }

    SceneObject& root_;
    std::string_view kind_;
    int order_;
    std::vector<Ref<SpriteRenderer>> concaveCorners_;
};

Material& CornerShade() {
    return Assets::Define<Material>("CornerShade", [](Material& shade) { shade.SetColor(Color::Hex(0x806858)); });
}

void SetUpMasks(ContextualTextureManager& textures, SpriteRenderer& body, const Rim& rim) {
    textures.spriteRenderer = body;
    // One mask for each pattern of sides, drawn in a single direction: none, one, two adjacent,
    // two opposite, three and four. The other directions come from turning the body, which is why
    // it needs an object of its own.
    textures.defaultMask = Sprite::Named("board/borders/mask_none");
    textures.topMask = Sprite::Named("board/borders/mask_top");
    textures.topRightMask = Sprite::Named("board/borders/mask_top_right");
    textures.topBottomMask = Sprite::Named("board/borders/mask_top_bottom");
    textures.topRightBottomMask = Sprite::Named("board/borders/mask_top_right_bottom");
    textures.topRightBottomLeftMask = Sprite::Named("board/borders/mask_top_right_bottom_left");
    textures.concaveCorners = rim.ConcaveCorners();
    textures.concaveCornerMaterial = CornerShade();
}

}  // namespace

void AddClayRim(SceneObject& graphic, SpriteRenderer& body) {
    const Rim rim(graphic, graphic.Add<ClayBorderManager>(), "clay", body);
    SetUpMasks(graphic.Add<ClayTextureManager>(), body, rim);
}

void AddIceRim(SceneObject& graphic, SpriteRenderer& body, int layer) {
    auto& borders = graphic.Add<IceBorderManager>();
    // The border and texture managers of a layer must be given the same count, or rim and body
    // would follow different layers.
    borders.targetCount = layer;
    const Rim rim(graphic, borders, "ice", body);

    auto& textures = graphic.Add<IceTextureManager>();
    textures.targetCount = layer;
    textures.concaveCornerOverlayParent = graphic.AddChild("Corner shades");
    SetUpMasks(textures, body, rim);
}

void AddHoneyRim(SceneObject& graphic, const SpriteRenderer& body) {
    // Honey and shelf have no texture manager, so their body is only read for its sorting order
    // and is never cut.
    const Rim rim(graphic, graphic.Add<HoneyBorderManager>(), "honey", body);
}

SceneObject& AddShelfRim(SceneObject& graphic, const SpriteRenderer& body) {
    // The `Rim` ends with this statement, but the object returned is a child of `graphic` and
    // lives on.
    return Rim(graphic, graphic.Add<ShelfBorderManager>(), "shelf", body).Root();
}
