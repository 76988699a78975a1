<!-- Turns one skin into another. x is added to the hue, in degrees. y and z, from -1 to 1, move saturation and value
     that share of the way to none or to full. Nothing is cut off, so outlines and shadows stay darker than the skin. -->
<shader>
  <vector name="_ChangeHSV" value="0"/>
  <common>
    float HueOf(vec3 color, float value, float chroma) {
        vec3 sixths = (color.gbr - color.brg) / max(chroma, 0.0001) + vec3(0.0, 2.0, 4.0);
        return value == color.r ? sixths.x : value == color.g ? sixths.y : sixths.z;
    }

    float Shift(float amount, float share) {
        return mix(amount, step(0.0, share), min(abs(share), 1.0));
    }
  </common>
  <pass>
    vec4 picture = Sample(_MainTex, uv);
    vec3 color = picture.rgb / max(picture.a, 0.0001);
    float value = max(color.r, max(color.g, color.b));
    float chroma = value - min(color.r, min(color.g, color.b));

    // The hue is counted in sixths of a turn. White and grey have none, so they gain no saturation.
    float hue = HueOf(color, value, chroma) + _ChangeHSV.x / 60.0;
    float saturation = chroma / max(value, 0.0001);
    saturation = Shift(saturation, _ChangeHSV.y * smoothstep(0.0, 0.06, saturation));
    vec3 pure = clamp(abs(mod(hue + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return vec4(mix(vec3(1.0), pure, saturation) * Shift(value, _ChangeHSV.z), 1.0) * picture.a * tint;
  </pass>
</shader>
