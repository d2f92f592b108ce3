// The atlases of slices. Slice n pictures block level n from above.
uniform vec4 _Tex3dUvSize;       // the atlas shares of a slice and of a unit; slices to a row
uniform vec4 _Tex3dWorldBounds;  // where a slice starts in x and z, and its size

// A block of level n fills the world from this much above n, for one unit.
const float kBlockFloor = -0.1;

vec2 SliceOrigin(float slice) {
    float row = floor((slice + 0.5) / _Tex3dUvSize.w);
    return vec2(slice - row * _Tex3dUvSize.w, row) * _Tex3dUvSize.xy;
}

// Whatever lies outside the town falls on the slice's empty margin.
vec2 WithinSlice(vec2 plane) {
    vec2 offset = clamp(plane - _Tex3dWorldBounds.xy, vec2(0.5), _Tex3dWorldBounds.zw - 0.5);
    return offset * _Tex3dUvSize.z;
}

vec2 AtlasUv(vec2 plane, float slice) {
    return SliceOrigin(slice) + WithinSlice(plane);
}

#ifdef VERTEX
// For baking: where a vertex goes in the slice that its height falls in.
vec4 AtlasPosition(vec3 world) {
    return _Projection * vec4(AtlasUv(world.xz, floor(world.y)), 0.0, 1.0);
}
#endif
