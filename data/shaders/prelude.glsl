// Goes before every fragment program. All colours are premultiplied.
#ifdef GL_ES
precision highp float;
#endif

varying vec2 v_texCoord;      // from (0, 0) at the top left to (1, 1)
varying vec4 v_color;         // the tint and the opacity
uniform sampler2D u_texture;  // the picture; for a map shader, the lit map
uniform sampler2D u_texture1; // the shader's own textures
uniform sampler2D u_texture2;
uniform float u_time;         // seconds
uniform vec2 u_resolution;    // the map's size in pixels

float luminance(vec3 color)
{
    return dot(color, vec3(0.299, 0.587, 0.114));
}

float random(vec2 seed)
{
    return fract(sin(dot(seed, vec2(12.9898, 78.233))) * 43758.5453);
}

vec3 rainbow(float angle)
{
    return 0.5 + 0.5 * sin(angle + vec3(0.0, 2.094, 4.188));
}

