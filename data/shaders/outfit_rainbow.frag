void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec3 shine = rainbow(3.0 * u_time + 6.0 * v_texCoord.y) * (0.4 * texel.a + luminance(texel.rgb));
    gl_FragColor = vec4(min(mix(texel.rgb, shine, 0.7), texel.a), texel.a) * v_color;
}
