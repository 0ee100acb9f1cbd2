// Bright areas bleed into their surroundings.
void main()
{
    vec3 glow = vec3(0.0);
    for (int i = 0; i < 8; ++i) {
        float angle = float(i) * 2.39996;
        vec2 offset = vec2(cos(angle), sin(angle)) * (2.0 + float(i)) / u_resolution;
        vec3 near = texture2D(u_texture, v_texCoord + offset).rgb;
        glow += near * near;
    }
    gl_FragColor = vec4(texture2D(u_texture, v_texCoord).rgb * 0.9 + glow * 0.07, 1.0);
}
