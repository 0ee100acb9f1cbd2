// Hot air rises and shimmers.
void main()
{
    vec2 pixel = v_texCoord * u_resolution;
    vec2 shimmer = vec2(3.0 * sin(pixel.y * 0.09 + u_time * 6.0), 1.5 * sin(pixel.x * 0.05 + u_time * 4.0));
    vec3 color = texture2D(u_texture, v_texCoord + shimmer / u_resolution).rgb;
    gl_FragColor = vec4(color * vec3(1.2, 0.85, 0.6) + vec3(0.2, 0.04, 0.0) * v_texCoord.y, 1.0);
}
