/*
 * Writes the distance-field settings into spare vertex channels, as offsets from their defaults.
 */
#include "ui/distance_field.h"

namespace Vellmark::Ui {

void DistanceFieldSettings::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

void DistanceFieldSettings::ModifyMesh(VertexStream& stream) {
    for (UiVertex& vertex : stream.vertices) {
        // Default settings come out as zeros: 1 - 1 for the outline, 0.5 - 0.5 for the cutoff.
        vertex.uv1 = {_outline - 1, _shadow - 1};
        vertex.uv2 = {_cutoff - 0.5f, _fill - 1};
        vertex.normal = kForward;
    }
}

void DistanceFieldMask::ModifyMesh(VertexStream& stream) {
    for (UiVertex& vertex : stream.vertices) vertex.normal = kForward;
}

}  // namespace Vellmark::Ui
