#pragma once

#include "platform/input/InputFeed.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "support/GameTest.hpp"

/// The fixture of tests that touch an interface: an overlay canvas on which a unit is a screen pixel, and a finger.
class UiTest : public GameTest {
protected:
    UiTest() {
        Screen::SetSize(1080, 1920);
        canvas = Spawn<Canvas>();
    }

    ~UiTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    /// A plain image whose bottom left corner lies at `corner` of its parent.
    static SceneObject& AddBox(SceneObject& parent, Vector2 corner, Vector2 size) {
        SceneObject& box = parent.AddChild("Box");
        box.Rect().Place(Anchor::kBottomLeft, corner + size * 0.5f, size);
        box.Add<Image>();
        return box;
    }

    SceneObject& AddBox(Vector2 corner, Vector2 size) { return AddBox(canvas->Object(), corner, size); }

    void Press(Vector2 point) {
        InputFeed::Press(point);
        StepFrames();
    }

    void MoveTo(Vector2 point) {
        InputFeed::Move(point);
        StepFrames();
    }

    void Release() {
        InputFeed::Release(Input::PointerPosition());
        StepFrames();
    }

    void Tap(Vector2 point) {
        Press(point);
        Release();
    }

    Ref<Canvas> canvas;
};
