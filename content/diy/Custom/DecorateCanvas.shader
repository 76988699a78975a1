<!-- Lays the printing, the stickers and the template's outline over a painted dress, _MainTex, and keeps its alpha. -->
<shader>
  <texture name="_StampTex"/>
  <texture name="_DrawTrackTex"/>
  <texture name="_TopTex"/>
  <float name="_SrcBlendC" value="1"/>
  <float name="_DstBlendC" value="3"/>

  <pass source="_SrcBlendC" target="_DstBlendC">
    vec4 dress = Sample(_MainTex, uv);
    vec4 stickers = Sample(_DrawTrackTex, uv);
    vec4 cover = stickers + Sample(_StampTex, uv) * (1.0 - stickers.a);
    vec3 color = dress.rgb * (1.0 - cover.a) + cover.rgb * dress.a;
    vec4 outline = Sample(_TopTex, uv);
    return vec4(outline.a > 0.0 ? min(color, outline.rgb) : color, dress.a) * tint;
  </pass>
</shader>
