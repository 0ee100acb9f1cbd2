// The module defines AURA_COLOR.
void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(min(texel.rgb * AURA_COLOR * 1.5, texel.a), texel.a);
}
