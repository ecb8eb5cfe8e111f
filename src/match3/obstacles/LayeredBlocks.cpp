/*
 * Creates blocks and statues with the number of layers that the level data gives, and lets matches
 * wear down the two kinds of block.
 */
#include "match3/obstacles/LayeredBlocks.hpp"

Block& Block::Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) {
    return Spawn<Block>(position, rotation, parent).WithLayers(itemData.count);
}

void Block::OnMatching(const Gameplay::Match& match) {
    if (IsTouchedBy(match)) {
        Explode();
    }
}

ColorBlock& ColorBlock::Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) {
    auto& block = Spawn<ColorBlock>(position, rotation, parent);
    // Stored before the event, so its listeners can read the colour; the layers are set only
    // afterwards.
    block._colorGroup = itemData.color;
    block.ColorGroupSet.Raise(block);
    return block.WithLayers(itemData.count);
}

void ColorBlock::OnMatching(const Gameplay::Match& match) {
    // The colour is asked for only once the match is known to touch the block.
    if (IsTouchedBy(match) && ColorOf(match) == _colorGroup) {
        Explode();
    }
}

StoneStatue& StoneStatue::Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) {
    return Spawn<StoneStatue>(position, rotation, parent).WithLayers(itemData.count);
}
