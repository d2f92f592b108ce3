// Rings that spread on the sea from a click at its level.
uniform vec4 _ClickPosTime;
uniform vec4 _ClickDirSign;

const float kSeconds = 1.6;
const float kReach = 2.8;

varying vec2 vOffset;

float Progress() {
    return (_Time - _ClickPosTime.w) / kSeconds;
}

#ifdef VERTEX
void main() {
    bool shown = _ClickDirSign.w != 0.0 && _ClickPosTime.y < 1.0 && Progress() < 1.0;
    vOffset = shown ? (2.0 * aPosition.xy - 1.0) * kReach : vec2(0.0);
    vec2 plane = _ClickPosTime.xz + vOffset;
    gl_Position = _ViewProjection * vec4(plane.x, 0.01, plane.y, 1.0);
}
#else
void main() {
    float left = 1.0 - Progress();
    float behindFront = mix(kReach, 0.5, left * left) - length(vOffset);
    float rings = smoothstep(0.3, 1.0, sin(behindFront * 15.0));
    float train = step(0.0, behindFront) * max(1.0 - behindFront / 1.2, 0.0);
    fragColor = vec4(0.92, 0.98, 0.96, 1.0) * (0.55 * rings * train * left * left);
}
#endif
