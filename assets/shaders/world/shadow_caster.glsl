#ifdef VERTEX
void main() {
    gl_Position = _ViewProjection * (_Model * vec4(aPosition, 1.0));
}
#else
void main() {
    fragColor = vec4(1.0);
}
#endif
