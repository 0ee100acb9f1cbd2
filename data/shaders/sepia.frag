void main()
{
    float gray = luminance(texture2D(u_texture, v_texCoord).rgb);
    gl_FragColor = vec4(gray * vec3(1.25, 1.0, 0.68), 1.0);
}
