#pragma once

/// Also the index of that axis in a vector.
enum Axis : int { kAxisX = 0, kAxisY = 1 };

/// A component that knows how large its object would like to be.
class ILayoutSource {
public:
    /// Widths are settled before heights are asked for, so a height may depend on the rectangle's present width.
    /// Below zero means no opinion. Asked every frame while a layout depends on it.
    virtual float PreferredSize(Axis axis) = 0;

    /// Among the sources of one object, the highest priority that has an opinion decides.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~ILayoutSource() = default;
};
