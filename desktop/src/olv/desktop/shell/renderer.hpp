// Draws the toolkit's frames with OpenGL: its vertex lists, clipped and
// blended, textured from the font atlas and the figures' textures.
//
// The toolkit's OpenGL 3 back end draws with a GLSL program, and the first
// GLSL program a process compiles makes a software driver build its whole
// library of built-in functions first (some 25 ms and 6 MiB before the first
// frame, for two lines of shader). The same two steps, written as assembly
// programs, compile at once; they compute what the GLSL program computes, so
// the pixels are the same. A context without assembly programs is drawn by
// the toolkit's back end.
#pragma once

#include <imgui.h>

#include <memory>

namespace shell {

// What looks up an OpenGL function by name in the current context
// (glfwGetProcAddress).
using GlLoader = void* (*)(const char* name);

class Renderer {
public:
    // The renderer of the current context; `use_glsl` asks for the toolkit's
    // back end even where the assembly programs would do. None when neither
    // can start.
    static std::unique_ptr<Renderer> create(GlLoader loader, bool use_glsl = false);
    virtual ~Renderer() = default;

    // Whether this one draws with the toolkit's GLSL back end.
    virtual bool uses_glsl() const = 0;
    // Draws a frame into the current framebuffer, over what is there.
    virtual void draw(ImDrawData& data) = 0;
};

} // namespace shell
