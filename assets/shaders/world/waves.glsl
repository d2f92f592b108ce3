uniform sampler2D _WaveTex;

// The water's slope along x and z, each within about 0.5 of zero. Far away it evens out.
vec2 Waves(vec2 plane) {
    vec4 slopes = texture(_WaveTex, plane / 15.0) - 0.5;
    float turn = _Time * 0.8;
    return slopes.xy * cos(turn) + slopes.zw * sin(turn);
}
