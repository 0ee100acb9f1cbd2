// Rings spread from the middle, as on a pond.
void main()
{
    vec2 fromCenter = v_texCoord - 0.5;
    float ring = sin(length(fromCenter * u_resolution / u_resolution.y) * 32.0 - u_time * 5.0);
    vec3 color = texture2D(u_texture, v_texCoord - fromCenter * 0.025 * (1.0 + ring)).rgb;
    gl_FragColor = vec4(color * (1.0 + 0.18 * ring), 1.0);
}
