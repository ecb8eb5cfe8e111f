#pragma once

#include "platform/core/Cache.hpp"
#include "platform/render/Vertex.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

enum class BlendMode;
class Material;
class MaterialProperties;
class RenderTexture;
class Texture;
struct Shader;

/// On which side of a mask something shows.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// A vector whose elements outlive a shrink: shrinking only moves its end, and growing back within what it has held
/// finds the elements as they were, so that what comes again at the same place need not be written again.
template <class T>
class KeptVector {
public:
    std::size_t size() const { return size_; }
    T* data() { return storage_.data(); }
    const T* data() const { return storage_.data(); }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    T& operator[](std::size_t index) { return storage_[index]; }
    const T& operator[](std::size_t index) const { return storage_[index]; }
    operator std::span<const T>() const { return {data(), size_}; }

    void clear() { size_ = 0; }
    void resize(std::size_t size) {
        if (size > storage_.size()) {
            storage_.resize(std::max(size, 2 * storage_.size()));
        }
        size_ = size;
    }
    void push_back(const T& value) {
        resize(size_ + 1);
        storage_[size_ - 1] = value;
    }

private:
    std::vector<T> storage_;
    std::size_t size_ = 0;
};

/// What triangles are filled with. Everything it points at must last until the frame has been drawn.
struct Paint {
    const Texture* texture = nullptr;               ///< None paints the plain vertex colours.
    const Material* material = nullptr;             ///< None is the standard look.
    const MaterialProperties* overrides = nullptr;  ///< Win over the material's own properties.
    Color tint{1, 1, 1, 1};                         ///< Multiplies every vertex colour.
    float maskCutoff = 0.5f;                        ///< In a mask's shape, fainter texels do not count.
    /// A part, in the vertices' own space, that is covered with opaque texels. What lies behind need not be painted.
    Rectangle solidPart;
};

/// One frame's triangles, back to front, merged into as few batches as pays. It needs no graphics context, and
/// allocates nothing once it has seen a frame of the same size.
class DrawList {
public:
    static constexpr int kMaxPictures = 3;
    static constexpr std::uint8_t kGlyphSlot = kMaxPictures;
    static constexpr std::uint8_t kNoSlot = kGlyphSlot + 1;

    class Memo;
    class Recording;

    /// Adds quads of four vertices each, in order around the quad. With a memo, vertices that are drawn again in the
    /// same place and paint are not worked out again.
    void AddQuads(std::span<const Vertex> vertices, const Matrix4& localToWorld, const Paint& paint,
                  Memo* memo = nullptr);
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      const Matrix4& localToWorld, const Paint& paint);
    /// Adds opaque triangles to be shaded by the pass's light, with a normal for each vertex, before everything else
    /// of the pass: the nearest face wins, and only those whose corners run clockwise as seen by the viewer show. The
    /// paint's material gives its colour, main texture and rim; masks do not cut them. They lie in the world, even in
    /// a space entered.
    void AddLitTriangles(std::span<const Vertex> vertices, std::span<const Vector3> normals,
                         std::span<const std::uint32_t> indices, const Matrix4& localToWorld, const Paint& paint);

    /// Where the present pass sees the world from. What turns to face the viewer asks for it. In a space entered, or
    /// seen by no camera, it is orthographic and looks along z.
    struct Viewer {
        Vector3 position{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
        bool isPerspective = false;
        /// Takes the world to clip space with the depth that lit triangles are tested by.
        Matrix4 worldToDepthClip{1};
        Vector3 sunDirection{0, -1, 0};  ///< Which way the light shines.
        Color sunColor{1, 1, 1, 1};
        Color ambient{0, 0, 0, 1};

        Vector3 Right() const { return rotation * Vector3(1, 0, 0); }
        Vector3 Up() const { return rotation * Vector3(0, 1, 0); }
        Vector3 Forward() const { return rotation * Vector3(0, 0, 1); }
    };
    const Viewer& CurrentViewer() const;

    /// False when something this opaque within `bounds` would not show, so that its vertices need not be made.
    bool CanShow(const Rectangle& bounds, const Matrix4& localToWorld, float alpha);
    /// False when nothing within this box of the world, or of the space entered, could show in the present pass and
    /// clip. Unlike `CanShow`, it leaves no mark in a recording; it errs towards showing.
    bool MayShow(Vector3 min, Vector3 max) const;

    /// Until `PopClip`, cuts everything to the upright box on screen that holds `rect`. Clips nest.
    void PushClip(const Rectangle& rect, const Matrix4& localToWorld);
    void PopClip();

    /// Until `LeaveSpace`, places what is added in a space of its own, which `toClip` takes to the clip space of the
    /// present pass in place of the pass's view of the world: the matrices given meanwhile lead into that space, and
    /// so do the boxes asked about. What moves along with the view, as a screen canvas does, is thus drawn the same
    /// while the view moves, and need not be placed anew. Spaces do not nest.
    void EnterSpace(const Matrix4& toClip);
    void LeaveSpace();
    class SpaceScope;

    /// Opens a mask: what is added next stays invisible and forms the mask's shape. Masks nest eight deep.
    void PushMask();
    /// Ends the shape, and cuts what is added next by the innermost mask. May be called again to change sides.
    void ApplyMask(MaskInteraction side = MaskInteraction::VisibleInsideMask);
    void PopMask();

    // The rest is for the frame composer and the graphics device.

    struct PackedVertex {
        Vector3 position;
        float depth;  ///< In clip space; whatever is added later is nearer. In perspective the view decides instead.
        Vector2 uv;
        Vector2 extra;
        std::array<std::uint8_t, 4> color;
        std::array<std::uint8_t, 4> flash;
        std::array<std::uint8_t, 4> style;  ///< Texture slot, greyness, coverage (0 adds light), mask cutoff.
    };

    /// Keeps what a run of drawing adds, so that the same run can be added again without being worked out again.
    void BeginRecording(Recording& recording);
    void EndRecording();
    /// Adds again what was recorded, as it would be added now, and says so; says false, and adds nothing, when the
    /// recording is incomplete or was made in another clip or mask. Seen through another view, what was recorded is
    /// placed anew, and kept so for the next time; where the view would now show or hide a draw, or answer a question
    /// otherwise, the recording is forgotten instead.
    bool Replay(Recording& recording);
    /// Whether any list may add again what it knows from earlier frames. Drawing afresh now and then, and comparing,
    /// shows whether doing so ever draws something else.
    static void AllowRepeats(bool allowed) { repeatsAllowed = allowed; }
    static bool RepeatsAllowed() { return repeatsAllowed; }

    /// A box in clip space, where the whole target runs from -1 to 1.
    struct Box {
        Vector2 min{-1, -1};
        Vector2 max{1, 1};
        bool operator==(const Box&) const = default;
    };

    /// Each open mask owns one bit of the stencil buffer.
    struct Stencil {
        std::uint8_t paintBit = 0;  ///< Set while a shape is being painted.
        std::uint8_t testBits = 0;
        std::uint8_t expected = 0;
        bool operator==(const Stencil&) const = default;
    };

    /// What must be equal for two draws to share a batch.
    struct State {
        Box clip;
        Stencil stencil;
        const Texture* cutout = nullptr;
        const Shader* shader = nullptr;  ///< With a shader come the properties that feed its uniforms.
        const Material* material = nullptr;
        const MaterialProperties* overrides = nullptr;
        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        std::array<const Texture*, kMaxPictures> pictures{};
        int pictureCount = 0;
        const Texture* glyphs = nullptr;
        std::uint8_t staleStencilBits = 0;  ///< To be cleared before drawing.
        std::uint32_t firstVertex = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        float area = 0;  ///< In whole targets.
        /// Into `Spaces`; `kNoSpace` sees the world through the pass's view.
        std::uint32_t space = kNoSpace;
    };
    static constexpr std::uint32_t kNoSpace = UINT32_MAX;

    /// Two triangles in clip space, behind which nothing shows.
    using Cover = std::array<PackedVertex, 6>;

    /// What a run of drawing added, batch by batch as the list joined it: the same draws, added again in another
    /// frame, come out the same but for their depth and texture slot, which depend on what was added before them, and,
    /// through another view, for where they show: their clips, areas and covers.
    class Recording {
    public:
        bool IsComplete() const { return isComplete_; }
        void Forget() { isComplete_ = false; }

    private:
        friend class DrawList;

        struct Draw {
            State state;
            const Texture* texture = nullptr;
            float area = 0;
            std::uint32_t vertexCount = 0;
            std::uint32_t indexCount = 0;
            bool hasCover = false;
            /// It filled the whole target, which took back all that the pass held before it.
            bool wipes = false;
        };

        /// Something in the run that the view has a say in. The vertices themselves lie in the world, or in the space
        /// entered, whatever the view; where they show, how much of the target they take and what they cover does
        /// not.
        struct Step {
            enum class Kind : std::uint8_t {
                Draw,      ///< The next of the draws.
                Hidden,    ///< A draw that showed nothing in this view.
                Question,  ///< Whether something could show, and its answer.
                Clip,
                EndClip,
            };
            Kind kind = Kind::Draw;
            bool isPlacedByShader = false;
            /// Opaque and plain enough for its solid part to cover what lies behind.
            bool mayCover = false;
            bool answer = false;
            /// The extent of the vertices, or of the rectangle asked about or clipped to, in their own space.
            Vector3 min{0, 0, 0};
            Vector3 max{0, 0, 0};
            Rectangle solidPart;
            Matrix4 localToWorld{1};
        };

        void Clear();

        // What adding it again reads comes first, as thousands of recordings are added again in a frame.
        bool isComplete_ = false;
        /// Something was added that cannot be added again from a recording, such as a mask.
        bool isSpoilt_ = false;
        /// Below an open mask, what fills the whole target covers what lies behind it instead of wiping it.
        bool isWithinMasks_ = false;
        Stencil stencil_;
        Box clip_;
        /// The stamp of the view that it was made or last placed in.
        std::uint64_t viewStamp_ = 0;
        /// Names what `vertices_` and `indices_` hold: it changes whenever they are recorded again.
        std::uint64_t edition_ = 0;
        std::vector<Draw> draws_;
        std::vector<PackedVertex> vertices_;
        /// Counted from the first vertex of their draw.
        std::vector<std::uint32_t> indices_;
        std::vector<Box> covers_;
        std::vector<Step> steps_;
        /// How many clips were open when it began; a run that closes more, or leaves some open, cannot be added again.
        std::size_t outerClipCount_ = 0;
    };

    /// Kept by something that draws the same vertices frame after frame. Its owner forgets it whenever it changes them.
    class Memo {
    public:
        void Forget() {
            hasExtent_ = false;
            isPacked_ = false;
            outcome_.reset();
        }
        /// Asks for the first of the vertices that it keeps to be brought into the cache, as they are copied when it
        /// holds, unless the list still has them in place from the last frame; the rest follow in order, which the
        /// processor sees coming.
        void Prefetch() const {
            constexpr std::size_t kFetchedBytes = 4 * Cache::kLine;
            Cache::Fetch(packed_.data(), std::min(packed_.size() * sizeof(PackedVertex), kFetchedBytes));
        }

    private:
        friend class DrawList;

        /// What packing takes from a paint, but for the texture slot.
        struct Key {
            std::array<float, 12> mapping;  ///< The tint, then the tiling and offset of the picture and the cut-out.
            std::array<std::uint8_t, 4> flash;
            std::array<std::uint8_t, 4> style;
        };

        /// A paint as it was given, with the editions of the properties that it points at.
        struct PaintKey {
            const Texture* texture;
            const Material* material;
            std::uint64_t materialEdition;
            const Shader* shader;
            BlendMode blend;
            const MaterialProperties* overrides;
            std::uint64_t overridesEdition;
            Color tint;
            float maskCutoff;
            Rectangle solidPart;
            bool operator==(const PaintKey&) const = default;
        };

        /// How the vertices were last shown, which holds again for the same place, view, clip, mask and paint.
        struct Outcome {
            std::uint64_t viewStamp = 0;
            PaintKey paint;
            State state;  ///< With the clip and mask that they were added in.
            const Texture* texture = nullptr;
            float area = 0;
            std::optional<Box> cover;
            bool mayCover = false;
        };

        bool hasExtent_ = false;
        Vector3 min_{0, 0, 0};
        Vector3 max_{0, 0, 0};
        float strongestAlpha_ = 0;
        bool isPacked_ = false;
        Key key_{};
        Matrix4 localToWorld_{1};
        std::vector<PackedVertex> packed_;
        /// Names what `packed_` holds: it changes whenever they are packed again.
        std::uint64_t edition_ = 0;
        std::optional<Outcome> outcome_;
    };

    /// A corner of a lit triangle, in the world.
    struct LitVertex {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
        std::array<std::uint8_t, 4> color;  ///< Not premultiplied.
        std::array<std::uint8_t, 4> rim;    ///< Its colour, then its strength.
    };

    /// Lit triangles that share a texture and a clip.
    struct LitBatch {
        const Texture* texture = nullptr;
        Box clip;
        std::uint32_t firstVertex = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// A run of batches seen through one camera.
    struct Pass {
        const RenderTexture* target = nullptr;  ///< None is the screen.
        Matrix4 worldToClip{1};
        std::optional<Color> background;
        std::size_t firstBatch = 0;
        std::size_t batchCount = 0;
        /// Its share of `Covers`.
        std::size_t firstCover = 0;
        std::size_t coverCount = 0;
        /// The same for every pass, in any list, that sees through the same matrix.
        std::uint64_t stamp = 0;
        Viewer viewer;
        /// Its share of `LitBatches`, drawn before its other batches.
        std::size_t firstLitBatch = 0;
        std::size_t litBatchCount = 0;
    };

    /// How many clips and masks are open.
    struct Nesting {
        std::size_t clips = 0;
        std::size_t masks = 0;
    };

    Nesting CurrentNesting() const { return {outerClips_.size(), outerStencils_.size()}; }
    /// Closes the clips and masks that a failed drawable has left open.
    void Unwind(Nesting nesting);

    void Clear();
    /// Names the frame that it holds: no two frames of any list have the same name.
    std::uint64_t Frame() const { return frame_; }
    void BeginPass(const RenderTexture* target, const Matrix4& worldToClip, std::optional<Color> background);
    void BeginPass(const RenderTexture* target, const Matrix4& worldToClip, std::optional<Color> background,
                   const Viewer& viewer);

    /// Takes back what the present pass has drawn.
    void ClearPass();
    /// Goes up whenever something opaque fills the whole target, which clears the pass.
    std::uint64_t WipeCount() const { return wipeCount_; }

    std::span<const Pass> Passes() const { return passes_; }
    std::span<const Batch> Batches() const { return batches_; }
    std::span<const Cover> Covers() const { return covers_; }
    /// From each space that was entered to its clip space.
    std::span<const Matrix4> Spaces() const { return spaces_; }
    /// Where a batch of the pass goes in its clip space.
    const Matrix4& ToClipOf(const Batch& batch, const Pass& pass) const {
        return batch.space == kNoSpace ? pass.worldToClip : spaces_[batch.space];
    }
    std::span<const PackedVertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::span<const LitBatch> LitBatches() const { return litBatches_; }
    std::span<const LitVertex> LitVertices() const { return litVertices_; }
    std::span<const std::uint32_t> LitIndices() const { return litIndices_; }
    /// Whether a matrix to clip space divides by the distance, as a perspective view's does.
    static bool IsProjective(const Matrix4& toClip) {
        return toClip[0][3] != 0 || toClip[1][3] != 0 || toClip[2][3] != 0 || toClip[3][3] != 1;
    }

private:
    struct Look;

    /// Returns the index of the first vertex added, or nothing when none of them can be seen.
    std::optional<std::uint32_t> AddVertices(std::span<const Vertex> vertices, const Matrix4& localToWorld,
                                             const Paint& paint, Memo* memo = nullptr);
    void Pack(std::span<const Vertex> vertices, const Matrix4& localToWorld, const Look& look, std::uint8_t slot,
              Memo* memo);
    /// Says where the solid part covers what lies behind it, if it does, and keeps that cover.
    std::optional<Box> AddCover(const Rectangle& solidPart, const Matrix4& toClip);
    /// Keeps a cover for the device, unless the pass sees in perspective, where nothing covers.
    void PushCover(const Box& box);
    /// Takes back what the present pass has drawn, as a wipe does.
    void EmptyPass();
    /// Adds the vertices as they were added last time, if everything that decided how is the same, and says so.
    bool AddAsLastTime(std::span<const Vertex> vertices, const Matrix4& localToWorld, const Paint& paint, Memo& memo);
    /// The same, when only the view has changed since: works out again where the vertices show and what they cover,
    /// and says true also when they now show nowhere, having added nothing. Says false, and adds nothing, when they
    /// would cover the whole target.
    bool AddInAnotherView(const Matrix4& localToWorld, const Paint& paint, Memo& memo);
    static Memo::PaintKey KeyOf(const Paint& paint);
    /// Vertices packed before, copied into the list: from which edition of a recording or memo, and from which of its
    /// vertices on, to where, at which depth and in which texture slot. With them come their indices.
    struct Copy {
        std::uint64_t edition = 0;
        std::uint32_t offset = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        float depth = 0;
        std::uint8_t slot = 0;
        bool operator==(const Copy&) const = default;
    };

    /// Adds vertices packed before, at the present depth and in the texture slot given, and says where they start.
    /// Where the last frame put the same copy at the same place, with `indexCount` indices after it, the list still
    /// holds it and nothing is written: then `indicesInPlace_` tells whatever adds the indices that they are there too.
    std::uint32_t AddKnownVertices(std::span<const PackedVertex> known, std::uint8_t slot, std::uint64_t edition,
                                   std::uint32_t offset, std::uint32_t indexCount);
    /// Whether the last frame's copy at the same place is still there, and was the same.
    bool HoldsAlready(const Copy& copy);
    /// Keeps a copy just made, for the next frame to know again.
    void NoteCopy(const Copy& copy);
    static std::uint64_t NewEdition() { return ++editionsMade_; }
    /// Joins the quads from `firstVertex` on into triangles of the last batch, and says where their indices start.
    /// Writes nothing where the indices are in place from the last frame.
    std::size_t AddQuadIndices(std::uint32_t firstVertex);
    /// Keeps the draw just added, whose vertices and indices start at these places, in the open recording.
    void RecordDraw(std::uint32_t firstVertex, std::size_t firstIndex);
    void SpoilRecording();
    /// Works out again, for the present view, what the view decides in a recording, and says whether the recording
    /// still holds as it is but for that.
    bool PlaceInView(Recording& recording);
    /// Keeps a step in the open recording.
    void RecordStep(const Recording::Step& step);
    std::uint8_t JoinBatch(const State& state, const Texture* texture, float area);
    /// What can be seen of a box in the object's space, cut by `clip`.
    static Box VisibleBox(Vector3 min, Vector3 max, const Matrix4& toClip, const Box& clip);
    /// The same through a perspective view, which errs towards showing what reaches behind the viewer.
    static Box ProjectedBox(Vector3 min, Vector3 max, const Matrix4& toClip, const Box& clip);
    Box VisibleBox(Vector3 min, Vector3 max, const Matrix4& toClip) const {
        return VisibleBox(min, max, toClip, clip_);
    }
    /// Where a solid part would cover what lies behind it, if it is worth it.
    static std::optional<Box> CoverOf(const Rectangle& solidPart, const Matrix4& toClip, const Box& clip);
    /// From the object's space to the present pass's clip space. A text or a sprite asks for the same one again and
    /// again, so the last answer is kept.
    const Matrix4& ToClip(const Matrix4& localToWorld) const;
    /// From the world, or the space entered, to the present pass's clip space.
    const Matrix4& ViewToClip() const { return space_ == kNoSpace ? passes_.back().worldToClip : spaces_[space_]; }

    std::vector<Pass> passes_;
    std::vector<LitBatch> litBatches_;
    std::vector<LitVertex> litVertices_;
    std::vector<std::uint32_t> litIndices_;
    /// The view of the present pass or space divides by the distance: then nothing covers, and nothing kept is placed
    /// anew, as what faces the viewer would face it no longer.
    bool seesInPerspective_ = false;
    std::vector<Matrix4> spaces_;
    std::uint32_t space_ = kNoSpace;
    /// Names the view that the present pass or space sees through, as `Pass::stamp` does.
    std::uint64_t viewStamp_ = 0;
    /// The space entered last in this frame, and its stamp.
    std::uint32_t lastSpace_ = kNoSpace;
    std::uint64_t lastSpaceStamp_ = 0;
    std::vector<Batch> batches_;
    std::vector<Cover> covers_;
    KeptVector<PackedVertex> vertices_;
    KeptVector<std::uint32_t> indices_;
    /// The copies that this frame and the last left in the list, in the order of their places. A pass emptied takes
    /// its own with it.
    std::vector<Copy> copies_;
    std::vector<Copy> lastCopies_;
    std::size_t lastCopiesLookedAt_ = 0;
    /// Below these places, what the list holds from the last frame has been written over in this one: a pass emptied
    /// since has taken back what was written there, but not brought back what was there before.
    std::size_t verticesWrittenOver_ = 0;
    std::size_t indicesWrittenOver_ = 0;
    bool indicesInPlace_ = false;
    static inline std::uint64_t editionsMade_ = 0;
    std::vector<Box> outerClips_;
    std::vector<Stencil> outerStencils_;
    static inline std::uint64_t framesBegun_ = 0;
    std::uint64_t frame_ = ++framesBegun_;
    std::uint64_t wipeCount_ = 0;
    mutable Matrix4 toClipFor_{1};
    mutable Matrix4 toClip_{1};
    mutable bool hasToClip_ = false;
    float depth_ = 0;
    Box clip_;
    Stencil stencil_;
    std::uint8_t paintedBits_ = 0;
    std::uint8_t staleBits_ = 0;
    static inline bool repeatsAllowed = true;
    Recording* recording_ = nullptr;
    /// How the last draw joined its batch, and whether it brought a cover or a wipe, for the recording.
    Recording::Draw lastJoin_;
    /// Where the last draw lay, for the recording.
    Recording::Step lastStep_;
    Box lastCover_;
    std::vector<Box> placingClips_;
};

/// Keeps a list in a space for as long as it lasts; given no space, it leaves the list seeing the world.
class DrawList::SpaceScope {
public:
    SpaceScope(DrawList& list, const std::optional<Matrix4>& toClip) : list_(toClip ? &list : nullptr) {
        if (list_) {
            list_->EnterSpace(*toClip);
        }
    }
    ~SpaceScope() {
        if (list_) {
            list_->LeaveSpace();
        }
    }
    SpaceScope(const SpaceScope&) = delete;
    SpaceScope& operator=(const SpaceScope&) = delete;

private:
    DrawList* list_;
};
