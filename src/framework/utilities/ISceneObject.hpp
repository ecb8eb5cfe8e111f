#pragma once

class SceneObject;

/// For interfaces whose implementers are components: leads from the interface to the component's object.
class ISceneObject {
public:
    virtual ~ISceneObject() = default;
    virtual SceneObject& GetSceneObject() const = 0;
};
