void main()
{
    vec2 grain = floor(v_texCoord * u_resolution / 2.0) / u_resolution;
    float speck = random(grain + fract(u_time)) - 0.5;
    gl_FragColor = vec4(texture2D(u_texture, v_texCoord).rgb + 0.45 * speck, 1.0);
}
