#pragma once

#include "framework/values/ScriptableValue.hpp"
#include "platform/scene/Component.hpp"

class Canvas;

/// The part of the screen that a rectangle covers, in a form that another rectangle can take on in any scene.
struct RectTransformData {
    /// Bottom left, top left, top right, bottom right, from 0 to 1 across the root canvas.
    std::array<Vector3, 4> viewportCorners;
    Quaternion rotation;
    Vector2 pivot;

    static Canvas& GetRootCanvas(const UiRect& rect);

    void Save(const UiRect& rect);
    void Load(UiRect& rect) const;
};

class ScriptableRectTransformData : public Zyr::ScriptableValue::ScriptableValue<std::shared_ptr<RectTransformData>> {};

/// Saves its object's rectangle to an asset, or takes it from there, at chosen moments of its life.
class RectTransformDataSyncer : public Component {
public:
    Ref<ScriptableRectTransformData> scriptableData;
    bool loadWhenCreated = false;
    bool loadAtStart = false;
    bool loadWhenEnabled = false;
    bool saveWhenCreated = false;
    bool saveAtStart = false;
    bool saveWhenEnabled = false;
    bool saveWhenDisabled = false;
    bool saveWhenDestroyed = false;

    std::shared_ptr<RectTransformData> Data() const { return scriptableData->Value(); }
    void SetData(std::shared_ptr<RectTransformData> data) { scriptableData->SetValue(std::move(data)); }

    /// Does nothing until something was saved.
    void Load();
    void Save();

    void HandleCreated() override { Sync(loadWhenCreated, saveWhenCreated); }
    void HandleStarted() override { Sync(loadAtStart, saveAtStart); }
    void HandleEnabled() override { Sync(loadWhenEnabled, saveWhenEnabled); }
    void HandleDisabled() override { Sync(false, saveWhenDisabled); }
    void HandleDestroyed() override { Sync(false, saveWhenDestroyed); }

private:
    void Sync(bool loads, bool saves);
};
