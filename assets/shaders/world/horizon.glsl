// The sea and the sky are two sheets that share the screen, split at the horizon. What changes
// slowly over them is worked out at their vertices. The camera must not roll.

const vec3 kHazeColor = vec3(0.865, 0.905, 0.895);

#ifdef VERTEX
// The way from the camera through a point of the screen, one unit deep.
vec3 ViewRay(vec2 screen) {
    vec2 offAxis = screen - _Projection[2].xy;
    return vec3(offAxis / vec2(_Projection[0][0], _Projection[1][1]), 1.0) * mat3(_View);
}

// Even a camera on the water sees some of it.
float EyeHeight() {
    return max(_CameraPos.y, 0.2);
}

// Where on the screen the sea leaves the camera's range.
float HorizonRow() {
    float farthest = 0.9 * _Projection[3][2] / (1.0 - _Projection[2][2]);
    float middle = ViewRay(vec2(0.0)).y;
    float perRow = max(ViewRay(vec2(0.0, 1.0)).y - middle, 1e-6);
    return clamp((-EyeHeight() / farthest - middle) / perRow, -1.0, 1.0);
}

// The haze is warmer towards the sun, but not far down the sea, which would turn it muddy.
vec3 Haze(vec3 direction, vec3 sun) {
    float warmth = mix(-0.6, dot(direction.xz, sun.xz), exp(7.0 * min(direction.y, 0.0)));
    return kHazeColor + vec3(0.11, 0.025, -0.04) * warmth;
}
#endif
