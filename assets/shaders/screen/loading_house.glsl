// A house of the loading screen. Its drawing is a mask: red for plaster, green for roof, blue for
// trim. Each channel of its colour is either lit or not, and every choice of those is a plaster.

uniform sampler2D _MainTex;
uniform vec2 _Levels;  // of a channel that is not lit, and of one that is

varying vec2 vUv;
varying vec4 vPlaster;  // with how awake the house is
varying float vAlpha;

const vec3 kAsleep = vec3(0.17, 0.34, 0.39);

#ifdef VERTEX

const vec3 kRed = vec3(0.89, 0.44, 0.37), kGreen = vec3(0.55, 0.71, 0.44);
const vec3 kBlue = vec3(0.45, 0.65, 0.82), kYellow = vec3(0.95, 0.79, 0.37);
const vec3 kViolet = vec3(0.68, 0.58, 0.78), kTeal = vec3(0.35, 0.68, 0.63);
const vec3 kWhitewash = vec3(0.96, 0.91, 0.82);

void main() {
    vec3 lit = clamp((aColor.rgb - _Levels.x) / (_Levels.y - _Levels.x), 0.0, 1.0);
    vec3 withoutBlue = mix(mix(kAsleep, kRed, lit.r), mix(kGreen, kYellow, lit.r), lit.g);
    vec3 withBlue = mix(mix(kBlue, kViolet, lit.r), mix(kTeal, kWhitewash, lit.r), lit.g);
    vPlaster = vec4(mix(withoutBlue, withBlue, lit.b), max(lit.r, max(lit.g, lit.b)));
    vUv = aUv0;
    vAlpha = aColor.a;
    gl_Position = _ViewProjection * vec4(aPosition, 1.0);
}

#else

const vec3 kRoof = vec3(0.78, 0.40, 0.30), kTrim = vec3(1.0, 0.97, 0.90);
const vec3 kGlass = vec3(0.14, 0.29, 0.35);

void main() {
    vec4 mask = texture(_MainTex, vUv);
    vec3 color = mask.r * vPlaster.rgb + mask.g * mix(kAsleep * 0.88, kRoof, vPlaster.a) +
                 mask.b * mix(kAsleep, kTrim, vPlaster.a) +
                 (mask.a - mask.r - mask.g - mask.b) * kGlass;
    fragColor = vec4(color, mask.a) * vAlpha;
}

#endif
