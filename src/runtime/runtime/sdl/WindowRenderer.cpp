#include "runtime/sdl/WindowRenderer.h"

#include <cstring>
#include <string>

#include "runtime/Log.h"

namespace rt::sdl {
namespace {
constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER

// The name of the GL behind an SDL renderer, or empty when it is not a GL one.
std::string glRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0 ||
      !SDL_GL_GetCurrentContext())
    return {};
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

SDL_Renderer* accelerated(SDL_Window* window, bool vsync) {
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
}

// SDL's software renderer says it waits for the refresh when asked to, but does not.
bool waitsForRefresh(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
         !(info.flags & SDL_RENDERER_SOFTWARE);
}

// SDL's software renderer with the window's own surface shown as it is: through a GL
// texture it would cost what the GL draws cost.
SDL_Renderer* software(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}
}  // namespace

bool WindowRenderer::rasterizesOnProcessor(std::string_view glRenderer) {
  for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (glRenderer.find(name) != std::string_view::npos) return true;
  return false;
}

WindowRenderer::Opened WindowRenderer::open(SDL_Window* window, bool vsync) {
  SDL_Renderer* renderer = accelerated(window, vsync);
  if (const std::string gl = renderer ? glRendererName(renderer) : ""; rasterizesOnProcessor(gl)) {
    SDL_DestroyRenderer(renderer);
    renderer = software(window);
    if (renderer)
      Log::write("Window: the display's GL draws on the processor (" + gl + "): drawing with SDL's own");
    else
      renderer = accelerated(window, vsync);  // the window has no surface of its own to show
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return {renderer, waitsForRefresh(renderer)};
}

}  // namespace rt::sdl
