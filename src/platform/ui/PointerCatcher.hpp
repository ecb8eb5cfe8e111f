#pragma once

#include "platform/ui/Graphic.hpp"

/// A graphic that draws nothing and catches the pointer over its whole rectangle: a wall against taps, or a place to
/// tap where nothing shows.
class PointerCatcher final : public Graphic {
public:
    void Draw(DrawList&, const Matrix4&, float) override {}
    bool DrawsAsRemembered() override { return true; }
    void RememberDrawing() override {}
    std::optional<Rectangle> Extent() const override { return Rectangle{}; }
};
