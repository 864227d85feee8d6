// The renderer puts the version line in front of this text. Copies each pixel from the same place of a picture.

precision mediump float;

uniform mediump sampler2D uPicture;

out vec4 oColor;

void main() { oColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0); }
