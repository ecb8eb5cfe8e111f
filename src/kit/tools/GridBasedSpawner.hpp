#pragma once

#include "framework/utilities/MathUtilities.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Templates.hpp"

#include <type_traits>
#include <vector>

namespace Kit {

/// Fills a box of the scene with instances of its templates on a grid, one in each cell: a random template, a
/// random place within the cell, and a turn about the vertical that follows how far along x it stands, so that rows
/// of trees or rocks look planted rather than printed. `T` is the component that the templates are known by.
template <class T>
class GridBasedSpawnerBase : public Component {
public:
    enum class TimingEnum { awake = 0, start = 1 };

    /// When every cell is filled.
    Event<GridBasedSpawnerBase&> AllSpawned;
    /// Whether the grid is filled when this is created or when it starts.
    TimingEnum timing = TimingEnum::start;
    std::vector<Ref<T>> templates;
    /// Cells along x, y and z.
    glm::ivec3 gridSize{1, 1, 1};
    /// How far into its cell an instance may stand, as a share of the cell on each axis: drawn from x to y.
    Vector2 offsetRange{0, 0};
    /// Two opposite corners of the box; where one is missing this object's place stands for it.
    Ref<SceneObject> minPos;
    Ref<SceneObject> maxPos;
    std::vector<Ref<T>> Spawned;

    Vector3 MinPos() const { return minPos ? minPos->Position() : Object().Position(); }
    Vector3 MaxPos() const { return maxPos ? maxPos->Position() : Object().Position(); }

    float RandomOffset() const { return Random::Range(offsetRange.x, offsetRange.y); }

    /// One unit each way where a corner is missing.
    Vector3 GetCellSize() const {
        if (!minPos || !maxPos) {
            return Vector3(1);
        }
        return (MaxPos() - MinPos()) / Vector3(gridSize);
    }

    /// Fills the grid, x outermost and z innermost. With no templates the cells stay empty.
    virtual void SpawnAll() {
        const Vector3 cell = GetCellSize();
        const Vector3 corner = MinPos();
        for (int x = 0; x < gridSize.x; ++x) {
            for (int y = 0; y < gridSize.y; ++y) {
                for (int z = 0; z < gridSize.z; ++z) {
                    const Vector3 offset{RandomOffset(), RandomOffset(), RandomOffset()};
                    if (templates.empty()) {
                        continue;
                    }
                    T& chosen =
                        *templates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(templates.size())))];
                    const Vector3 position = corner + cell * (Vector3(x, y, z) + offset);
                    Spawned.emplace_back(Spawn(x, y, z, chosen, position));
                }
            }
        }
    }

    /// An instance of `original` at `position` under this object, turned about the world's up by 180 degrees for
    /// each unit of x. The cell is given for subclasses that place by it.
    virtual T& Spawn(int /*x*/, int /*y*/, int /*z*/, T& original, Vector3 position) {
        const Quaternion rotation = ObjectOf(original).Rotation() * Math::AngleAxis(TurnAt(position.x), Math::kUp);
        const auto place = [&](SceneObject& instance) {
            instance.SetPosition(position);
            instance.SetRotation(rotation);
        };
        if constexpr (std::is_same_v<T, SceneObject>) {
            return Instantiate(original, &Object(), place);
        } else {
            return Instantiate(original, &Object(), [&](T& instance) { place(instance.Object()); });
        }
    }

    /// Degrees about the vertical for an instance standing at this x in the world: a quarter turn each way at half a
    /// unit from the middle, and on beyond.
    static float TurnAt(float x) {
        return DrelkAssets::Utilities::MathUtilities::Map(-kHalfUnit, kHalfUnit, -kQuarterTurn, kQuarterTurn, x);
    }

protected:
    void HandleCreated() override {
        if (timing == TimingEnum::awake) {
            SpawnAndTell();
        }
    }

    void HandleStarted() override {
        if (timing == TimingEnum::start) {
            SpawnAndTell();
        }
    }

private:
    static constexpr float kQuarterTurn = 90;
    static constexpr float kHalfUnit = 0.5f;

    static const SceneObject& ObjectOf(const T& original) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return original;
        } else {
            return original.Object();
        }
    }

    void SpawnAndTell() {
        SpawnAll();
        AllSpawned.Raise(*this);
    }
};

/// Spawns plain objects.
class GridBasedSpawner : public GridBasedSpawnerBase<SceneObject> {};

}  // namespace Kit
