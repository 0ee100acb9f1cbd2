// A pulsing glow around a creature. The module defines AURA_COLOR.
float alphaAround(float reach)
{
    return texture2D(u_texture, v_texCoord + vec2(reach, 0.0)).a + texture2D(u_texture, v_texCoord - vec2(reach, 0.0)).a
         + texture2D(u_texture, v_texCoord + vec2(0.0, reach)).a + texture2D(u_texture, v_texCoord - vec2(0.0, reach)).a;
}

void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    float sum = alphaAround(1.0 / 64.0) + 0.6 * alphaAround(2.0 / 64.0);
    float pulse = 0.4 + 0.1 * (1.0 + sin(2.5 * u_time));
    float strength = min(1.0, sum / 3.0) * pulse;
    gl_FragColor = texel.a > 0.5 || sum == 0.0 ? texel : vec4(AURA_COLOR * strength, strength);
}
