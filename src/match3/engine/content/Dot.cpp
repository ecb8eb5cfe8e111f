/*
 * Makes pieces from a pooled template and passes each way a piece is cleared here through
 * `ReportCleared`, which raises the event of the piece and then the one shared by all pieces.
 */
#include "match3/engine/content/Dot.hpp"

Dot& Dot::Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) {
    return Create(itemData.color, position, rotation, parent);
}

Dot& Dot::Create(Match3::ColorMask colorGroup, Vector3 position, Quaternion rotation, SceneObject& parent) {
    Dot& dot = CreateAt<Dot>(position, rotation, parent);
    dot.colorGroup_ = Match3::ColorUtility::GetFirstColor(colorGroup);
    // Raised once the colour is stored, so a listener that reads `ColorGroup()` gets the new one.
    dot.ColorGroupSet.Raise(dot);
    return dot;
}

void Dot::ReceiveAttack(Match3::GridCell&, IGridAttacker& attacker) {
    // Reported first, while the piece is still active and in its cell.
    ReportCleared(/*isMerge=*/false, &attacker);
    Object().SetActive(false);
    if (Match3::GridCell* cell = GridCell()) {
        cell->UnsetItem();
    }
}

bool Dot::Click() {
    Clicked.Raise(*this);
    // By the item contract, false means the tap costs no move.
    return false;
}

void Dot::Match(bool isMerge, std::optional<Vector3> position) {
    ReportCleared(isMerge, nullptr, position);
}

void Dot::OnUsedByStartOrMagicBookPowerup() {
    ReportCleared(/*isMerge=*/false, nullptr);
}

void Dot::OnUsedByColorOtherCombo(IGridAttacker& combo) {
    ReportCleared(/*isMerge=*/false, &combo);
}

void Dot::ReportCleared(bool isMerge, IGridAttacker* attacker, std::optional<Vector3> position) {
    Cleared.Raise(*this, isMerge, attacker);
    Cleared_Static.Raise(*this, position.value_or(Object().Position()));
}

HelpDot& HelpDot::Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    return Create(position, rotation, parent);
}

HelpDot& HelpDot::Create(Vector3 position, Quaternion rotation, SceneObject& parent) {
    // The cast relies on this template's pool handing out a `HelpDot`, although `Dot::Create` asks
    // for a `Dot`.
    return static_cast<HelpDot&>(Dot::Create(COLOR_GROUP, position, rotation, parent));
}
