/*
 * Gathers a frame's draws into passes of batches, packing looks into the vertices so that many
 * draws can share a batch. A frame begins with `Clear` and each view with `BeginPass`; every flat
 * draw that shows then lowers the depth a step, joins or opens a batch, and appends vertices and
 * indices. Clips, masks and spaces are shared state that the draws read. A `Memo` repeats one
 * draw, a `Recording` a run of them, and the notes of type `Copy` tell what the buffers still hold
 * from the last frame. Lit meshes go to buffers of their own.
 */
#include "platform/render/DrawList.hpp"

#include "platform/render/Material.hpp"
#include "platform/render/Shader.hpp"
#include "platform/render/Texture.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

// A software rasteriser samples every texture of a batch at every pixel, so mixing textures only pays for small
// things. A batch is closed when its needless samples would cover this share of the target.
constexpr float kMaxWastedArea = 0.25f;
// Each open mask takes one bit of the stencil, so this is also how deep masks can nest.
constexpr std::size_t kStencilBits = 8;
constexpr float kClipSpaceArea = 4;
// Depth runs from 1 down to -1, which leaves room for a quarter of a million draws in a pass.
constexpr float kDepthStep = 0x1p-17f;
// All of it, but for rounding.
constexpr float kWholeTarget = 0.9999f * kClipSpaceArea;
// A smaller cover costs more than it saves.
constexpr float kSmallestCover = 0.002f * kClipSpaceArea;
constexpr std::size_t kIndicesPerQuad = 6;
// Where a lit material sets none: a warm light, soft enough to keep the outline of a shape from melting into what
// lies behind it.
constexpr Color kDefaultRim{1, 0.95f, 0.85f, 0.3f};

// Leftover vertices make no quad: 10 of them give 2 quads and 12 indices.
std::uint32_t QuadIndexCount(std::size_t vertexCount) {
    return static_cast<std::uint32_t>(vertexCount / 4 * kIndicesPerQuad);
}

// The test `value > 0` is false for a NaN as well, which so becomes 0. Adding 0.5 rounds to the
// nearest: 0.5 gives 128, and an alpha below about 0.002 gives 0, which `AddVertices` and
// `CanShow` take as invisible.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>((value > 0 ? std::min(value, 1.0f) : 0.0f) * 255 + 0.5f);
}

std::array<std::uint8_t, 4> ToBytes(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

/// Finds or makes room for a texture in a batch.
std::optional<std::uint8_t> TakeSlot(DrawList::Batch& batch, const Texture* texture) {
    if (!texture) {
        return DrawList::kNoSlot;
    }
    if (texture->Format() == TextureFormat::DistanceField) {
        // A batch has one place for a distance-field texture, so a second one needs another batch.
        if (batch.glyphs && batch.glyphs != texture) {
            return std::nullopt;
        }
        batch.glyphs = texture;
        return DrawList::kGlyphSlot;
    }
    // Looks through the taken slots first, then takes the free one that follows them, which the
    // comparison right after finds. When other textures hold all the slots, the batch is left
    // unchanged.
    for (int slot = 0; slot < DrawList::kMaxPictures; ++slot) {
        if (slot == batch.pictureCount) {
            batch.pictures[batch.pictureCount++] = texture;
        }
        if (batch.pictures[slot] == texture) {
            return static_cast<std::uint8_t>(slot);
        }
    }
    return std::nullopt;
}

const Matrix4 kIdentity(1);

/// What turns a paint's vertices into packed ones.
struct Packing {
    struct Mapping {
        Vector2 tiling;
        Vector2 offset;
    };
    const Matrix4& place;
    Color tint;
    Mapping main;
    Mapping cutout;
    float depth;
    std::array<std::uint8_t, 4> flash;
    std::array<std::uint8_t, 4> style;
};

/// Without `kMoves`, the vertices are where they belong already; without `kMaps`, their picture is mapped whole.
template <bool kMoves, bool kMaps>
void PackAll(std::span<const Vertex> vertices, const Packing& packing, DrawList::PackedVertex* packed) {
    // Needs at least one vertex, for `front()`; `AddVertices` returns early without any. `packed`
    // must have room for all of them.
    const Matrix4& place = packing.place;
    // Neighbouring corners mostly share a colour, which is then converted once.
    Color lastColor = vertices.front().color;
    std::array<std::uint8_t, 4> lastBytes = ToBytes(lastColor * packing.tint);
    for (const Vertex& vertex : vertices) {
        if (!(vertex.color == lastColor)) {
            lastColor = vertex.color;
            lastBytes = ToBytes(lastColor * packing.tint);
        }
        const Vector3 p = vertex.position;
        if constexpr (kMoves) {
            // The sums of a full product with w = 1, in the same order; w itself is never needed.
            packed->position = Vector3((place[0] * p.x + place[1] * p.y) + (place[2] * p.z + place[3]));
        } else {
            packed->position = p;
        }
        packed->depth = packing.depth;
        if constexpr (kMaps) {
            packed->uv = vertex.uv * packing.main.tiling + packing.main.offset;
            packed->extra = vertex.extra * packing.cutout.tiling + packing.cutout.offset;
        } else {
            packed->uv = vertex.uv;
            packed->extra = vertex.extra;
        }
        packed->color = lastBytes;
        packed->flash = packing.flash;
        packed->style = packing.style;
        ++packed;
    }
}

/// Names a view: the same matrix gets the same stamp in every list, so that what was added through it is known again.
std::uint64_t StampOf(const Matrix4& toClip) {
    struct Known {
        Matrix4 toClip{0};
        std::uint64_t stamp = 0;
        std::uint64_t lastSeen = 0;
    };
    // A few views are seen in a frame: the cameras', the screen's and the screen canvases'. A camera on the move brings
    // a new one in every frame, which takes the place of the view seen longest ago, never of one that is seen all the
    // time.
    static std::array<Known, 8> known;
    static std::uint64_t looks = 0;
    // The running count serves as clock and as stamp. It starts at 1, so a stamp of 0 marks an
    // unused entry, which is also the stalest. A view that was pushed out and comes back gets a
    // new stamp: what was remembered for it is worked out again, never mistaken for another
    // view's.
    const std::uint64_t now = ++looks;
    for (Known& view : known) {
        if (view.stamp != 0 && std::memcmp(&view.toClip, &toClip, sizeof(Matrix4)) == 0) {
            view.lastSeen = now;
            return view.stamp;
        }
    }
    Known& stalest = *std::ranges::min_element(known, {}, &Known::lastSeen);
    stalest = {toClip, now, now};
    return stalest.stamp;
}

/// Whether an opaque box fills all of the target, but for rounding.
bool FillsTarget(const DrawList::Box& box) {
    // The box must have been clipped to the view already, so that its area is at most 4.
    const Vector2 size = box.max - box.min;
    return size.x * size.y > kWholeTarget;
}

float WastedArea(const DrawList::Batch& batch) {
    // Every texture beyond the first is a needless sample: a batch over 0.2 of the target wastes
    // 0.2 with two textures and 0.4 with three, which is past the limit. Without a texture the
    // result is not above zero and passes.
    const int textureCount = batch.pictureCount + (batch.glyphs ? 1 : 0);
    return batch.area * static_cast<float>(textureCount - 1);
}

}  // namespace

/// A paint boiled down to what travels with each vertex, so that these properties never break a batch.
struct DrawList::Look {
    // The material is applied first and the overrides after it, so an override replaces the
    // material's value. The colour is multiplied into the tint only at the end, or both values
    // would count.
    explicit Look(const Paint& paint) : tint(paint.tint), cutoff(paint.maskCutoff) {
        main.texture = paint.texture;
        if (paint.material) {
            Apply(*paint.material);
            additive = paint.material->blend == BlendMode::Additive;
        }
        if (paint.overrides) {
            Apply(*paint.overrides);
        }
        tint = tint * color;
    }

    void Apply(const MaterialProperties& properties) {
        for (const auto& [id, value, array, texture] : properties.Entries()) {
            if (id == Property::kColor) {
                color = {value.x, value.y, value.z, value.w};
            } else if (id == Property::kHitEffectColor) {
                // Colour and strength come in separate entries, in whichever order, so each leaves
                // the other's part alone.
                flash = {value.x, value.y, value.z, flash.a};
            } else if (id == Property::kHitEffectBlend) {
                flash.a = value.x;
            } else if (id == Property::kGrey) {
                grey = value.x;
            } else if (id == Property::kMaskTex) {
                cutout = {texture.Get(), {value.x, value.y}, {value.z, value.w}};
            } else if (id == Property::kMainTex && (texture || main.texture)) {
                // An entry without a texture of its own still maps the paint's picture; with no
                // picture at all it is passed over.
                main = {texture ? texture.Get() : main.texture, {value.x, value.y}, {value.z, value.w}};
            }
        }
    }

    struct Mapping {
        const Texture* texture = nullptr;
        Vector2 tiling{1, 1};
        Vector2 offset{0, 0};

        bool operator==(const Mapping&) const = default;
    };

    Mapping main;
    Mapping cutout;
    Color color{1, 1, 1, 1};
    Color tint;
    Color flash{1, 1, 1, 0};
    float grey = 0;
    float cutoff;
    bool additive = false;
};

void DrawList::Clear() {
    frame_ = ++framesBegun_;
    passes_.clear();
    spaces_.clear();
    space_ = kNoSpace;
    lastSpace_ = kNoSpace;
    batches_.clear();
    covers_.clear();
    vertices_.clear();
    indices_.clear();
    litBatches_.clear();
    litVertices_.clear();
    litIndices_.clear();
    // What was noted in the frame now ending becomes what `HoldsAlready` searches. The vertices
    // and indices it tells of lie in the buffers that were just cleared, so these must keep their
    // old elements through `clear` and `resize`.
    lastCopies_.swap(copies_);
    copies_.clear();
    lastCopiesLookedAt_ = 0;
    verticesWrittenOver_ = 0;
    indicesWrittenOver_ = 0;
}

void DrawList::BeginPass(const RenderTexture* target, const Matrix4& worldToClip, std::optional<Color> background) {
    BeginPass(target, worldToClip, background, Viewer{});
}

void DrawList::BeginPass(const RenderTexture* target, const Matrix4& worldToClip, std::optional<Color> background,
                         const Viewer& viewer) {
    passes_.push_back({target, worldToClip, background, batches_.size(), 0, covers_.size(), 0, StampOf(worldToClip),
                       viewer, litBatches_.size(), 0});
    // Nothing of the former pass carries over: the depth starts from the back again, no clip or
    // mask is open, and the kept matrix product, made with the other view, is dropped.
    seesInPerspective_ = IsProjective(worldToClip);
    space_ = kNoSpace;
    viewStamp_ = passes_.back().stamp;
    hasToClip_ = false;
    depth_ = 1;
    outerClips_.clear();
    outerStencils_.clear();
    clip_ = {};
    stencil_ = {};
    paintedBits_ = 0;
    staleBits_ = 0;
}

void DrawList::AddQuads(std::span<const Vertex> vertices, const Matrix4& localToWorld, const Paint& paint, Memo* memo) {
    // `AddAsLastTime` compares the number of vertices but not what is in them, so whoever changes
    // them must see to it that the memo is not used as it was.
    if (memo && AddAsLastTime(vertices, localToWorld, paint, *memo)) {
        return;
    }
    const auto first = AddVertices(vertices, localToWorld, paint, memo);
    if (!first) {
        return;
    }
    // The indices are appended while the argument is worked out, so `RecordDraw` finds the draw
    // complete at the end of both buffers.
    RecordDraw(*first, AddQuadIndices(*first));
}

// Appends vertices that were packed before. Depth and texture slot are set anew, as they depend on
// the place in the list; the rest stays as it is. It also sets `indicesInPlace_` for whoever adds
// the indices, which must be the next thing to happen and which resets the flag.
std::uint32_t DrawList::AddKnownVertices(std::span<const PackedVertex> known, std::uint8_t slot, std::uint64_t edition,
                                         std::uint32_t offset, std::uint32_t indexCount) {
    const Copy copy{.edition = edition,
                    .offset = offset,
                    .firstVertex = static_cast<std::uint32_t>(vertices_.size()),
                    .vertexCount = static_cast<std::uint32_t>(known.size()),
                    .firstIndex = static_cast<std::uint32_t>(indices_.size()),
                    .indexCount = indexCount,
                    .depth = depth_,
                    .slot = slot};
    indicesInPlace_ = HoldsAlready(copy);
    // Growing the buffer is enough when the last frame left the same vertices here.
    vertices_.resize(copy.firstVertex + known.size());
    NoteCopy(copy);
    if (indicesInPlace_) {
        return copy.firstVertex;
    }
    PackedVertex* packed = vertices_.data() + copy.firstVertex;
    for (const PackedVertex& vertex : known) {
        *packed = vertex;
        packed->depth = depth_;
        packed->style[0] = slot;
        ++packed;
    }
    return copy.firstVertex;
}

// Whether the buffers still hold this copy from the last frame, vertices and indices both. After
// `EmptyPass` the list grows again over places already used in this frame; below the two marks
// that it sets, nothing of the last frame can be counted on.
bool DrawList::HoldsAlready(const Copy& copy) {
    // Drawing afresh writes everything, for what a list holds from the last frame is one of the things it checks.
    if (!repeatsAllowed || copy.firstVertex < verticesWrittenOver_ || copy.firstIndex < indicesWrittenOver_) {
        return false;
    }
    // This frame goes through much the same places as the last, in the same order.
    while (lastCopiesLookedAt_ < lastCopies_.size() &&
           lastCopies_[lastCopiesLookedAt_].firstVertex < copy.firstVertex) {
        ++lastCopiesLookedAt_;
    }
    // Several notes can name the same place, as a draw packed for a memo during a recording is
    // noted under both editions. The search looks at all of them and leaves the shared position
    // where it is.
    for (std::size_t i = lastCopiesLookedAt_; i < lastCopies_.size() && lastCopies_[i].firstVertex == copy.firstVertex;
         ++i) {
        if (lastCopies_[i] == copy) {
            return true;
        }
    }
    return false;
}

void DrawList::NoteCopy(const Copy& copy) {
    if (copy.edition != 0) {
        copies_.push_back(copy);
    }
}

std::size_t DrawList::AddQuadIndices(std::uint32_t firstVertex) {
    // The new vertices must be the last in the list, for their number is counted from its end.
    const std::size_t quadCount = (vertices_.size() - firstVertex) / 4;
    const std::size_t firstIndex = indices_.size();
    indices_.resize(firstIndex + quadCount * 6);
    batches_.back().indexCount += static_cast<std::uint32_t>(quadCount * 6);
    if (std::exchange(indicesInPlace_, false)) {
        return firstIndex;
    }
    // Corners 8 to 11 give the triangles 8, 9, 10 and 8, 10, 11.
    std::uint32_t* index = indices_.data() + firstIndex;
    for (std::uint32_t corner = firstVertex; corner + 3 < vertices_.size(); corner += 4) {
        *index++ = corner;
        *index++ = corner + 1;
        *index++ = corner + 2;
        *index++ = corner;
        *index++ = corner + 2;
        *index++ = corner + 3;
    }
    return firstIndex;
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                            const Matrix4& localToWorld, const Paint& paint) {
    // Checked before anything is added, so a throw leaves the list as it was.
    if (std::ranges::any_of(indices, [&](std::uint32_t index) { return index >= vertices.size(); })) {
        throw std::out_of_range("A triangle names a vertex that does not exist");
    }
    const auto first = AddVertices(vertices, localToWorld, paint);
    if (!first) {
        return;
    }
    const std::size_t firstIndex = indices_.size();
    for (const std::uint32_t index : indices) {
        indices_.push_back(*first + index);
    }
    batches_.back().indexCount += static_cast<std::uint32_t>(indices.size());
    RecordDraw(*first, firstIndex);
}

void DrawList::AddLitTriangles(std::span<const Vertex> vertices, std::span<const Vector3> normals,
                               std::span<const std::uint32_t> indices, const Matrix4& localToWorld,
                               const Paint& paint) {
    if (normals.size() != vertices.size()) {
        throw std::invalid_argument("A lit mesh needs a normal for each vertex");
    }
    if (std::ranges::any_of(indices, [&](std::uint32_t index) { return index >= vertices.size(); })) {
        throw std::out_of_range("A triangle names a vertex that does not exist");
    }
    if (vertices.empty() || indices.size() < 3) {
        return;
    }
    // A replay would not add them again.
    SpoilRecording();
    Vector3 min = vertices.front().position;
    Vector3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    const Pass& pass = passes_.back();
    const Box box = VisibleBox(min, max, pass.worldToClip * localToWorld, clip_);
    // A comparison with a NaN is false, so a box that holds one also counts as not visible.
    if (!(box.max.x > box.min.x && box.max.y > box.min.y)) {
        return;
    }

    const Look look(paint);
    Color rim = kDefaultRim;
    // The overrides come first, and the first rim colour found is the one used.
    for (const MaterialProperties* properties :
         {paint.overrides, static_cast<const MaterialProperties*>(paint.material)}) {
        if (const auto* entry = properties ? properties->Find(Property::kRimColor) : nullptr) {
            rim = {entry->value.x, entry->value.y, entry->value.z, entry->value.w};
            break;
        }
    }
    // Normals go through the matrix of cofactors, which is the inverse's transpose scaled by the determinant, and
    // which a scale of zero leaves defined. A mirroring turns the faces inside out, and their corners around.
    const glm::mat3 turn(localToWorld);
    const glm::mat3 cofactors(glm::cross(turn[1], turn[2]), glm::cross(turn[2], turn[0]), glm::cross(turn[0], turn[1]));
    const bool mirrors = glm::determinant(turn) < 0;
    const auto firstVertex = static_cast<std::uint32_t>(litVertices_.size());
    const std::array<std::uint8_t, 4> rimBytes = ToBytes(rim);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& vertex = vertices[i];
        // Stretched twofold along x, the cofactors are 1, 2 and 2: the normal 1,1,0 becomes 1,2,0,
        // still at right angles to its slope, which now runs along 2,-1,0. The length is not
        // brought back to one here.
        const Vector3 normal = cofactors * normals[i];
        litVertices_.push_back({.position = Vector3(localToWorld * Vector4(vertex.position, 1)),
                                .normal = mirrors ? -normal : normal,
                                .uv = vertex.uv * look.main.tiling + look.main.offset,
                                .color = ToBytes(vertex.color * look.tint),
                                .rim = rimBytes});
    }

    const Texture* texture = look.main.texture;
    // Tint and rim travel with the vertices, so only another texture or clip parts lit batches
    // within a pass.
    const bool joins =
        pass.litBatchCount > 0 && litBatches_.back().texture == texture && litBatches_.back().clip == clip_;
    if (!joins) {
        litBatches_.push_back({.texture = texture,
                               .clip = clip_,
                               .firstVertex = firstVertex,
                               .firstIndex = static_cast<std::uint32_t>(litIndices_.size())});
        ++passes_.back().litBatchCount;
    }
    // One or two leftover indices are dropped. Swapping the last two corners undoes the turn that
    // mirroring gives a triangle.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        litIndices_.push_back(firstVertex + indices[i]);
        litIndices_.push_back(firstVertex + indices[mirrors ? i + 2 : i + 1]);
        litIndices_.push_back(firstVertex + indices[mirrors ? i + 1 : i + 2]);
    }
    litBatches_.back().indexCount = static_cast<std::uint32_t>(litIndices_.size()) - litBatches_.back().firstIndex;
}

const DrawList::Viewer& DrawList::CurrentViewer() const {
    // Static, as a reference to it is returned. Within an entered space the pass's viewer does not
    // apply.
    static const Viewer kFlat;
    return space_ == kNoSpace && !passes_.empty() ? passes_.back().viewer : kFlat;
}

// Adds the vertices of one draw and gives the place of the first, or nothing when there is nothing
// to see. The order matters: the depth falls first, a wipe may then shorten the buffers, the batch
// is chosen while `vertices_.size()` is still the draw's first vertex, and only then are the
// vertices packed.
std::optional<std::uint32_t> DrawList::AddVertices(std::span<const Vertex> vertices, const Matrix4& localToWorld,
                                                   const Paint& paint, Memo* memo) {
    if (vertices.empty()) {
        return std::nullopt;
    }
    Vector3 min = vertices.front().position;
    Vector3 max = min;
    float strongestAlpha = 0;
    // The extent depends on the vertices alone, so it holds through changes of place and paint.
    if (memo && memo->hasExtent_) {
        min = memo->min_;
        max = memo->max_;
        strongestAlpha = memo->strongestAlpha_;
    } else {
        for (const Vertex& vertex : vertices) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
            strongestAlpha = std::max(strongestAlpha, vertex.color.a);
        }
        if (memo) {
            memo->min_ = min;
            memo->max_ = max;
            memo->strongestAlpha_ = strongestAlpha;
            memo->hasExtent_ = true;
        }
    }

    const Look look(paint);
    const Shader* shader = paint.material ? paint.material->shader : nullptr;
    const bool placedByShader = shader && !shader->vertex.empty();
    const Matrix4& toClip = ToClip(localToWorld);
    // A shader with vertex code of its own may move the vertices anywhere, so the draw is taken to
    // reach all of the clip.
    const Box box = placedByShader ? clip_ : VisibleBox(min, max, toClip);
    const Vector2 size = box.max - box.min;
    // While a mask is painted, shapes without any alpha count too. Otherwise they are taken to
    // show in no view, so this returns before a step is recorded.
    const bool transparent = stencil_.paintBit == 0 && ToByte(strongestAlpha * look.tint.a) == 0;
    if (transparent) {
        return std::nullopt;
    }
    // The solid part describes the paint's own picture mapped whole, so it says nothing once a
    // material swaps or tiles that picture.
    const bool showsOwnTexels = look.main == Look::Mapping{paint.texture};
    const bool isPlain = !shader && !look.cutout.texture && !look.additive && showsOwnTexels;
    const bool mayCover =
        paint.solidPart.size.x > 0 && isPlain && look.tint.a >= 1 && stencil_ == Stencil{} && !seesInPerspective_;
    if (recording_) {
        // Another view may show what this one does not.
        lastStep_ = {.kind = Recording::Step::Kind::Draw,
                     .isPlacedByShader = placedByShader,
                     .mayCover = mayCover,
                     .min = min,
                     .max = max,
                     .solidPart = paint.solidPart,
                     .localToWorld = localToWorld};
    }
    if (!(size.x > 0 && size.y > 0)) {
        if (recording_) {
            // A hidden draw is recorded too, so that `PlaceInView` notices when another view would
            // show it.
            lastStep_.kind = Recording::Step::Kind::Hidden;
            RecordStep(lastStep_);
        }
        return std::nullopt;
    }

    // Each draw lies a step nearer than the one before. After about 262,000 draws the depth stays
    // at -1.
    depth_ = std::max(depth_ - kDepthStep, -1.0f);
    const std::uint64_t wipes = wipeCount_;
    std::optional<Box> cover;
    if (mayCover) {
        cover = AddCover(paint.solidPart, toClip);
        lastCover_ = cover.value_or(Box{});
    }

    State state{.clip = clip_, .stencil = stencil_, .cutout = look.cutout.texture};
    if (shader) {
        state.shader = shader;
        state.material = paint.material;
        // Empty overrides count as none, so that they do not keep batches apart.
        state.overrides = paint.overrides && !paint.overrides->Entries().empty() ? paint.overrides : nullptr;
    }
    const float area = size.x * size.y / kClipSpaceArea;
    const std::uint8_t slot = JoinBatch(state, look.main.texture, area);
    lastJoin_ = {.state = state,
                 .texture = look.main.texture,
                 .area = area,
                 .hasCover = cover.has_value(),
                 .wipes = wipeCount_ != wipes};
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    Pack(vertices, localToWorld, look, slot, memo);
    if (memo) {
        // A wipe is never taken for granted: it clears what was added before it. Nor is a cover of the whole target,
        // which only a mask open around it keeps from being a wipe.
        memo->outcome_.reset();
        if (wipeCount_ == wipes && !(cover && FillsTarget(*cover))) {
            memo->outcome_ = {viewStamp_, KeyOf(paint), state, look.main.texture, area, cover, mayCover};
        }
    }
    return first;
}

// Editions are compared besides the addresses, in case a material or its overrides changed in
// place.
DrawList::Memo::PaintKey DrawList::KeyOf(const Paint& paint) {
    return {paint.texture,
            paint.material,
            paint.material ? paint.material->Edition() : 0,
            paint.material ? paint.material->shader : nullptr,
            paint.material ? paint.material->blend : BlendMode::Normal,
            paint.overrides,
            paint.overrides ? paint.overrides->Edition() : 0,
            paint.tint,
            paint.maskCutoff,
            paint.solidPart};
}

// The short way for a draw with a memo. It repeats the last outcome when clip, stencil, matrix,
// paint and view are the same, and goes through `AddInAnotherView` when only the view differs.
// False means that nothing was added and `AddQuads` has to add it anew.
bool DrawList::AddAsLastTime(std::span<const Vertex> vertices, const Matrix4& localToWorld, const Paint& paint,
                             Memo& memo) {
    const std::optional<Memo::Outcome>& last = memo.outcome_;
    const bool isSame = repeatsAllowed && last && memo.isPacked_ && memo.packed_.size() == vertices.size() &&
                        last->state.clip == clip_ && last->state.stencil == stencil_ &&
                        std::memcmp(&memo.localToWorld_, &localToWorld, sizeof(Matrix4)) == 0 &&
                        last->paint == KeyOf(paint);
    if (!isSame) {
        return false;
    }
    if (last->viewStamp != viewStamp_) {
        return !seesInPerspective_ && AddInAnotherView(localToWorld, paint, memo);
    }
    // The same steps as adding them anew, without working out again what they will give.
    depth_ = std::max(depth_ - kDepthStep, -1.0f);
    // No wipe has to be considered here: `AddVertices` keeps no outcome for a draw that wipes or
    // covers the whole target.
    if (last->cover) {
        PushCover(*last->cover);
        lastCover_ = *last->cover;
    }
    const std::uint8_t slot = JoinBatch(last->state, last->texture, last->area);
    lastJoin_ = {
        .state = last->state, .texture = last->texture, .area = last->area, .hasCover = last->cover.has_value()};
    if (recording_) {
        lastStep_ = {.kind = Recording::Step::Kind::Draw,
                     .isPlacedByShader = last->state.shader && !last->state.shader->vertex.empty(),
                     .mayCover = last->mayCover,
                     .min = memo.min_,
                     .max = memo.max_,
                     .solidPart = paint.solidPart,
                     .localToWorld = localToWorld};
    }
    const std::uint32_t first =
        AddKnownVertices(memo.packed_, slot, memo.edition_, 0, QuadIndexCount(memo.packed_.size()));
    RecordDraw(first, AddQuadIndices(first));
    return true;
}

// The packed vertices hold places in the world and nothing of the view, so only the cover, the
// visible box and the area are worked out again.
bool DrawList::AddInAnotherView(const Matrix4& localToWorld, const Paint& paint, Memo& memo) {
    Memo::Outcome& last = *memo.outcome_;
    const bool isPlacedByShader = last.state.shader && !last.state.shader->vertex.empty();
    const Matrix4& toClip = ToClip(localToWorld);
    const std::optional<Box> cover = last.mayCover ? CoverOf(paint.solidPart, toClip, clip_) : std::nullopt;
    if (cover && FillsTarget(*cover)) {
        // It would wipe the pass, or cover all of it within a mask, which adding anew takes care of.
        return false;
    }
    // As adding them anew would, but for what the paint and the vertices decide, which is as it was.
    if (recording_) {
        lastStep_ = {.kind = Recording::Step::Kind::Draw,
                     .isPlacedByShader = isPlacedByShader,
                     .mayCover = last.mayCover,
                     .min = memo.min_,
                     .max = memo.max_,
                     .solidPart = paint.solidPart,
                     .localToWorld = localToWorld};
    }
    const Box box = isPlacedByShader ? clip_ : VisibleBox(memo.min_, memo.max_, toClip);
    const Vector2 size = box.max - box.min;
    if (!(size.x > 0 && size.y > 0)) {
        if (recording_) {
            lastStep_.kind = Recording::Step::Kind::Hidden;
            RecordStep(lastStep_);
        }
        // Hidden counts as dealt with. The outcome stays that of the former view.
        return true;
    }
    depth_ = std::max(depth_ - kDepthStep, -1.0f);
    if (cover) {
        PushCover(*cover);
    }
    if (last.mayCover) {
        lastCover_ = cover.value_or(Box{});
    }
    const float area = size.x * size.y / kClipSpaceArea;
    const std::uint8_t slot = JoinBatch(last.state, last.texture, area);
    lastJoin_ = {.state = last.state, .texture = last.texture, .area = area, .hasCover = cover.has_value()};
    // With these updated, the next such draw in this view is repeated without any of this.
    last.viewStamp = viewStamp_;
    last.area = area;
    last.cover = cover;
    const std::uint32_t first =
        AddKnownVertices(memo.packed_, slot, memo.edition_, 0, QuadIndexCount(memo.packed_.size()));
    RecordDraw(first, AddQuadIndices(first));
    return true;
}

std::optional<DrawList::Box> DrawList::CoverOf(const Rectangle& solidPart, const Matrix4& toClip, const Box& clip) {
    // A turned rectangle does not fill the box around it, so it may not cover. Even a quarter turn
    // is refused.
    const bool isUpright = toClip[0].y == 0 && toClip[1].x == 0;
    const Box box = VisibleBox({solidPart.min, 0}, {solidPart.Max(), 0}, toClip, clip);
    const Vector2 size = box.max - box.min;
    // With the width above zero, an area of at least `kSmallestCover` means that the height is
    // above zero too.
    if (!isUpright || size.x <= 0 || size.x * size.y < kSmallestCover) {
        return std::nullopt;
    }
    return box;
}

std::optional<DrawList::Box> DrawList::AddCover(const Rectangle& solidPart, const Matrix4& toClip) {
    const std::optional<Box> box = CoverOf(solidPart, toClip, clip_);
    // An opaque box over the whole target hides all that the pass holds so far, which is dropped
    // instead of covered. Within masks it stays, as earlier draws may have painted the stencil
    // that later ones test. After a wipe no cover is given, for nothing is left behind it.
    if (box && FillsTarget(*box) && outerStencils_.empty()) {
        // A recording keeps the wipe with the draw that makes it, and a replay wipes again at the same place.
        EmptyPass();
        ++wipeCount_;
        return std::nullopt;
    }
    if (box) {
        PushCover(*box);
    }
    return box;
}

void DrawList::PushCover(const Box& box) {
    // Through a perspective view the depth buffer holds the lit meshes' depth, and what is flat, such as a canvas that
    // follows the camera, is drawn over them untested: a cover would bring the test in and hide it behind them.
    if (IsProjective(passes_.back().worldToClip)) {
        return;
    }
    // A hair smaller, so that rounding never hides a pixel which the cover itself does not paint.
    constexpr float kHair = 2e-5f;
    const Vector2 min = box.min + kHair;
    const Vector2 max = box.max - kHair;
    // Half a step behind its own draw and half a step in front of the one before: with draws 3 and
    // 4 steps down from the back, the cover of the second lies 3.5 steps down.
    const auto at = [this](float x, float y) { return PackedVertex{{x, y, 0}, depth_ + kDepthStep / 2}; };
    covers_.push_back({at(min.x, min.y), at(max.x, min.y), at(max.x, max.y),  //
                       at(min.x, min.y), at(max.x, max.y), at(min.x, max.y)});
    ++passes_.back().coverCount;
}

void DrawList::ClearPass() {
    // What was recorded before is gone from the list, and would not be gone from a replay.
    SpoilRecording();
    EmptyPass();
}

void DrawList::EmptyPass() {
    Pass& pass = passes_.back();
    if (pass.batchCount > 0) {
        // Noted before the buffers shrink: up to here, this frame's draws may have replaced what
        // the last one left.
        verticesWrittenOver_ = std::max(verticesWrittenOver_, vertices_.size());
        indicesWrittenOver_ = std::max(indicesWrittenOver_, indices_.size());
        vertices_.resize(batches_[pass.firstBatch].firstVertex);
        indices_.resize(batches_[pass.firstBatch].firstIndex);
        // Notes of what was dropped would mislead the next frame, and would break the rising order
        // of places that the search in `HoldsAlready` goes by.
        std::erase_if(copies_, [this](const Copy& copy) {
            return copy.firstVertex + copy.vertexCount > vertices_.size() ||
                   copy.firstIndex + copy.indexCount > indices_.size();
        });
    }
    batches_.resize(pass.firstBatch);
    covers_.resize(pass.firstCover);
    pass.batchCount = 0;
    pass.coverCount = 0;
    if (pass.litBatchCount > 0) {
        // The first dropped batch knows where its indices and vertices begin, so it is read before
        // the batches go.
        litIndices_.resize(litBatches_[pass.firstLitBatch].firstIndex);
        litVertices_.resize(litBatches_[pass.firstLitBatch].firstVertex);
        litBatches_.resize(pass.firstLitBatch);
        pass.litBatchCount = 0;
    }
}

void DrawList::Pack(std::span<const Vertex> vertices, const Matrix4& localToWorld, const Look& look, std::uint8_t slot,
                    Memo* memo) {
    // What the packed vertices depend on besides their source and the matrix. It is compared byte
    // for byte, so it must have no padding. The first style byte is the texture slot, left 0 here
    // because it may change without packing again.
    const Memo::Key key{.mapping = {look.tint.r, look.tint.g, look.tint.b, look.tint.a, look.main.tiling.x,
                                    look.main.tiling.y, look.main.offset.x, look.main.offset.y, look.cutout.tiling.x,
                                    look.cutout.tiling.y, look.cutout.offset.x, look.cutout.offset.y},
                        .flash = ToBytes(look.flash),
                        .style = {0, ToByte(look.grey), ToByte(look.additive ? 0 : 1), ToByte(look.cutoff)}};
    // The same bits give the same vertices; only their depth and texture slot may differ from last time.
    const bool isKnown = memo && memo->isPacked_ && memo->packed_.size() == vertices.size() &&
                         std::memcmp(&memo->key_, &key, sizeof(Memo::Key)) == 0 &&
                         std::memcmp(&memo->localToWorld_, &localToWorld, sizeof(Matrix4)) == 0;
    if (isKnown) {
        AddKnownVertices(memo->packed_, slot, memo->edition_, 0, QuadIndexCount(vertices.size()));
        return;
    }

    const std::size_t first = vertices_.size();
    vertices_.resize(first + vertices.size());
    const Packing packing{.place = localToWorld,
                          .tint = look.tint,
                          .main = {look.main.tiling, look.main.offset},
                          .cutout = {look.cutout.tiling, look.cutout.offset},
                          .depth = depth_,
                          .flash = key.flash,
                          .style = {slot, key.style[1], key.style[2], key.style[3]}};
    // Particles mostly lie in the world already, and most pictures are mapped whole: then the products can be left
    // out, as they would change nothing but the sign of a zero.
    const Look::Mapping whole{};
    const bool isInPlace = std::memcmp(&localToWorld, &kIdentity, sizeof(Matrix4)) == 0;
    const bool isMappedWhole = look.main.tiling == whole.tiling && look.main.offset == whole.offset &&
                               look.cutout.tiling == whole.tiling && look.cutout.offset == whole.offset;
    PackedVertex* packed = vertices_.data() + first;
    if (isInPlace && isMappedWhole) {
        PackAll<false, false>(vertices, packing, packed);
    } else if (isMappedWhole) {
        PackAll<true, false>(vertices, packing, packed);
    } else {
        // Also taken by vertices already in place whose picture is tiled: the full product is
        // right for them too.
        PackAll<true, true>(vertices, packing, packed);
    }
    if (memo) {
        // Keeps this draw's depth and slot along with the rest; `AddKnownVertices` replaces both.
        memo->packed_.assign(vertices_.begin() + first, vertices_.end());
        memo->key_ = key;
        memo->localToWorld_ = localToWorld;
        memo->isPacked_ = true;
        // Other contents need another edition, or a copy noted under the old one would pass for
        // this.
        memo->edition_ = NewEdition();
        // A memo packs quads, whose indices come next.
        NoteCopy({.edition = memo->edition_,
                  .firstVertex = static_cast<std::uint32_t>(first),
                  .vertexCount = static_cast<std::uint32_t>(vertices.size()),
                  .firstIndex = static_cast<std::uint32_t>(indices_.size()),
                  .indexCount = QuadIndexCount(vertices.size()),
                  .depth = depth_,
                  .slot = slot});
    }
}

// Finds the batch for a draw, opening a new one if it must, and gives the slot of its texture. It
// has to be called before the vertices and indices are appended, since a new batch begins at the
// present ends of the buffers.
std::uint8_t DrawList::JoinBatch(const State& state, const Texture* texture, float area) {
    // A shader with vertex code keeps each draw in a batch of its own.
    const bool countsItsVertices = state.shader && !state.shader->vertex.empty();
    if (passes_.back().batchCount > 0 && batches_.back().state == state && batches_.back().space == space_ &&
        staleBits_ == 0 && !countsItsVertices) {
        // Tried on a copy, because the texture may find a slot and the batch still be refused for
        // its wasted area.
        Batch joined = batches_.back();
        joined.area += area;
        const auto slot = TakeSlot(joined, texture);
        if (slot && WastedArea(joined) <= kMaxWastedArea) {
            batches_.back() = joined;
            return *slot;
        }
    }
    ++passes_.back().batchCount;
    // Joining needs no such note: an equal state has the same bit.
    paintedBits_ |= state.stencil.paintBit;
    // The first batch after a bit became stale carries the bits to be cleared; those after it get
    // none.
    batches_.push_back({.state = state,
                        .staleStencilBits = std::exchange(staleBits_, 0),
                        .firstVertex = static_cast<std::uint32_t>(vertices_.size()),
                        .firstIndex = static_cast<std::uint32_t>(indices_.size()),
                        .area = area,
                        .space = space_});
    // An empty batch has room for any one texture, so there is a slot.
    return *TakeSlot(batches_.back(), texture);
}

// The reference holds the asked product only until the next call, which may overwrite it. Whoever
// changes the view must reset `hasToClip_`, because only `localToWorld` is compared.
const Matrix4& DrawList::ToClip(const Matrix4& localToWorld) const {
    // The same bits give the same product.
    if (!hasToClip_ || std::memcmp(&toClipFor_, &localToWorld, sizeof(Matrix4)) != 0) {
        toClipFor_ = localToWorld;
        toClip_ = ViewToClip() * localToWorld;
        hasToClip_ = true;
    }
    return toClip_;
}

DrawList::Box DrawList::VisibleBox(Vector3 min, Vector3 max, const Matrix4& toClip, const Box& clip) {
    if (IsProjective(toClip)) {
        return ProjectedBox(min, max, toClip, clip);
    }
    // Finds the upright box around the transformed one. Each axis adds its own reach, so a square
    // of half size 1 turned by 45 degrees reaches 0.707 + 0.707 = 1.414 either way. Outside the
    // clip, `min` comes out above `max`, which callers take as hidden.
    const Vector3 half = (max - min) * 0.5f;
    const Vector2 centre(toClip * Vector4(min + half, 1));
    const Vector2 reach = glm::abs(Vector2(toClip[0])) * half.x + glm::abs(Vector2(toClip[1])) * half.y +
                          glm::abs(Vector2(toClip[2])) * half.z;
    return {glm::max(centre - reach, clip.min), glm::min(centre + reach, clip.max)};
}

DrawList::Box DrawList::ProjectedBox(Vector3 min, Vector3 max, const Matrix4& toClip, const Box& clip) {
    // Nearer to the viewer's plane than this, a corner is taken to reach to the edges of the view.
    constexpr float kNearest = 1e-6f;
    const Box hidden{glm::max(Vector2(1), clip.min), glm::min(Vector2(-1), clip.max)};
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    // Bits of the six sides of the view that every corner so far lies beyond.
    unsigned beyondAll = 0x3F;
    bool reachesBehind = false;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point((corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                            (corner & 4) != 0 ? max.z : min.z);
        const Vector4 clipped = toClip * Vector4(point, 1);
        const float w = clipped.w;
        // A bit survives only if all eight corners lie beyond that same side. Corners beyond
        // different sides prove nothing, as the box may still cross the view between them.
        beyondAll &= (clipped.x < -w ? 1U : 0U) | (clipped.x > w ? 2U : 0U) | (clipped.y < -w ? 4U : 0U) |
                     (clipped.y > w ? 8U : 0U) | (clipped.z < -w ? 16U : 0U) | (clipped.z > w ? 32U : 0U);
        if (w <= kNearest) {
            reachesBehind = true;
            // Dividing by such a w would throw the corner to the wrong side or out to infinity.
            continue;
        }
        const Vector2 onView = Vector2(clipped) / w;
        low = glm::min(low, onView);
        high = glm::max(high, onView);
    }
    // Asked first, so that a box wholly behind the viewer is hidden instead of being given the
    // whole clip.
    if (beyondAll != 0) {
        return hidden;
    }
    if (reachesBehind) {
        return clip;
    }
    return {glm::max(low, clip.min), glm::min(high, clip.max)};
}

// Lets a caller skip the work for something that would not be seen. The answer is recorded as a
// question, for in a view that answers otherwise the recorded draws would not be the right ones.
// The test of alpha is not recorded, as no view changes it.
bool DrawList::CanShow(const Rectangle& bounds, const Matrix4& localToWorld, float alpha) {
    if (stencil_.paintBit == 0 && ToByte(alpha) == 0) {
        return false;
    }
    const Box box = VisibleBox({bounds.min, 0}, {bounds.Max(), 0}, ToClip(localToWorld));
    const bool canShow = box.max.x > box.min.x && box.max.y > box.min.y;
    if (recording_) {
        RecordStep({.kind = Recording::Step::Kind::Question,
                    .answer = canShow,
                    .min = {bounds.min, 0},
                    .max = {bounds.Max(), 0},
                    .localToWorld = localToWorld});
    }
    return canShow;
}

bool DrawList::MayShow(Vector3 min, Vector3 max) const {
    // What is drawn within the box reaches the clip space through its own matrix, which rounds otherwise than the
    // box's way there, by a share of the size of the coordinates: the box is widened by much more than that first.
    constexpr float kRoundingShare = 64 * std::numeric_limits<float>::epsilon();
    constexpr float kClipMargin = 1e-3f;
    // For coordinates up to 1000 the widening is 64 * 0.000000119 * 1000, about 0.0076.
    const Vector3 size = glm::max(glm::abs(min), glm::abs(max));
    const float widening = kRoundingShare * std::max({size.x, size.y, size.z});
    const Box box = VisibleBox(min - widening, max + widening, ViewToClip(), clip_);
    // A box that misses the clip by less than the margin still counts, so only a clear miss gives
    // a no.
    return box.max.x - box.min.x > -kClipMargin && box.max.y - box.min.y > -kClipMargin;
}

void DrawList::EnterSpace(const Matrix4& toClip) {
    if (space_ != kNoSpace) {
        throw std::logic_error("A space is already entered");
    }
    // A replay would place all of a run through one view.
    SpoilRecording();
    hasToClip_ = false;
    // Screen canvases mostly share one space, entered hundreds of times a frame, and what they draw one after the
    // other may then share batches.
    if (lastSpace_ < spaces_.size() && std::memcmp(&spaces_[lastSpace_], &toClip, sizeof(Matrix4)) == 0) {
        space_ = lastSpace_;
        viewStamp_ = lastSpaceStamp_;
        seesInPerspective_ = IsProjective(toClip);
        return;
    }
    // Equal matrices share an index, by which `JoinBatch` tells whether two draws may meet in a
    // batch.
    const auto known = std::ranges::find_if(
        spaces_, [&](const Matrix4& space) { return std::memcmp(&space, &toClip, sizeof(Matrix4)) == 0; });
    // When nothing is found this is the size of the list, where the matrix is then put.
    space_ = static_cast<std::uint32_t>(known - spaces_.begin());
    if (known == spaces_.end()) {
        spaces_.push_back(toClip);
    }
    viewStamp_ = StampOf(toClip);
    seesInPerspective_ = IsProjective(toClip);
    lastSpace_ = space_;
    lastSpaceStamp_ = viewStamp_;
}

void DrawList::LeaveSpace() {
    SpoilRecording();
    space_ = kNoSpace;
    viewStamp_ = passes_.back().stamp;
    seesInPerspective_ = IsProjective(passes_.back().worldToClip);
    hasToClip_ = false;
}

void DrawList::PushClip(const Rectangle& rect, const Matrix4& localToWorld) {
    // A clip is an upright box, so a turned rectangle clips to the box around it. The former clip
    // is kept for `PopClip`, which needs a `PushClip` to answer.
    outerClips_.push_back(clip_);
    clip_ = VisibleBox({rect.min, 0}, {rect.Max(), 0}, ToClip(localToWorld));
    if (recording_) {
        RecordStep({.kind = Recording::Step::Kind::Clip,
                    .min = {rect.min, 0},
                    .max = {rect.Max(), 0},
                    .localToWorld = localToWorld});
    }
}

void DrawList::PopClip() {
    if (recording_ && outerClips_.size() <= recording_->outerClipCount_) {
        // It closes a clip that was open before the run began.
        SpoilRecording();
    }
    clip_ = outerClips_.back();
    outerClips_.pop_back();
    if (recording_) {
        RecordStep({.kind = Recording::Step::Kind::EndClip});
    }
}

void DrawList::PushMask() {
    SpoilRecording();
    if (outerStencils_.size() == kStencilBits) {
        throw std::length_error("Masks are nested too deeply");
    }
    // The first mask paints bit 1, the second 2, the third 4. Until `ApplyMask` is called, draws
    // paint the shape of the mask.
    const auto bit = static_cast<std::uint8_t>(1U << outerStencils_.size());
    outerStencils_.push_back(stencil_);
    stencil_ = {.paintBit = bit};
    // What an earlier mask of the same depth painted must go before the bit is used again, so the
    // next batch is told to clear it.
    staleBits_ |= paintedBits_ & bit;
    paintedBits_ &= ~bit;
}

void DrawList::ApplyMask(MaskInteraction side) {
    SpoilRecording();
    const auto bit = static_cast<std::uint8_t>(1U << (outerStencils_.size() - 1));
    // Starts from the state around the mask, so outer masks keep counting. In a second mask within
    // a first, both seen from inside, bits 1 and 2 are tested and 3 is expected; seen from outside
    // the second, 1 is expected.
    stencil_ = outerStencils_.back();
    if (side != MaskInteraction::None) {
        stencil_.testBits |= bit;
    }
    if (side == MaskInteraction::VisibleInsideMask) {
        stencil_.expected |= bit;
    }
}

void DrawList::PopMask() {
    SpoilRecording();
    stencil_ = outerStencils_.back();
    outerStencils_.pop_back();
}

void DrawList::Unwind(Nesting nesting) {
    while (outerClips_.size() > nesting.clips) {
        PopClip();
    }
    while (outerStencils_.size() > nesting.masks) {
        PopMask();
    }
}

// --- Recordings ---

void DrawList::Recording::Clear() {
    draws_.clear();
    steps_.clear();
    vertices_.clear();
    indices_.clear();
    covers_.clear();
    isComplete_ = false;
    isSpoilt_ = false;
}

// Notes the setting that `Replay` compares with. The list keeps a pointer to the recording until
// `EndRecording`, so it must live that long.
void DrawList::BeginRecording(Recording& recording) {
    if (recording_) {
        throw std::logic_error("A recording is already open");
    }
    recording.Clear();
    recording.edition_ = NewEdition();
    recording.viewStamp_ = viewStamp_;
    recording.clip_ = clip_;
    recording.outerClipCount_ = outerClips_.size();
    recording.stencil_ = stencil_;
    recording.isWithinMasks_ = !outerStencils_.empty();
    recording_ = &recording;
}

void DrawList::EndRecording() {
    if (recording_) {
        // Only clips have to be counted here, since the calls for masks and spaces spoil the
        // recording themselves.
        recording_->isComplete_ = !recording_->isSpoilt_ && outerClips_.size() == recording_->outerClipCount_;
        recording_ = nullptr;
    }
}

void DrawList::SpoilRecording() {
    if (recording_) {
        recording_->isSpoilt_ = true;
    }
}

// Relies on the draw being the last thing in both buffers, and on `lastJoin_`, `lastStep_` and
// `lastCover_` having been set by the call that added it.
void DrawList::RecordDraw(std::uint32_t firstVertex, std::size_t firstIndex) {
    if (!recording_ || recording_->isSpoilt_) {
        return;
    }
    Recording& recording = *recording_;
    Recording::Draw& draw = recording.draws_.emplace_back(lastJoin_);
    recording.steps_.push_back(lastStep_);
    draw.vertexCount = static_cast<std::uint32_t>(vertices_.size() - firstVertex);
    draw.indexCount = static_cast<std::uint32_t>(indices_.size() - firstIndex);
    // What the list holds here is now also the recording's, as a replay would add it.
    NoteCopy({.edition = recording.edition_,
              .offset = static_cast<std::uint32_t>(recording.vertices_.size()),
              .firstVertex = firstVertex,
              .vertexCount = draw.vertexCount,
              .firstIndex = static_cast<std::uint32_t>(firstIndex),
              .indexCount = draw.indexCount,
              .depth = depth_,
              .slot = draw.vertexCount > 0 ? vertices_[firstVertex].style[0] : std::uint8_t{0}});
    recording.vertices_.insert(recording.vertices_.end(), vertices_.begin() + firstVertex, vertices_.end());
    for (std::size_t i = firstIndex; i < indices_.size(); ++i) {
        // Kept relative to the draw's first vertex: 8, 9, 10 with the first at 8 become 0, 1, 2,
        // so that a replay can add whatever start it gets.
        recording.indices_.push_back(indices_[i] - firstVertex);
    }
    if (draw.hasCover) {
        recording.covers_.push_back(lastCover_);
    }
}

void DrawList::RecordStep(const Recording::Step& step) {
    if (!recording_->isSpoilt_) {
        recording_->steps_.push_back(step);
    }
}

// Adds a finished recording to the list as if its draws were made again. False means that nothing
// was added and the caller has to draw afresh.
bool DrawList::Replay(Recording& recording) {
    const bool isSameSetting = repeatsAllowed && recording.isComplete_ && !recording_ && recording.clip_ == clip_ &&
                               recording.stencil_ == stencil_ && recording.isWithinMasks_ == !outerStencils_.empty();
    if (!isSameSetting) {
        return false;
    }
    if (recording.viewStamp_ != viewStamp_ && (seesInPerspective_ || !PlaceInView(recording))) {
        // `PlaceInView` changes draws and covers as it goes, so when it fails the recording may be
        // half altered and is of no more use.
        recording.Forget();
        return false;
    }
    // These three move along with the draws: each draw takes its own vertices, indices and cover,
    // in the order they were recorded.
    const PackedVertex* source = recording.vertices_.data();
    const std::uint32_t* sourceIndex = recording.indices_.data();
    const Box* cover = recording.covers_.data();
    // The same steps as adding them anew, in the same order.
    for (const Recording::Draw& draw : recording.draws_) {
        depth_ = std::max(depth_ - kDepthStep, -1.0f);
        if (draw.wipes) {
            EmptyPass();
            ++wipeCount_;
        }
        if (draw.hasCover) {
            PushCover(*cover++);
        }
        const std::uint8_t slot = JoinBatch(draw.state, draw.texture, draw.area);
        const auto offset = static_cast<std::uint32_t>(source - recording.vertices_.data());
        const std::uint32_t first =
            AddKnownVertices({source, draw.vertexCount}, slot, recording.edition_, offset, draw.indexCount);
        source += draw.vertexCount;
        const std::size_t firstIndex = indices_.size();
        indices_.resize(firstIndex + draw.indexCount);
        // Also resets the flag, which must not reach the next draw.
        if (!std::exchange(indicesInPlace_, false)) {
            for (std::size_t i = firstIndex; i < indices_.size(); ++i) {
                indices_[i] = first + sourceIndex[i - firstIndex];
            }
        }
        sourceIndex += draw.indexCount;
        batches_.back().indexCount += draw.indexCount;
    }
    return true;
}

// Fits a recording to the present view without packing anything, by going through its steps and
// renewing each draw's clip, area, wipe and cover. False when other things would be drawn in this
// view.
bool DrawList::PlaceInView(Recording& recording) {
    using Kind = Recording::Step::Kind;
    // Each step is worked out as adding it anew would, from the clip that the recording was begun in.
    // As `CanShow` answers, and as `AddVertices` tells what shows.
    const auto isOpen = [](const Box& box) { return box.max.x > box.min.x && box.max.y > box.min.y; };
    const auto shows = [](const Box& box) {
        const Vector2 size = box.max - box.min;
        return size.x > 0 && size.y > 0;
    };
    Box clip = clip_;
    placingClips_.clear();
    recording.covers_.clear();
    auto draw = recording.draws_.begin();
    for (const Recording::Step& step : recording.steps_) {
        if (step.kind == Kind::EndClip) {
            if (placingClips_.empty()) {
                return false;
            }
            clip = placingClips_.back();
            placingClips_.pop_back();
            continue;
        }
        const Matrix4& toClip = ToClip(step.localToWorld);
        const Box box = step.isPlacedByShader ? clip : VisibleBox(step.min, step.max, toClip, clip);
        if (step.kind == Kind::Clip) {
            placingClips_.push_back(clip);
            clip = box;
        } else if (step.kind == Kind::Question ? isOpen(box) != step.answer : shows(box) != (step.kind == Kind::Draw)) {
            // A question with another answer, a draw that is now hidden or a hidden one that now
            // shows: the recorded run is no longer what drawing afresh would give.
            return false;
        } else if (step.kind == Kind::Draw) {
            if (draw == recording.draws_.end()) {
                return false;
            }
            const Vector2 size = box.max - box.min;
            draw->state.clip = clip;
            draw->area = size.x * size.y / kClipSpaceArea;
            const std::optional<Box> cover = step.mayCover ? CoverOf(step.solidPart, toClip, clip) : std::nullopt;
            // As in `AddCover`, a full cover outside masks wipes instead, so a draw has at most
            // one of the two.
            draw->wipes = cover && FillsTarget(*cover) && !recording.isWithinMasks_;
            draw->hasCover = cover && !draw->wipes;
            if (draw->hasCover) {
                recording.covers_.push_back(*cover);
            }
            ++draw;
        }
    }
    recording.viewStamp_ = viewStamp_;
    return draw == recording.draws_.end();
}
