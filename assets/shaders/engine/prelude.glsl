// Comes before every shader, after the line that defines VERTEX or FRAGMENT.
precision highp float;
precision highp int;
precision highp sampler2DShadow;

uniform mat4 _Model;
uniform mat4 _View;
uniform mat4 _Projection;
uniform mat4 _ViewProjection;
uniform vec3 _CameraPos;
uniform vec4 _Viewport;  // x, y, width and height in pixels
uniform float _Time;     // game time in seconds

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv0;
layout(location = 5) in vec2 aUv1;
#else
#define varying in
out vec4 fragColor;
#endif
