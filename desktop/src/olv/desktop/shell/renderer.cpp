/*
 * Draws the toolkit's frames through OpenGL in one of two ways: with the toolkit's own GLSL back
 * end, or with a pair of ARB assembly programs. Renderer::create picks one, and falls back to GLSL
 * when the assembly renderer cannot be made. Each renderer notes the toolkit's back end identity
 * when it is created and puts it back when destroyed. The assembly renderer saves the OpenGL state
 * at the start of a frame, sets up its own, draws the lists and then restores what it saved.
 * Creation, drawing and destruction need a current OpenGL context and a toolkit context.
 */
#include "olv/desktop/shell/renderer.hpp"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <imgui_impl_opengl3.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace shell {

namespace {

// Which renderer the toolkit was told draws its frames, given back when a
// renderer goes (a second one may draw a frame for comparison).
struct BackendIdentity {
    // The initializers read the toolkit at construction, so an object must be made before the new
    // renderer writes its name and flag.
    const char* name = ImGui::GetIO().BackendRendererName;
    ImGuiBackendFlags flags = ImGui::GetIO().BackendFlags & ImGuiBackendFlags_RendererHasVtxOffset;

    void restore() const {
        ImGuiIO& io = ImGui::GetIO();
        io.BackendRendererName = name;
        // Just the vertex offset bit is put back; flags set by others in the meantime, such as a
        // platform back end's, are kept.
        io.BackendFlags = (io.BackendFlags & ~ImGuiBackendFlags_RendererHasVtxOffset) | flags;
    }
};

// The toolkit's own OpenGL 3 back end.
class GlslRenderer final : public Renderer {
public:
    static std::unique_ptr<Renderer> create() {
        // Taken before the back end's init, which overwrites the name and the flag.
        const BackendIdentity before;
        if (!ImGui_ImplOpenGL3_Init("#version 130")) return nullptr;
        // Its objects are made while the atlas shows it a single white
        // texel, and that texture is dropped: the window uploads the atlas
        // itself (see create_font_texture).
        ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        // Static so that the atlas points at memory that outlives this call while it is swapped
        // in.
        static unsigned int white = 0xffffffffu;
        unsigned int* rgba = atlas.TexPixelsRGBA32;
        const int width = atlas.TexWidth, height = atlas.TexHeight;
        const ImTextureID id = atlas.TexID;
        atlas.TexPixelsRGBA32 = &white;
        atlas.TexWidth = atlas.TexHeight = 1;
        ImGui_ImplOpenGL3_CreateDeviceObjects();
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        atlas.TexPixelsRGBA32 = rgba;
        atlas.TexWidth = width;
        atlas.TexHeight = height;
        // Dropping the temporary texture clears the atlas's texture id, so the earlier id is set
        // again last, after the pixels and the size.
        atlas.SetTexID(id);
        return std::unique_ptr<Renderer>(new GlslRenderer(before));
    }
    ~GlslRenderer() override {
        // Shutdown clears the renderer name and flag itself, so the restore has to come after it.
        ImGui_ImplOpenGL3_Shutdown();
        before_.restore();
    }
    bool uses_glsl() const override { return true; }
    void draw(ImDrawData& data) override { ImGui_ImplOpenGL3_RenderDrawData(&data); }

private:
    explicit GlslRenderer(const BackendIdentity& before) : before_(before) {}

    BackendIdentity before_;
};

// The back end's GLSL program, step for step: the position through the
// orthographic projection (its rows in env parameters 0-3), the colour and
// texture coordinate passed on; the colour times the texel.
constexpr const char* vertex_program = "!!ARBvp1.0\n"
                                       "PARAM projection[4] = { program.env[0..3] };\n"
                                       "ATTRIB position = vertex.attrib[0];\n"
                                       "DP4 result.position.x, projection[0], position;\n"
                                       "DP4 result.position.y, projection[1], position;\n"
                                       "DP4 result.position.z, projection[2], position;\n"
                                       "DP4 result.position.w, projection[3], position;\n"
                                       "MOV result.texcoord[0], vertex.attrib[1];\n"
                                       "MOV result.color, vertex.attrib[2];\n"
                                       "END\n";
// The texel is read from unit 0, the unit set_up makes active before draw binds the textures. A
// white texel leaves the vertex colour as it is: 0.4 times 1 is 0.4.
constexpr const char* fragment_program = "!!ARBfp1.0\n"
                                         "TEMP texel;\n"
                                         "TEX texel, fragment.texcoord[0], texture[0], 2D;\n"
                                         "MUL result.color, fragment.color, texel;\n"
                                         "END\n";

// The extension's entry points, fetched at run time. They are usable only after load has returned
// true; until then they may be null.
struct ProgramCalls {
    PFNGLGENPROGRAMSARBPROC gen = nullptr;
    PFNGLDELETEPROGRAMSARBPROC remove = nullptr;
    PFNGLBINDPROGRAMARBPROC bind = nullptr;
    PFNGLPROGRAMSTRINGARBPROC string = nullptr;
    PFNGLPROGRAMENVPARAMETER4FVARBPROC env = nullptr;

    bool load(GlLoader loader) {
        gen = reinterpret_cast<PFNGLGENPROGRAMSARBPROC>(loader("glGenProgramsARB"));
        remove = reinterpret_cast<PFNGLDELETEPROGRAMSARBPROC>(loader("glDeleteProgramsARB"));
        bind = reinterpret_cast<PFNGLBINDPROGRAMARBPROC>(loader("glBindProgramARB"));
        string = reinterpret_cast<PFNGLPROGRAMSTRINGARBPROC>(loader("glProgramStringARB"));
        env = reinterpret_cast<PFNGLPROGRAMENVPARAMETER4FVARBPROC>(loader("glProgramEnvParameter4fvARB"));
        return gen && remove && bind && string && env;
    }
};

// Whether the context names `name` among its extensions (the assembly
// programs belong to compatibility contexts, which list them all in one
// string).
bool has_extension(const char* name) {
    // Null here means there is no single list to search, as in a core context, and counts as not
    // having the extension.
    const auto* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!list) return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + length, name))
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
    return false;
}

// The context's OpenGL version as major * 10 + minor.
int gl_version() {
    // Both start at 0, so a context that does not know these queries reads as version 0 and fails
    // the check for 32, which stands for 3.2.
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major * 10 + minor;
}

// The same drawing with assembly programs, in the order and with the state
// the back end uses, so that blending, clipping and sampling agree.
class AssemblyRenderer final : public Renderer {
public:
    static std::unique_ptr<Renderer> create(GlLoader loader) {
        // Base vertices (for lists of more than 65536 vertices) are OpenGL
        // 3.2's, as in the back end.
        if (gl_version() < 32 || !has_extension("GL_ARB_vertex_program") || !has_extension("GL_ARB_fragment_program"))
            return nullptr;
        ProgramCalls calls;
        if (!calls.load(loader)) return nullptr;
        // From here on the object owns what is made: a failed compile returns null, and the
        // destructor deletes the programs made so far and restores the identity. Names still 0 are
        // ignored by the deletes.
        std::unique_ptr<AssemblyRenderer> renderer(new AssemblyRenderer(calls));
        if (!renderer->compile(GL_VERTEX_PROGRAM_ARB, renderer->programs_[0], vertex_program) ||
            !renderer->compile(GL_FRAGMENT_PROGRAM_ARB, renderer->programs_[1], fragment_program))
            return nullptr;
        glGenBuffers(2, renderer->buffers_);
        // The toolkit is told of this renderer only after both programs have loaded. The flag lets
        // it emit commands with a vertex offset, which draw honours through the base vertex.
        ImGuiIO& io = ImGui::GetIO();
        io.BackendRendererName = "olvane_opengl_assembly";
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        return renderer;
    }
    ~AssemblyRenderer() override {
        glDeleteBuffers(2, buffers_);
        calls_.remove(2, programs_);
        before_.restore();
    }
    bool uses_glsl() const override { return false; }

    void draw(ImDrawData& data) override {
        // Framebuffer pixels, not display units: a display 800 wide at scale 1.5 gives 1200. A
        // minimised window gives 0 and returns before any OpenGL state is touched.
        const int fb_width = static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x);
        const int fb_height = static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y);
        if (fb_width <= 0 || fb_height <= 0) return;
        // Must be taken before set_up, which overwrites these values.
        const SavedState saved;
        set_up(data, fb_width, fb_height);
        const ImVec2 clip_off = data.DisplayPos;
        const ImVec2 clip_scale = data.FramebufferScale;
        // The index width is chosen when the toolkit is compiled, so the OpenGL type has to follow
        // the size of ImDrawIdx.
        constexpr GLenum index_type = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
        for (int n = 0; n < data.CmdListsCount; ++n) {
            const ImDrawList& list = *data.CmdLists[n];
            const auto vertex_bytes = static_cast<GLsizeiptr>(list.VtxBuffer.Size * sizeof(ImDrawVert));
            const auto index_bytes = static_cast<GLsizeiptr>(list.IdxBuffer.Size * sizeof(ImDrawIdx));
            // Storage grows but does not shrink, and is kept from frame to frame. With sizes of
            // 100, 80 and 300 bytes it is allocated for the first and the third.
            if (vertex_capacity_ < vertex_bytes) {
                vertex_capacity_ = vertex_bytes;
                glBufferData(GL_ARRAY_BUFFER, vertex_capacity_, nullptr, GL_STREAM_DRAW);
            }
            if (index_capacity_ < index_bytes) {
                index_capacity_ = index_bytes;
                glBufferData(GL_ELEMENT_ARRAY_BUFFER, index_capacity_, nullptr, GL_STREAM_DRAW);
            }
            // Each list overwrites the buffers from offset 0. This works because OpenGL carries
            // out commands in order, so the previous list's draws still see their own data.
            glBufferSubData(GL_ARRAY_BUFFER, 0, vertex_bytes, list.VtxBuffer.Data);
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, index_bytes, list.IdxBuffer.Data);
            for (const ImDrawCmd& command : list.CmdBuffer) {
                if (command.UserCallback) {
                    // The reset value is a marker and not a function to call, so it is compared
                    // first and answered by setting the state up again.
                    if (command.UserCallback == ImDrawCallback_ResetRenderState) set_up(data, fb_width, fb_height);
                    else command.UserCallback(&list, &command);
                    continue;
                }
                // Clip rectangles come in display coordinates; taking off the display's origin and
                // scaling gives framebuffer pixels.
                const ImVec2 clip_min((command.ClipRect.x - clip_off.x) * clip_scale.x,
                                      (command.ClipRect.y - clip_off.y) * clip_scale.y);
                const ImVec2 clip_max((command.ClipRect.z - clip_off.x) * clip_scale.x,
                                      (command.ClipRect.w - clip_off.y) * clip_scale.y);
                // Skips empty rectangles, and inverted ones as well, since glScissor rejects a
                // negative width or height.
                if (clip_max.x <= clip_min.x || clip_max.y <= clip_min.y) continue;
                // OpenGL counts rows from the bottom, the toolkit from the top. In a framebuffer
                // 600 high, a rectangle from (10, 20) to (110, 70) becomes x 10, y 530, width 100,
                // height 50.
                glScissor(static_cast<int>(clip_min.x), static_cast<int>(fb_height - clip_max.y),
                          static_cast<int>(clip_max.x - clip_min.x), static_cast<int>(clip_max.y - clip_min.y));
                glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::intptr_t>(command.GetTexID())));
                // The index offset is passed in bytes, so 30 indices of 2 bytes give 60. The
                // vertex offset is added to each index: with offset 65000, index 1000 reaches
                // vertex 66000, which 2 bytes alone could not express.
                glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), index_type,
                                         reinterpret_cast<void*>(command.IdxOffset * sizeof(ImDrawIdx)),
                                         static_cast<GLint>(command.VtxOffset));
            }
        }
        // The program modes and the attribute arrays are not part of SavedState, so they are
        // switched off by hand. Left on, the assembly programs would also apply to later drawing
        // that uses no GLSL program.
        glDisable(GL_VERTEX_PROGRAM_ARB);
        glDisable(GL_FRAGMENT_PROGRAM_ARB);
        for (GLuint attribute = 0; attribute < 3; ++attribute) glDisableVertexAttribArray(attribute);
        saved.restore();
    }

private:
    // What drawing a frame changes, given back after it as the back end does
    // (a clear after a frame must not be clipped to its last rectangle).
    struct SavedState {
        GLint texture = 0, array_buffer = 0, element_buffer = 0, program = 0;
        // The viewport and scissor queries write four values each, and the polygon mode query can
        // write two, which is why these are arrays.
        GLint viewport[4] = {}, scissor_box[4] = {}, polygon_mode[2] = {};
        GLint blend_rgb_src = 0, blend_rgb_dst = 0, blend_alpha_src = 0, blend_alpha_dst = 0;
        GLint blend_rgb_equation = 0, blend_alpha_equation = 0;
        GLboolean blend = 0, cull_face = 0, depth_test = 0, stencil_test = 0, scissor_test = 0, primitive_restart = 0;

        // Reading happens at construction, but giving back takes an explicit restore call. A new
        // early return in draw after this object is made would leave the frame's state behind.
        SavedState() {
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
            glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &array_buffer);
            glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &element_buffer);
            glGetIntegerv(GL_CURRENT_PROGRAM, &program);
            glGetIntegerv(GL_VIEWPORT, viewport);
            glGetIntegerv(GL_SCISSOR_BOX, scissor_box);
            glGetIntegerv(GL_POLYGON_MODE, polygon_mode);
            glGetIntegerv(GL_BLEND_SRC_RGB, &blend_rgb_src);
            glGetIntegerv(GL_BLEND_DST_RGB, &blend_rgb_dst);
            glGetIntegerv(GL_BLEND_SRC_ALPHA, &blend_alpha_src);
            glGetIntegerv(GL_BLEND_DST_ALPHA, &blend_alpha_dst);
            glGetIntegerv(GL_BLEND_EQUATION_RGB, &blend_rgb_equation);
            glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &blend_alpha_equation);
            blend = glIsEnabled(GL_BLEND);
            cull_face = glIsEnabled(GL_CULL_FACE);
            depth_test = glIsEnabled(GL_DEPTH_TEST);
            stencil_test = glIsEnabled(GL_STENCIL_TEST);
            scissor_test = glIsEnabled(GL_SCISSOR_TEST);
            primitive_restart = glIsEnabled(GL_PRIMITIVE_RESTART);
        }

        void restore() const {
            const auto enable = [](GLenum capability, GLboolean on) {
                on ? glEnable(capability) : glDisable(capability);
            };
            // set_up selects program 0, so a GLSL program the caller had in use is selected again
            // here.
            glUseProgram(static_cast<GLuint>(program));
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
            glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(array_buffer));
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(element_buffer));
            glBlendEquationSeparate(static_cast<GLenum>(blend_rgb_equation), static_cast<GLenum>(blend_alpha_equation));
            glBlendFuncSeparate(static_cast<GLenum>(blend_rgb_src), static_cast<GLenum>(blend_rgb_dst),
                                static_cast<GLenum>(blend_alpha_src), static_cast<GLenum>(blend_alpha_dst));
            enable(GL_BLEND, blend);
            enable(GL_CULL_FACE, cull_face);
            enable(GL_DEPTH_TEST, depth_test);
            enable(GL_STENCIL_TEST, stencil_test);
            enable(GL_SCISSOR_TEST, scissor_test);
            enable(GL_PRIMITIVE_RESTART, primitive_restart);
            glPolygonMode(GL_FRONT_AND_BACK, static_cast<GLenum>(polygon_mode[0]));
            glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
            glScissor(scissor_box[0], scissor_box[1], scissor_box[2], scissor_box[3]);
        }
    };

    explicit AssemblyRenderer(const ProgramCalls& calls) : calls_(calls) {}

    // The name is written to the renderer's member before the text is loaded, so the destructor
    // frees it even when loading fails.
    bool compile(GLenum target, GLuint& program, const char* text) {
        calls_.gen(1, &program);
        calls_.bind(target, program);
        calls_.string(target, GL_PROGRAM_FORMAT_ASCII_ARB, static_cast<GLsizei>(std::strlen(text)), text);
        // OpenGL reports -1 when the last program text loaded without error, and otherwise the
        // position of the error in it.
        GLint error_at = -1;
        glGetIntegerv(GL_PROGRAM_ERROR_POSITION_ARB, &error_at);
        return error_at == -1;
    }

    // Puts the whole drawing state in place, at the start of a frame and again when a command asks
    // for a reset. It must not rely on what an earlier call left, as a user callback may have
    // changed it.
    void set_up(const ImDrawData& data, int fb_width, int fb_height) {
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        // Alpha has its own factors so that an opaque target stays opaque: drawing alpha 0.5 over
        // 1 gives 0.5 + 1 * 0.5 = 1. With the colour factors it would drop to 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_STENCIL_TEST);
        // Must be on for the rectangle draw sets before each command to clip anything.
        glEnable(GL_SCISSOR_TEST);
        glDisable(GL_PRIMITIVE_RESTART);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glViewport(0, 0, fb_width, fb_height);
        // The projection maps the display rectangle to -1..1 with y turned over. For a display at
        // (0, 0) of 800 by 600, x = 0 gives -1 and x = 800 gives 2 - 1 = 1, while y = 0 gives 1
        // and y = 600 gives -2 + 1 = -1.
        const float L = data.DisplayPos.x;
        const float R = data.DisplayPos.x + data.DisplaySize.x;
        const float T = data.DisplayPos.y;
        const float B = data.DisplayPos.y + data.DisplaySize.y;
        // The back end's matrix, row by row.
        const float rows[4][4] = {
            {2.0f / (R - L), 0.0f, 0.0f, (R + L) / (L - R)},
            {0.0f, 2.0f / (T - B), 0.0f, (T + B) / (B - T)},
            {0.0f, 0.0f, -1.0f, 0.0f},
            {0.0f, 0.0f, 0.0f, 1.0f},
        };
        glActiveTexture(GL_TEXTURE0);
        // A GLSL program in use takes precedence over assembly programs, so it has to be put aside
        // for these to run.
        glUseProgram(0);
        glEnable(GL_VERTEX_PROGRAM_ARB);
        glEnable(GL_FRAGMENT_PROGRAM_ARB);
        calls_.bind(GL_VERTEX_PROGRAM_ARB, programs_[0]);
        calls_.bind(GL_FRAGMENT_PROGRAM_ARB, programs_[1]);
        // Env parameters belong to the program target and not to one program, so they are loaded
        // on each set-up in case other code has written there. Row n goes to env[n], as the vertex
        // program reads them.
        for (GLuint row = 0; row < 4; ++row) calls_.env(GL_VERTEX_PROGRAM_ARB, row, rows[row]);
        // draw's buffer uploads go to whatever is bound here: buffer 0 holds the vertices and
        // buffer 1 the indices.
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
        // Two floats are given for a four-part attribute; OpenGL fills in z = 0 and w = 1. That w
        // is what lets the last column of the projection shift the position.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                              reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                              reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
        // Normalised, so that bytes 0 to 255 reach the program as 0 to 1; a byte of 51 arrives as
        // 0.2.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                              reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    }

    // Filled in by its own initializers when the renderer is constructed, which is before create
    // changes the toolkit's name and flag.
    BackendIdentity before_;
    ProgramCalls calls_;
    GLuint programs_[2] = {0, 0};
    GLuint buffers_[2] = {0, 0};
    // Bytes allocated so far in the vertex buffer, and below in the index buffer. Zero makes the
    // first list that has data allocate storage.
    GLsizeiptr vertex_capacity_ = 0;
    GLsizeiptr index_capacity_ = 0;
};

} // namespace

// With use_glsl set, the assembly renderer is not tried and the loader goes unused. The result is
// null when the GLSL back end cannot start either, so callers have to check it.
std::unique_ptr<Renderer> Renderer::create(GlLoader loader, bool use_glsl) {
    if (!use_glsl)
        if (std::unique_ptr<Renderer> renderer = AssemblyRenderer::create(loader)) return renderer;
    return GlslRenderer::create();
}

} // namespace shell
