#pragma once

#include "engine/widgets/graphic.h"

namespace Vellmark::Ui {

// The look of the distance-field graphic on its node.
class DistanceFieldSettings final : public MeshEffect {
public:
    // Where the shape ends: below 0.5 it grows.
    float cutoff() const { return _cutoff; }
    void SetCutoff(float cutoff) { Set(_cutoff, cutoff); }
    // How much of each shows, from 0 to 1.
    float outline() const { return _outline; }
    void SetOutline(float outline) { Set(_outline, outline); }
    float shadow() const { return _shadow; }
    void SetShadow(float shadow) { Set(_shadow, shadow); }
    float fill() const { return _fill; }
    void SetFill(float fill) { Set(_fill, fill); }

    void ModifyMesh(VertexStream& stream) override;

private:
    void Set(float& field, float value);

    float _cutoff = 0.5f, _outline = 1, _shadow = 1, _fill = 1;
};

// Turns every normal of the graphic on its node forward.
class DistanceFieldMask final : public MeshEffect {
public:
    void ModifyMesh(VertexStream& stream) override;
};

}  // namespace Vellmark::Ui
