// The renderer puts the version line in front of this text. Only the depth is written.

precision mediump float;

out vec4 oColor;

void main() { oColor = vec4(0.0); }
