// Softens stair steps where multisampling is too dear, by blurring along each edge that it finds.
uniform sampler2D _MainTex;
uniform vec4 _MainTexel;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition, 1.0);
}
#else
const float kLeastContrast = 0.05;
const float kLongestReach = 2.5;  // in pixels

vec3 PixelAt(vec2 offset) {
    vec2 pixel = clamp(gl_FragCoord.xy + offset, vec2(0.0), _MainTexel.zw - 1.0);
    return texelFetch(_MainTex, ivec2(pixel), 0).rgb;
}

vec3 Blend(vec2 offset) {
    return 0.5 * (textureLod(_MainTex, (gl_FragCoord.xy + offset) * _MainTexel.xy, 0.0).rgb +
                  textureLod(_MainTex, (gl_FragCoord.xy - offset) * _MainTexel.xy, 0.0).rgb);
}

// Red weighs most: it is what sets a warm thing apart from a cool one of the same lightness.
float Tone(vec3 color) {
    return dot(color, vec3(0.5, 0.4, 0.1));
}

void main() {
    vec3 color = PixelAt(vec2(0.0));
    vec4 around = vec4(Tone(PixelAt(vec2(-1.0, -1.0))), Tone(PixelAt(vec2(1.0, -1.0))),
                       Tone(PixelAt(vec2(-1.0, 1.0))), Tone(PixelAt(vec2(1.0, 1.0))));
    vec2 slope = vec2(dot(around, vec4(-1.0, 1.0, -1.0, 1.0)),
                      dot(around, vec4(-1.0, -1.0, 1.0, 1.0)));
    vec2 size = abs(slope);
    float contrast = max(size.x, size.y);
    if (contrast > 2.0 * kLeastContrast) {
        // The nearer an edge runs to a row or a column, the longer its steps are.
        vec2 along = vec2(-slope.y, slope.x) / contrast;
        float reach = min(contrast / (min(size.x, size.y) + 1e-4), kLongestReach);
        color = mix(color, Blend(along * (0.5 * reach)), 0.75);
    }
    fragColor = vec4(color, 1.0);
}
#endif
