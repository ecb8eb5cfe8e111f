#pragma once

#include "platform/render/DrawList.hpp"

/// The program of lit triangles: each corner is shaded by the sun, the ambient light and a rim that brightens the
/// faces seen edge-on, and the colour is then multiplied by the texture, if any. Shading the corners rather than the
/// pixels keeps a software rasteriser quick; low-poly shapes lose nothing by it.
class GlLitProgram {
public:
    explicit GlLitProgram(bool textured);
    ~GlLitProgram();
    GlLitProgram(const GlLitProgram&) = delete;
    GlLitProgram& operator=(const GlLitProgram&) = delete;

    bool IsTextured() const { return textured_; }
    void Use(const DrawList::Viewer& viewer, bool upsideDown) const;

private:
    bool textured_;
    unsigned name_ = 0;
    int worldToClipLocation_ = -1;
    int upwardsLocation_ = -1;
    int sunDirectionLocation_ = -1;
    int sunColorLocation_ = -1;
    int ambientLocation_ = -1;
    int eyeLocation_ = -1;
    int lookLocation_ = -1;
    int perspectiveLocation_ = -1;
};
