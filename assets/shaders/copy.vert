// The renderer puts the version line in front of this text.

// A rectangle of the window, in pixels from the lower left.
layout(location = 0) in vec2 aPoint;

uniform vec2 uPixelsToClip;

void main() { gl_Position = vec4(aPoint * uPixelsToClip - 1.0, 0.0, 1.0); }
