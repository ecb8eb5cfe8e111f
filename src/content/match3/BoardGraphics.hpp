#pragma once

#include "match3/engine/content/Dot.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/presentation/graphics/GridContentGraphicProvider.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"

class PooledComponent;

GridContentGraphicProvider& GraphicProvider();
/// Makes the pools of the level's pieces' graphics large enough that a wave mostly need not grow them in play.
void PoolPieceGraphics(const LevelData& level);

Dot& DotTemplate();
HelpDot& HelpDotTemplate();

/// What the graphics of pieces and powerups have in common.
struct LooseItemLook {
    /// Stands on the floor of the cell, so that it squashes onto it.
    SceneObject& body;
    SpriteRenderer& picture;
    /// Its first layer starts in "Idle", and bounces on the trigger "Land".
    Animator& animator;
};

/// For an object that has a content graphic: a picture that lights up, glows, comes on top and lands with a bounce.
/// `outline` is the white shape that shows around it when it glows.
LooseItemLook AttachLooseItemLook(SceneObject& root, std::string_view sprite, std::string_view outline = "fx/glow");

/// A soft round shadow, for `FlyingItemShadowManager`.
PooledComponent& RoundShadowTemplate();
