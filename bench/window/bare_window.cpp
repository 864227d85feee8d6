// The smallest program that opens a window the way the game does: SDL with an OpenGL ES 3 context. `make bench`
// measures the game beside it. By default it is cleared and shown once, then waits for events, which is what the game
// at its stillest may cost. With --every-frame it draws one textured quad over the whole window and shows it, 60 times
// a second, which is what a page that animates at rest may cost.
//   quillfen-bare-window WIDTH HEIGHT [--every-frame]
#include <GLES3/gl3.h>
#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr double kFrameRate = 60;

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
out vec2 vTexel;
void main() {
  vTexel = aPosition * 0.5 + 0.5;
  gl_Position = vec4(aPosition, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uPicture;
in vec2 vTexel;
out vec4 oColor;
void main() { oColor = texture(uPicture, vTexel); })";

GLuint Compile(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// A picture as large as the window, so that each pixel samples a texel of its own, and a quad to draw it with.
void PrepareQuad(int width, int height) {
  const GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
  glLinkProgram(program);
  glUseProgram(program);

  std::vector<unsigned char> texels(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char* texel = &texels[(static_cast<std::size_t>(y) * width + x) * 4];
      texel[0] = static_cast<unsigned char>(x), texel[1] = static_cast<unsigned char>(y), texel[2] = 160;
      texel[3] = 255;
    }
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

  constexpr std::array<float, 8> kCorners{-1, -1, 1, -1, -1, 1, 1, 1};
  GLuint vertexArray = 0, buffer = 0;
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  const bool everyFrame = argc == 4 && std::strcmp(argv[3], "--every-frame") == 0;
  if (argc != 3 && !everyFrame) {
    std::fprintf(stderr, "usage: quillfen-bare-window WIDTH HEIGHT [--every-frame]\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no display: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
  SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "no OpenGL ES 3: %s\n", SDL_GetError());
    return 1;
  }
  const auto clear = [window] {
    glClearColor(0.2f, 0.4f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
  };
  clear();
  std::fprintf(stderr, "first frame drawn\n");

  if (everyFrame) {
    PrepareQuad(width, height);
    SDL_GL_SetSwapInterval(1);
    const auto frame =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1 / kFrameRate));
    for (auto next = std::chrono::steady_clock::now();; next += frame) {
      for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return 0;
      }
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
      SDL_GL_SwapWindow(window);
      std::this_thread::sleep_until(next);
    }
  }
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) clear();
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
}
