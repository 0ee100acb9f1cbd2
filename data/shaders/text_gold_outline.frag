// A text's letters are white and its outline is black.
void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec3 gold = vec3(0.62, 0.42, 0.0);
    gl_FragColor = vec4(mix(v_color.rgb, vec3(1.0), 0.6) * texel.r + gold * (texel.a - texel.r), texel.a);
}
