// The renderer puts the version line and the variant's switches in front of this text:
//   SAMPLES   whether the batch samples a page: each draw samples one, its run's
//   EFFECTS   stain, grey, flash, dissolve and shine
//   MASKED    soft edges and a sprite-shaped mask
// A software rasteriser pays for every branch, taken or not, so each batch gets only the code that it needs.

precision highp float;

in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vSource;  // The picture's sampler, whether it is stained, and a glyph's edge value (0 for pictures).
out vec4 oColor;

uniform sampler2D uPage;

uniform float uFontSheetAspect;  // The glyph sheet's height over its width.
// The slot among the batch's pages of the one that the draw samples: a quad of the draw that samples another has none.
uniform float uSlot;

// Half a level towards the sharper mipmap: bilinear filtering alone is clean down to half size.
const float kMipBias = -0.5;

vec4 Sample(float slot, vec2 uv) {
  vec4 texel = vec4(1.0);
#if SAMPLES
  if (slot == uSlot) texel = texture(uPage, uv, kMipBias);
#endif
  return texel;
}

#if EFFECTS
in vec2 vPlace;         // Within the whole picture: design units while it dissolves, else from 0 to 1.
flat in vec4 vEffects;  // Grey, flash, dissolve, shine.
flat in vec4 vTint;     // Not premultiplied.

const vec3 kLuminance = vec3(0.299, 0.587, 0.114);
const vec3 kEmber = vec3(1.0, 0.62, 0.12);
const vec3 kChar = vec3(0.2, 0.07, 0.02);
const float kBurnCell = 44.0;  // Design units across one blotch of the dissolve.
const float kBurnEdge = 0.14;
const float kShineWidth = 0.13;
const float kShineStrength = 0.6;

float Hash(vec2 cell) {
  vec3 mixed = fract(cell.xyx * 0.1031);
  mixed += dot(mixed, mixed.yzx + 33.33);
  return fract((mixed.x + mixed.y) * mixed.z);
}

float Noise(vec2 point) {
  vec2 cell = floor(point);
  vec2 t = smoothstep(0.0, 1.0, fract(point));
  return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}

vec4 Dissolve(vec4 color, float amount) {
  vec2 point = vPlace / kBurnCell;
  float fuel = 0.7 * Noise(point) + 0.3 * Noise(point * 2.7);
  float left = (fuel - mix(-kBurnEdge, 1.0, amount)) / kBurnEdge;
  vec3 burnt = mix(kEmber, kChar, smoothstep(0.25, 0.6, left)) * color.a;
  color.rgb = mix(burnt, color.rgb, smoothstep(0.6, 1.0, left));
  return color * smoothstep(0.0, 0.1, left);
}

vec4 ApplyEffects(vec4 color) {
  vec3 stained = vTint.rgb * min(2.0 * color.rgb, color.a) + (1.0 - vTint.rgb) * max(2.0 * color.rgb - color.a, 0.0);
  color.rgb = vSource.y > 0.0 ? stained : color.rgb * vTint.rgb;
  color.rgb = mix(color.rgb, vec3(dot(color.rgb, kLuminance)), vEffects.x);
  float across = dot(vPlace, vec2(0.8, 0.2)) - mix(-kShineWidth, 1.0 + kShineWidth, vEffects.w);
  float shine = vEffects.w > 0.0 ? kShineStrength * (1.0 - smoothstep(0.4, 1.0, abs(across) / kShineWidth)) : 0.0;
  color.rgb = mix(color.rgb, vec3(color.a), max(vEffects.y, shine));
  return vEffects.z > 0.0 ? Dissolve(color, vEffects.z) : color;
}
#endif

#if MASKED
in vec2 vPoint;

uniform vec4 uSoftRect;  // Low corner, high corner.
uniform vec2 uSoftness;  // Zero for a hard edge.

float SoftCoverage() {
  vec2 inside = min(vPoint - uSoftRect.xy, uSoftRect.zw - vPoint);
  vec2 fade = clamp(inside / max(uSoftness, 1e-3), step(uSoftness, vec2(0.0)), vec2(1.0));
  return fade.x * fade.y;
}

#if MASKED > 1
uniform sampler2D uMask;
uniform mat3x2 uCanvasToMask;  // To 0..1 across the mask.
uniform vec4 uMaskStops[2];    // Per axis: where the nine-slice's lines lie across the mask...
uniform vec4 uMaskUvs[2];      // ...and on its page.
uniform float uMaskCutOut;

float Unslice(float at, vec4 stops, vec4 uvs) {
  vec3 passed = clamp((at - stops.xyz) / max(stops.yzw - stops.xyz, 1e-6), 0.0, 1.0);
  return uvs.x + dot(passed, uvs.yzw - uvs.xyz);
}

float ShapeCoverage() {
  vec2 at = uCanvasToMask * vec3(vPoint, 1.0);
  vec2 uv = vec2(Unslice(at.x, uMaskStops[0], uMaskUvs[0]), Unslice(at.y, uMaskStops[1], uMaskUvs[1]));
  float shape = at == clamp(at, 0.0, 1.0) ? textureLod(uMask, uv, 0.0).a : 0.0;
  return abs(uMaskCutOut - shape);
}
#endif
#endif

void main() {
  vec4 color = Sample(vSource.x, vUv);
#if SAMPLES
  // A glyph's texel is a distance: the edge is drawn one pixel wide at whatever size it is seen.
  float perPixel = length(dFdx(vUv) * vec2(1.0, uFontSheetAspect)) * GLYPH_FIELD_SLOPE;
  if (vSource.z > 0.0) color = vec4(clamp((color.r - vSource.z) / perPixel + 0.5, 0.0, min(1.0, color.r * 16.0)));
#endif
#if EFFECTS
  color = ApplyEffects(color) * vec4(vTint.aaa, vColor.a);
#else
  color *= vColor;
#endif
#if MASKED
  color *= SoftCoverage();
#endif
#if MASKED > 1
  color *= ShapeCoverage();
#endif
  oColor = color;
}
