// The world twists, in its negative colours.
void main()
{
    vec2 fromCenter = v_texCoord - 0.5;
    float angle = 1.2 * sin(u_time * 1.3 + 1.0) * max(0.5 - length(fromCenter), 0.0);
    vec2 at = 0.5 + mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * fromCenter;
    gl_FragColor = vec4(1.0 - texture2D(u_texture, at).rgb, 1.0);
}
