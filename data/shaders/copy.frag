// An untinted picture, copied as it is: the program that most of the map is drawn with.
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
