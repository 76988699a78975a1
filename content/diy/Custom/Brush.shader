<!-- Draws into the layers of the studio's canvases. _MainTex is one dab, or a sticker. -->
<shader>
  <!-- The paper, the dab's centre on it, the dab's share of its width, and its share of the height divided by that. -->
  <texture name="_TargetTex"/>
  <float name="_TargetU" value="0"/>
  <float name="_TargetV" value="0"/>
  <float name="_BrushScale" value="1"/>
  <float name="_BrushAspect" value="1"/>

  <!-- 0: the dab in the brush's colour. -->
  <pass>return Sample(_MainTex, uv) * _Color;</pass>
  <!-- 1: wipes the layer. -->
  <pass target="zero">return vec4(0.0);</pass>
  <!-- 2: takes the dab's shape out of the layer. -->
  <pass source="zero">return Sample(_MainTex, uv);</pass>
  <!-- 3: the dab uncovers the paper, which lies still, stretched over the whole picture. -->
  <pass>
    vec2 onPaper = vec2(_TargetU, _TargetV) + (uv - 0.5) * _BrushScale * vec2(1.0, _BrushAspect);
    return Sample(_TargetTex, onPaper) * Sample(_MainTex, uv).a * _Color;
  </pass>
</shader>
