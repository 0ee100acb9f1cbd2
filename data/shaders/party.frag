// Coloured beams sweep round the middle.
void main()
{
    vec2 fromCenter = (v_texCoord - 0.5) * u_resolution;
    vec3 beams = rainbow(3.0 * atan(fromCenter.y, fromCenter.x) + 2.0 * u_time);
    gl_FragColor = vec4(texture2D(u_texture, v_texCoord).rgb * (0.35 + beams) + 0.15 * beams, 1.0);
}
