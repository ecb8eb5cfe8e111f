#include "platform/render/FrameComposer.hpp"

#include "platform/core/Cache.hpp"
#include "platform/core/Failures.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Drawable.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/SpriteMask.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Sun.hpp"
#include "platform/render/Texture.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <iterator>
#include <tuple>

namespace {

constexpr int kUngrouped = -1;
constexpr Color kEmptyScreen{0, 0, 0, 1};

/// Numbers each composition, by whichever composer, so that what one has marked is never taken for another's marks.
std::uint64_t composition = 0;

// Drawables lie all over memory, and so does what they read. So while one is looked at, those further on are fetched
// already, each in stages, as every stage is found through the one before: for gathering, the seat, then what says
// whether the drawable shows, with the few members by which a renderer may answer, and then its object; for drawing, as
// much as a sprite renderer, the commonest drawable, whose drawing reads all of it, and then what the drawable asks
// for. Fetching past the end of a smaller one costs little.
constexpr std::size_t kFetchedAhead = 6;
constexpr std::size_t kLastStageAhead = kFetchedAhead / 2;
constexpr std::size_t kShowingBytes = 4 * Cache::kLine;
constexpr std::size_t kDrawingBytes = sizeof(SpriteRenderer);
constexpr std::size_t kChildrenAhead = 16;

void FetchShowingAhead(const std::vector<Roster<Drawable>::Seat*>& seats, std::size_t index) {
    if (index + 2 * kFetchedAhead < seats.size()) {
        Cache::Fetch(seats[index + 2 * kFetchedAhead], sizeof(Roster<Drawable>::Seat));
    }
    if (index + kFetchedAhead < seats.size()) {
        Cache::Fetch(&seats[index + kFetchedAhead]->Member(), kShowingBytes);
    }
    if (index + kLastStageAhead < seats.size()) {
        seats[index + kLastStageAhead]->Member().Object().Prefetch();
    }
}

bool DrawsEarlier(const Camera* a, const Camera* b) {
    return std::pair(!a->targetTexture, a->depth) < std::pair(!b->targetTexture, b->depth);
}

DrawList::Viewer ViewerOf(const Camera& camera, const Sun::Light& light) {
    return {.position = camera.Object().Position(),
            .rotation = camera.Object().Rotation(),
            .isPerspective = !camera.orthographic,
            .worldToDepthClip = camera.WorldToDepthClip(),
            .sunDirection = light.direction,
            .sunColor = light.color,
            .ambient = light.ambient};
}

Matrix4 ScreenToClip() {
    return glm::scale(glm::translate(Matrix4(1), {-1, -1, 0}), Vector3(2.0f / Screen::Size(), 1));
}

/// The overlay's units are pixels: a lit mesh on it keeps its depth within this many of them either way.
constexpr float kOverlayDepth = 10000;

DrawList::Viewer OverlayViewer(const Sun::Light& light) {
    return {.worldToDepthClip = glm::scale(ScreenToClip(), Vector3(1, 1, 1 / kOverlayDepth)),
            .sunDirection = light.direction,
            .sunColor = light.color,
            .ambient = light.ambient};
}

}  // namespace

const DrawList& FrameComposer::Compose() {
    // What is drawn from now on is told apart from what changed before.
    SceneObject::BeginChangeRound();
    list_.Clear();
    GatherGroups();
    cameras_.clear();
    for (const auto* seat : Roster<Camera>::Seats()) {
        cameras_.insert(std::ranges::upper_bound(cameras_, &seat->Member(), DrawsEarlier), &seat->Member());
    }

    views_.clear();
    for (const Camera* camera : cameras_) {
        views_.push_back({camera, camera->WorldToClip()});
    }
    views_.push_back({nullptr, ScreenToClip()});
    GatherItems();

    const Sun::Light light = Sun::Current();
    std::optional<Color> screenBackground = kEmptyScreen;
    for (std::size_t pass = 0; pass < views_.size(); ++pass) {
        const Camera* camera = views_[pass].camera;
        if (!camera) {
            list_.BeginPass(nullptr, views_[pass].worldToClip, screenBackground, OverlayViewer(light));
        } else {
            const RenderTexture* target = camera->targetTexture.Get();
            const auto fallback = target ? std::nullopt : std::exchange(screenBackground, std::nullopt);
            list_.BeginPass(target, views_[pass].worldToClip, camera->background ? camera->background : fallback,
                            ViewerOf(*camera, light));
        }
        ComposePass(pass);
    }
    return list_;
}

void FrameComposer::ComposePass(std::size_t pass) {
    const Camera* camera = views_[pass].camera;
    items_.swap(gathered_[pass]);
    if (!items_.empty()) {
        for (int scope = 0; scope < std::ssize(groups_); ++scope) {
            const Sortable& group = *groups_[scope].group;
            items_.push_back(ItemOf(group, groups_[scope].scope, nullptr, scope, pass));
        }
        SortItems();
    }
    GatherMasks(camera);
    paintedMasks_.reset();
    const std::span<const Item> items = ItemsOf(kUngrouped);
    DrawItems(items.subspan(SkipHidden(items)), kUngrouped, std::nullopt);
}

/// What filled the screen last frame most likely does so again, and then nothing behind it need be looked at. Draws it
/// to find out, and says how many items that has dealt with.
std::size_t FrameComposer::SkipHidden(std::span<const Item> items) {
    const auto found = std::ranges::find(items, screenFiller_.Get(), &Item::drawable);
    if (!screenFiller_ || found == items.end()) {
        return 0;
    }
    screenFiller_ = nullptr;
    DrawMasked(*found->drawable, std::nullopt);
    if (screenFiller_) {
        return static_cast<std::size_t>(found - items.begin()) + 1;
    }
    list_.ClearPass();
    return 0;
}

std::span<const FrameComposer::Item> FrameComposer::ItemsOf(int scope) const {
    const auto [first, last] = std::ranges::equal_range(items_, scope, {}, &Item::scope);
    return {first, last};
}

void FrameComposer::GatherGroups() {
    ++composition;
    groups_.clear();
    for (const auto* seat : Roster<SortingGroup>::Seats()) {
        groups_.push_back({&seat->Member().Object(), &seat->Member(), kUngrouped});
    }
    // By address, to be searched; the order of drawing never depends on it.
    std::ranges::sort(groups_, {}, [](const Group& group) { return std::pair(group.object, group.group); });
    // Of two groups on one object, the first has all that is on it and below it, and the other has nothing.
    for (int scope = 0; scope < std::ssize(groups_); ++scope) {
        if (scope == 0 || groups_[scope - 1].object != groups_[scope].object) {
            MarkMembers(scope);
        }
    }
}

/// Marks the drawables on the group's object and below it as its members, down to the next groups, and those groups
/// too. Each object below a group is thus visited once, by the nearest group above it, and nothing is left to search
/// from the drawables up; what no group marks is ungrouped. An inactive object holds nothing enabled.
void FrameComposer::MarkMembers(int scope) {
    toVisit_.assign(1, groups_[scope].object);
    while (!toVisit_.empty()) {
        const SceneObject& object = *toVisit_.back();
        toVisit_.pop_back();
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            if (const Drawable* drawable = object.ComponentAt<Drawable>(i)) {
                drawable->scopeComposition_ = composition;
                drawable->scope_ = scope;
            }
        }
        // The children are read one after the other, with little work for each: so many are asked for ahead.
        const std::vector<SceneObject*>& children = object.Children();
        for (std::size_t i = 0; i < std::min(kChildrenAhead, children.size()); ++i) {
            children[i]->Prefetch();
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (i + kChildrenAhead < children.size()) {
                children[i + kChildrenAhead]->Prefetch();
            }
            const SceneObject* child = children[i];
            if (!child->IsActiveInHierarchy()) {
                continue;
            }
            const std::span<Group> inner = GroupsOn(*child);
            for (Group& group : inner) {
                group.scope = scope;
            }
            if (inner.empty()) {
                toVisit_.push_back(child);
            }
        }
    }
}

std::span<FrameComposer::Group> FrameComposer::GroupsOn(const SceneObject& object) {
    if (!object.Find<SortingGroup>()) {
        return {};
    }
    const auto [first, last] = std::ranges::equal_range(groups_, &object, {}, &Group::object);
    return {first, last};
}

FrameComposer::Item FrameComposer::ItemOf(const Sortable& sortable, int scope, Drawable* drawable, int ownScope,
                                          std::size_t pass) const {
    const float distance = (views_[pass].worldToClip * Vector4(sortable.Object().Position(), 1)).z;
    const std::uint32_t lastPlace = pass < Sortable::kPassesRemembered ? sortable.lastPlaces_[pass] : UINT32_MAX;
    return {scope,    sortable.Key(), std::isnan(distance) ? 0 : distance, sortable.Seniority(), &sortable, drawable,
            ownScope, lastPlace};
}

void FrameComposer::GatherItems() {
    gathered_.resize(views_.size());
    for (std::vector<Item>& items : gathered_) {
        items.clear();
    }
    // Each drawable is asked about every view while it is at hand.
    const std::vector<Roster<Drawable>::Seat*>& seats = Roster<Drawable>::Seats();
    for (std::size_t i = 0; i < seats.size(); ++i) {
        FetchShowingAhead(seats, i);
        Drawable& drawable = seats[i]->Member();
        for (std::size_t pass = 0; pass < views_.size(); ++pass) {
            if (drawable.ShowsIn(views_[pass].camera)) {
                gathered_[pass].push_back(ItemOf(drawable, MarkedScope(drawable), &drawable, kUngrouped, pass));
            }
        }
    }
}

/// Most frames draw the same things in the same order as the last one. So the items are first put back in the places
/// they had then, and only what has moved is sorted anew.
void FrameComposer::SortItems() {
    const auto isBefore = [](const Item& a, const Item& b) {
        return std::tie(a.scope, a.key, b.distance, a.seniority) < std::tie(b.scope, b.key, a.distance, b.seniority);
    };
    // Something seen by two cameras has a place in each of their passes.
    const std::size_t pass = list_.Passes().size() - 1;
    const bool hasPlaces = pass < Sortable::kPassesRemembered;
    unsorted_.swap(items_);
    items_.assign(unsorted_.size(), Item{});
    newcomers_.clear();
    for (const Item& item : unsorted_) {
        // A place that is taken belonged to something else, in another pass.
        if (item.lastPlace < items_.size() && !items_[item.lastPlace].sortable) {
            items_[item.lastPlace] = item;
        } else {
            newcomers_.push_back(item);
        }
    }
    std::erase_if(items_, [](const Item& item) { return !item.sortable; });

    // What was here last time is nearly in order, which an insertion sort puts right in few moves; it gives way to a
    // full sort when there are many. What is new is sorted on its own and merged in.
    std::size_t movesLeft = 2 * items_.size();
    for (std::size_t i = 1; i < items_.size() && movesLeft > 0; ++i) {
        for (std::size_t j = i; j > 0 && isBefore(items_[j], items_[j - 1]) && movesLeft > 0; --j, --movesLeft) {
            std::swap(items_[j], items_[j - 1]);
        }
    }
    if (movesLeft == 0) {
        std::ranges::sort(items_, isBefore);
    }
    if (!newcomers_.empty()) {
        std::ranges::sort(newcomers_, isBefore);
        unsorted_.clear();
        std::ranges::merge(items_, newcomers_, std::back_inserter(unsorted_), isBefore);
        items_.swap(unsorted_);
    }
    for (std::size_t place = 0; hasPlaces && place < items_.size(); ++place) {
        items_[place].sortable->lastPlaces_[pass] = static_cast<std::uint32_t>(place);
    }
}

void FrameComposer::GatherMasks(const Camera* camera) {
    masks_.clear();
    for (const auto* seat : Roster<SpriteMask>::Seats()) {
        if (const SpriteMask& mask = seat->Member(); camera && camera->Sees(mask.Object())) {
            masks_.push_back({ScopeOf(&mask.Object()), &mask});
        }
    }
    std::ranges::sort(masks_, {}, &Mask::scope);
}

int FrameComposer::MarkedScope(const Sortable& member) {
    return member.scopeComposition_ == composition ? member.scope_ : kUngrouped;
}

int FrameComposer::ScopeOf(const SceneObject* object) const {
    for (; object && !groups_.empty(); object = object->Parent()) {
        const auto found = std::ranges::lower_bound(groups_, object, {}, &Group::object);
        if (found != groups_.end() && found->object == object) {
            return static_cast<int>(found - groups_.begin());
        }
    }
    return kUngrouped;
}

void FrameComposer::FetchDrawingAhead(std::span<const Item> items, std::size_t index) {
    if (index + kFetchedAhead < items.size() && items[index + kFetchedAhead].drawable) {
        Cache::Fetch(items[index + kFetchedAhead].drawable, kDrawingBytes);
    }
    if (index + kLastStageAhead < items.size() && items[index + kLastStageAhead].drawable) {
        items[index + kLastStageAhead].drawable->Prefetch();
    }
}

void FrameComposer::DrawItems(std::span<const Item> items, int scope, const std::optional<MaskChoice>& outerMasks) {
    const std::span<const Mask> ownMasks = MasksOf(scope);
    for (std::size_t i = 0; i < items.size(); ++i) {
        FetchDrawingAhead(items, i);
        const Item& item = items[i];
        const bool reached =
            std::ranges::any_of(ownMasks, [&](const Mask& own) { return own.mask->Reaches(item.key); });
        const std::optional<MaskChoice> masks = reached ? MaskChoice{scope, item.key} : outerMasks;
        if (item.drawable) {
            DrawMasked(*item.drawable, masks);
        } else {
            DrawItems(ItemsOf(item.ownScope), item.ownScope, masks);
        }
    }
}

void FrameComposer::DrawMasked(Drawable& drawable, const std::optional<MaskChoice>& masks) {
    if (!masks && drawable.maskInteraction == MaskInteraction::VisibleInsideMask) {
        return;
    }
    const MaskInteraction side = masks ? drawable.maskInteraction : MaskInteraction::None;
    if (side != MaskInteraction::None) {
        PaintMasks(*masks);
    }
    if (paintedMasks_) {
        list_.ApplyMask(side);
    }
    const DrawList::Nesting nesting = list_.CurrentNesting();
    const std::uint64_t wipes = list_.WipeCount();
    Failures::Guard([&] { drawable.Draw(list_); }, [&] { return drawable.Describe(); });
    list_.Unwind(nesting);
    if (list_.WipeCount() != wipes && drawable.maskInteraction == MaskInteraction::None) {
        screenFiller_ = drawable;
    }
}

std::span<const FrameComposer::Mask> FrameComposer::MasksOf(int scope) const {
    const auto [first, last] = std::ranges::equal_range(masks_, scope, {}, &Mask::scope);
    return {first, last};
}

void FrameComposer::PaintMasks(const MaskChoice& choice) {
    const std::optional<MaskChoice> painted = std::exchange(paintedMasks_, choice);
    const std::span<const Mask> candidates = MasksOf(choice.scope);
    const auto isUnchanged = [&](const Mask& candidate) {
        return candidate.mask->Reaches(painted->key) == candidate.mask->Reaches(choice.key);
    };
    if (painted == choice ||
        (painted && painted->scope == choice.scope && std::ranges::all_of(candidates, isUnchanged))) {
        return;
    }
    if (painted) {
        list_.PopMask();
    }
    list_.PushMask();
    for (const Mask& candidate : candidates) {
        if (candidate.mask->Reaches(choice.key)) {
            candidate.mask->DrawShape(list_);
        }
    }
}
