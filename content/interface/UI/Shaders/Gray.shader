<!-- Takes the colour out of a picture and shades what is left with _Color. -->
<shader>
  <pass>
    vec4 picture = Sample(_MainTex, uv) * tint;
    return vec4(vec3(dot(picture.rgb, vec3(0.299, 0.587, 0.114))), picture.a) * _Color;
  </pass>
</shader>
