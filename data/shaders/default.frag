void main()
{
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    // The same colour, as a premultiplied pixel without alpha has none. The test keeps this program off a software
    // rasteriser's fast path for copies, which mixes up an interpolated tint.
    gl_FragColor = color.a > 0.0 ? color : vec4(0.0);
}
