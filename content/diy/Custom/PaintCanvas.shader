<!-- Shows the paint layer on a dress template, _MainTex. The template's alpha keeps the paint inside the dress. -->
<shader>
  <texture name="_DrawTrackTex"/>
  <!-- The template shows through the paint as shade, but no darker than this. Dark paint needs far deeper shade, or the
       lines would be lost in it. -->
  <float name="_DeepestFold" value=".72"/>
  <float name="_DeepestFoldInDark" value=".4"/>
  <float name="_SrcBlendC" value="1"/>
  <float name="_DstBlendC" value="3"/>
  <keyword name="TOPFRAME_ON"/>

  <pass source="_SrcBlendC" target="_DstBlendC">
    vec4 dress = Sample(_MainTex, uv);
    vec4 paint = Sample(_DrawTrackTex, uv);
    float lightness = dot(paint.rgb, vec3(0.3, 0.6, 0.1)) + 1.0 - paint.a;
    float fold = mix(_DeepestFoldInDark, _DeepestFold, smoothstep(0.35, 0.65, lightness));
    vec3 color = dress.rgb * (1.0 - paint.a) + paint.rgb * max(dress.rgb, fold * dress.a);
    #ifdef TOPFRAME_ON
    // Taking the darker of the two brings the outline back, and leaves bare cloth as it is.
    color = min(color, dress.rgb);
    #endif
    return vec4(color, dress.a) * tint;
  </pass>
</shader>
