uniform sampler2D _WaveTex;

// The height of the swell and of the ripples, each within about 0.5 of zero. Far away they even out.
vec2 Waves(vec2 plane) {
    vec4 waves = texture(_WaveTex, plane / 16.0) - 0.5;
    vec2 turn = _Time * vec2(0.45, 0.9);
    return waves.xz * cos(turn) + waves.yw * sin(turn);
}
