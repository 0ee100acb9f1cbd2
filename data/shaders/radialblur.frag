// Sharp in the middle, streaked towards the edges.
void main()
{
    vec2 towardsCenter = (0.5 - v_texCoord) * 0.014;
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 8; ++i)
        sum += texture2D(u_texture, v_texCoord + towardsCenter * float(i)).rgb;
    gl_FragColor = vec4(sum / 8.0, 1.0);
}
