// The vertex stage of a blit, which draws over its whole target.
varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv0;
    gl_Position = vec4(aPosition, 1.0);
}
#endif
