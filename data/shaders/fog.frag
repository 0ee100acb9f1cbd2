// Two banks of cloud drift past one another.
void main()
{
    vec2 at = v_texCoord * u_resolution / u_resolution.y;
    float near = texture2D(u_texture1, at * 0.7 + u_time * vec2(0.03, 0.005)).a;
    float far = texture2D(u_texture1, at * 1.3 + u_time * vec2(-0.02, 0.015)).a;
    vec3 color = texture2D(u_texture, v_texCoord).rgb;
    gl_FragColor = vec4(mix(color, vec3(0.84, 0.88, 0.93), min(0.2 + 0.45 * (near + far), 0.85)), 1.0);
}
