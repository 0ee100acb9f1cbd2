// A curved tube: colour fringes, scan lines, a rolling bar and dark corners.
void main()
{
    vec2 fromCenter = v_texCoord - 0.5;
    float bend = dot(fromCenter, fromCenter);
    vec2 at = 0.5 + fromCenter * (0.9 + 0.2 * bend);
    vec2 fringe = vec2(2.0 / u_resolution.x, 0.0);
    vec3 color = vec3(texture2D(u_texture, at + fringe).r, texture2D(u_texture, at).g, texture2D(u_texture, at - fringe).b);
    float lines = 0.82 + 0.18 * sin(v_texCoord.y * u_resolution.y * 1.571);
    float bar = 1.0 + 0.08 * sin(at.y * 7.0 - u_time * 2.5);
    gl_FragColor = vec4(color * vec3(1.1, 1.25, 1.1) * lines * bar * (1.0 - 1.7 * bend), 1.0);
}
