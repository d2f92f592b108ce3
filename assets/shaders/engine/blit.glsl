uniform sampler2D _MainTex;

#include "engine/whole_target.glsl"

#ifndef VERTEX
void main() {
    fragColor = texture(_MainTex, vUv);
}
#endif
