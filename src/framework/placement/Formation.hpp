#pragma once

#include "platform/scene/Component.hpp"

namespace DrelkAssets::Utilities {

/// Turns the index of a slot into a position.
class Formation : public Component {
public:
    /// In the formation's own space.
    virtual Vector3 GetLocalPosition(int index) = 0;
    Vector3 GetWorldPosition(int index) { return Object().TransformPoint(GetLocalPosition(index)); }
};

/// Columns along x and rows along z, centred on the object. Each full layer is followed by one above it.
class Formation_Grid : public Formation {
public:
    /// Columns and rows. Once the component is created, change it through `SetGridSize`.
    Vector2Int gridSize;
    /// Between columns, layers and rows.
    Vector3 cellSize;
    /// Each row starts in the middle column, fills to the right and wraps round.
    bool centerX = false;

    Vector2Int GridSize() const { return gridSize; }
    void SetGridSize(Vector2Int size);
    Vector3 CellSize() const { return cellSize; }

    void Init();
    Vector3 GetLocalPosition(int index) override;
    void HandleCreated() override;

private:
    int countInLayer = 0;
    Vector2 centerCoordinates;
    bool initialized = false;
};

/// The places of marker objects, over and over.
class Formation_Transform : public Formation {
public:
    std::vector<Ref<SceneObject>> positions;

    Vector3 GetLocalPosition(int index) override;
};

/// So many slots of one formation, then of the next. The last one takes whatever is left.
class Formation_Combination : public Formation {
public:
    struct FormationInfo {
        Ref<Utilities::Formation> formation;
        int count = 0;

        Utilities::Formation& Formation() const { return *formation; }
        int Count() const { return count; }
        void SetCount(int slots) { count = slots; }
    };

    std::vector<FormationInfo> formationInfos;

    std::vector<FormationInfo>& FormationInfos() { return formationInfos; }
    Vector3 GetLocalPosition(int index) override;
};

}  // namespace DrelkAssets::Utilities
