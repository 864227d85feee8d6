// The renderer puts the version line in front of this text.

// A part of a quad that hides what lies below it: the canvas point and the depth that it hides from.
layout(location = 0) in vec3 aPoint;

uniform vec2 uCanvasToClip;

void main() { gl_Position = vec4(aPoint.xy * uCanvasToClip, aPoint.z, 1.0); }
