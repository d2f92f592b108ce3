// A faint grain over the whole picture, which also keeps smooth skies from banding.
#ifdef VERTEX
void main() {
    gl_Position = vec4(2.0 * aPosition.xy - 1.0, 0.0, 1.0);
}
#else
const float kStrength = 0.022;

void main() {
    uvec2 pixel = uvec2(gl_FragCoord.xy);
    uint hash = (pixel.x * 0x9E3779B1u) ^ (pixel.y * 0x85EBCA6Bu);
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    fragColor = vec4(vec3(float(hash >> 24) / 255.0), 1.0) * kStrength;
}
#endif
