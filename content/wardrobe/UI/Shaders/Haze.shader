<!-- Takes the colour out of a picture and leaves a pale haze, from lilac in its shadows to white in its lights. -->
<shader>
  <pass>
    vec4 picture = Sample(_MainTex, uv);
    float light = dot(picture.rgb, vec3(0.299, 0.587, 0.114)) / max(picture.a, 0.0001);
    return vec4(mix(vec3(0.45, 0.37, 0.68), vec3(0.98, 0.95, 1.0), light), 1.0) * picture.a * tint;
  </pass>
</shader>
