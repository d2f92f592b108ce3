// What moves the town's vertices. It depends on their place alone, so that seams stay closed.
// Needs "world/atlas.glsl".
uniform sampler2D _VoxelBounceTex;
uniform float _VoxelBounceTime;

const float kBounceSeconds = 0.8;

vec3 BounceIn(vec2 plane, float slice) {
    return textureLod(_VoxelBounceTex, AtlasUv(plane, slice), 0.0).rgb - 0.5;
}

// A changed block starts squashed and springs into shape.
vec3 Bounced(vec3 world) {
    float age = _Time - _VoxelBounceTime;
    if (age >= kBounceSeconds) return world;
    float left = 1.0 - age / kBounceSeconds;
    float swing = cos(age * 21.0) * left * left * left;

    // Slice n holds the foot of block n and the top of the one below. A roof goes with the top.
    float level = max(world.y - kBlockFloor, 0.0);
    float slice = floor(level);
    vec3 move = mix(BounceIn(world.xz, slice), BounceIn(world.xz, slice + 1.0), level - slice);
    return world + move * vec3(0.55, -0.75, 0.55) * swing;
}

vec3 Stirred(vec3 world, vec3 normal, float reach) {
    float gust = sin(_Time * 2.3 + dot(world, vec3(3.1, 9.0, 2.3)));
    // Both faces of a sheet must go the same way.
    return world + normal * dot(normal, vec3(0.8, 0.0, 0.6)) * gust * reach;
}
