/*
 * Stores how an item should look and raises the matching event after each write, so listeners
 * already read the new value.
 */
#include "match3/engine/content/GridContent.hpp"

void GridItem::SetOnTop(bool onTop) {
    onTop_ = onTop;
    OnTopChanged.Raise(onTop);
}

void GridItem::SetHighlight(float highlight) {
    highlight_ = highlight;
    HighlightChanged.Raise(highlight);
}

void GridItem::SetGlow(bool glow) {
    glow_ = glow;
    GlowChanged.Raise(glow);
}

void GridItem::OnGravityApplied() {
    fallSpeed_ = 0;
    GravityApplied.Raise();
}

void GridItem::HandleEnabled() {
    // A reused instance must not start with its last fall speed.
    fallSpeed_ = 0;
}

void GridItem::HandleDisabled() {
    PooledComponent::HandleDisabled();
    Disabled.Raise(*this);
}
