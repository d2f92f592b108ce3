// Everything that a canvas draws: FLAT, TEXTURED or DISTANCE_FIELD. Textures and the result have
// their colours multiplied by their alpha.

uniform sampler2D _MainTex;

varying vec4 vColor;
varying vec2 vUv;
#ifdef DISTANCE_FIELD
varying vec4 vLook;  // cut-off, fill, outline, shadow
varying float vLift;
#endif

#ifdef VERTEX

void main() {
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vUv = aUv0;
#ifdef DISTANCE_FIELD
    vLook = vec4(aTangent.xy, aUv1) + vec4(0.5, 1.0, 1.0, 1.0);
    vLift = aTangent.z;
#endif
    gl_Position = _ViewProjection * vec4(aPosition, 1.0);
}

#elif defined(DISTANCE_FIELD)

uniform vec2 _UvPerUnit;
uniform vec2 _Outline;  // width, shade
uniform vec3 _Shadow;   // drop, blur, opacity

const vec3 kShade = vec3(0.07, 0.17, 0.22);

void main() {
    // A nine-cell image mirrors and stretches its texture, so only the derivatives know where up is.
    vec2 up = dFdy(vUv) / _UvPerUnit;
    float pixel = max(max(length(up), length(dFdx(vUv) / _UvPerUnit)), 1e-4);
    vec2 toCaster = up / pixel * _UvPerUnit * _Shadow.x * vLift;

    float depth = texture(_MainTex, vUv).r - vLook.x;
    float casterDepth = texture(_MainTex, vUv + toCaster).r - vLook.x;
    float shape = clamp(depth / pixel + 0.5, 0.0, 1.0);
    float core = clamp((depth - _Outline.x) / pixel + 0.5, 0.0, 1.0);
    float shadow = smoothstep(-_Shadow.y, _Shadow.y, casterDepth) * _Shadow.z * vLook.w;

    vec4 shade = vec4(kShade, 1.0) * vColor.a;
    vec4 fill = vColor * vLook.y;
    vec4 rim = mix(fill, mix(vColor, shade, _Outline.y), vLook.z);
    fragColor = fill * core + rim * (shape - core) + shade * shadow * (1.0 - shape);
}

#elif defined(TEXTURED)

void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
}

#else

void main() {
    fragColor = vColor;
}

#endif
