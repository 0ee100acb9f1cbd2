void main()
{
    gl_FragColor = vec4(vec3(luminance(texture2D(u_texture, v_texCoord).rgb)), 1.0);
}
