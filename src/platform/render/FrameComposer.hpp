#pragma once

#include "platform/render/DrawList.hpp"
#include "platform/render/Sorting.hpp"

#include <optional>
#include <vector>

class Camera;
class Drawable;
class SpriteMask;

/// Turns the scene into a draw list: camera by camera and then the overlay, each sorted from back to front, with
/// sorting groups kept together and sprite masks applied.
class FrameComposer {
public:
    const DrawList& Compose();
    const DrawList& LastFrame() const { return list_; }

private:
    /// A drawable, or a group that stands for its members. `scope` is the group that it is itself a member of.
    struct Item {
        int scope = 0;
        SortingKey key;
        float distance = 0;
        std::uint64_t seniority = 0;
        const Sortable* sortable = nullptr;
        Drawable* drawable = nullptr;
        int ownScope = 0;
        /// Its place in the order of this pass last time, if it had one.
        std::uint32_t lastPlace = UINT32_MAX;
    };

    /// An enabled sorting group. `scope` is the group that it is itself a member of.
    struct Group {
        const SceneObject* object;
        const SortingGroup* group;
        int scope;
    };

    struct Mask {
        int scope;
        const SpriteMask* mask;
    };

    /// Stands for the masks of one scope that reach one place.
    struct MaskChoice {
        int scope;
        SortingKey key;
        bool operator==(const MaskChoice&) const = default;
    };

    /// A camera, or none for the overlay, and how it sees the world.
    struct View {
        const Camera* camera;
        Matrix4 worldToClip;
    };

    void ComposePass(std::size_t pass);
    void GatherGroups();
    void MarkMembers(int scope);
    std::span<Group> GroupsOn(const SceneObject& object);
    /// Finds what shows in each view, in one pass over the drawables.
    void GatherItems();
    Item ItemOf(const Sortable& sortable, int scope, Drawable* drawable, int ownScope, std::size_t pass) const;
    void SortItems();
    void GatherMasks(const Camera* camera);
    /// The group that the marking of this composition found it to be a member of, if any.
    static int MarkedScope(const Sortable& member);
    /// The nearest group on the object or above it, searched for from the object up.
    int ScopeOf(const SceneObject* object) const;

    std::span<const Item> ItemsOf(int scope) const;
    std::size_t SkipHidden(std::span<const Item> items);
    static void FetchDrawingAhead(std::span<const Item> items, std::size_t index);
    void DrawItems(std::span<const Item> items, int scope, const std::optional<MaskChoice>& outerMasks);
    void DrawMasked(Drawable& drawable, const std::optional<MaskChoice>& masks);
    std::span<const Mask> MasksOf(int scope) const;
    void PaintMasks(const MaskChoice& choice);

    DrawList list_;
    std::vector<const Camera*> cameras_;
    std::vector<View> views_;
    /// What shows in each view, gathered before the first is drawn.
    std::vector<std::vector<Item>> gathered_;
    std::vector<Group> groups_;  ///< A group's index is its scope.
    std::vector<const SceneObject*> toVisit_;
    std::vector<Item> items_;
    std::vector<Item> unsorted_;
    std::vector<Item> newcomers_;
    std::vector<Mask> masks_;
    std::optional<MaskChoice> paintedMasks_;
    Ref<Drawable> screenFiller_;
};
