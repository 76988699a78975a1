<!-- Shows a picture as it was drawn. -->
<shader>
  <pass>return Sample(_MainTex, uv) * tint;</pass>
</shader>
