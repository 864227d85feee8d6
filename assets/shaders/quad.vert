// The renderer puts the version line and the variant's switches in front of this text.

layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aPlace;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aSource;
layout(location = 5) in vec4 aEffects;

uniform vec2 uCanvasToClip;
uniform vec2 uPageSize;  // In texels: a vertex gives its place on the page in texels.

out vec2 vUv;
flat out vec4 vColor;
flat out vec3 vSource;
#if EFFECTS
out vec2 vPlace;
flat out vec4 vEffects;
flat out vec4 vTint;
#endif
#if MASKED
out vec2 vPoint;
#endif

void main() {
  gl_Position = vec4(aPosition * uCanvasToClip, 0.0, 1.0);
#if SAMPLES
  vUv = aUv / uPageSize;
#else
  vUv = vec2(0.0);
#endif
  // Colours are premultiplied, so light that is added is simply colour without coverage.
  vColor = vec4(aColor.rgb * aColor.a, aColor.a * (1.0 - aSource.w / 255.0));
  vSource = vec3(aSource.xy, aSource.z / 255.0);
#if EFFECTS
  vPlace = aPlace;
  vEffects = aEffects;
  vTint = aColor;
#endif
#if MASKED
  vPoint = aPosition;
#endif
}
