#version 440
// A rounded rectangle filled with a gradient from its top-left to its bottom-right
// corner, with an optional border, its edges smoothed over one pixel. Colours come
// in premultiplied, and leave so, as the scene graph expects.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 startColor;
    vec4 endColor;
    vec4 borderColor;
    vec2 size;
    float radius;
    float borderWidth;
};

void main()
{
    vec2 p = qt_TexCoord0 * size;
    float t = clamp(dot(p, size) / max(dot(size, size), 1.0), 0.0, 1.0);
    vec4 fill = mix(startColor, endColor, t);
    // Signed distance to the rounded outline: negative inside.
    vec2 q = abs(p - 0.5 * size) - (0.5 * size - vec2(radius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float coverage = clamp(0.5 - d, 0.0, 1.0);
    float border = borderWidth > 0.0 ? clamp(d + borderWidth + 0.5, 0.0, 1.0) : 0.0;
    // Source-over of the border on the fill, both premultiplied.
    vec4 edge = borderColor * border;
    vec4 color = edge + fill * (1.0 - edge.a);
    fragColor = color * coverage * qt_Opacity;
}
