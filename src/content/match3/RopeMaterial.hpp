#pragma once

class Material;

/// The look of a rope that `RopeRenderer_Mesh` draws: a twisted golden cord.
Material& RopeMaterial();
