/*
 * Gives the renderer its OpenGL calls as function pointers in wt::gl, all generated from one list.
 * Each row holds the pointer type, the short name used in code and the symbol looked up at run
 * time. The list is expanded here for declarations and twice in Gl.cpp, for the definitions and
 * for the table that Load walks, so a new function needs just one new row. Load has to succeed
 * with a context current before the first call. There is one set of pointers for the whole
 * process, and loading again overwrites it.
 */
#pragma once

#include <GL/glcorearb.h>

namespace wt::gl {

// The OpenGL 3.3 core entry points the renderer uses, loaded from the current
// context's own library (GLX through SDL, or EGL) rather than linked, so one
// build serves the window and the offscreen context alike.
#define WT_GL_FUNCTIONS(X)                                                                                             \
    X(PFNGLGETSTRINGPROC, GetString, glGetString)                                                                      \
    X(PFNGLGETERRORPROC, GetError, glGetError)                                                                         \
    X(PFNGLGETINTEGERVPROC, GetIntegerv, glGetIntegerv)                                                                \
    X(PFNGLENABLEPROC, Enable, glEnable)                                                                               \
    X(PFNGLDISABLEPROC, Disable, glDisable)                                                                            \
    X(PFNGLVIEWPORTPROC, Viewport, glViewport)                                                                         \
    X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                                                                   \
    X(PFNGLCLEARPROC, Clear, glClear)                                                                                  \
    X(PFNGLBLENDFUNCPROC, BlendFunc, glBlendFunc)                                                                      \
    X(PFNGLDEPTHFUNCPROC, DepthFunc, glDepthFunc)                                                                      \
    X(PFNGLDEPTHMASKPROC, DepthMask, glDepthMask)                                                                      \
    X(PFNGLCULLFACEPROC, CullFace, glCullFace)                                                                         \
    X(PFNGLFRONTFACEPROC, FrontFace, glFrontFace)                                                                      \
    X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)                                                                \
    X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)                                                                   \
    X(PFNGLREADBUFFERPROC, ReadBuffer, glReadBuffer)                                                                   \
    X(PFNGLFINISHPROC, Finish, glFinish)                                                                               \
    X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)                                                                \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)                                                       \
    X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)                                                                \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                                                                   \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)                                                          \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)                                                          \
    X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                                                                   \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)                                                          \
    X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                                                                   \
    X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                                                                   \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData, glBufferSubData)                                                          \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, glGenVertexArrays)                                                    \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, glDeleteVertexArrays)                                           \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, glBindVertexArray)                                                    \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray)                            \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer)                                        \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor, glVertexAttribDivisor)                                        \
    X(PFNGLVERTEXATTRIB4FPROC, VertexAttrib4f, glVertexAttrib4f)                                                       \
    X(PFNGLDRAWARRAYSPROC, DrawArrays, glDrawArrays)                                                                   \
    X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)                                                             \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced, glDrawElementsInstanced)                                  \
    X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)                                                             \
    X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)                                                             \
    X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)                                                          \
    X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)                                                                \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog)                                                 \
    X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)                                                             \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)                                                          \
    X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)                                                             \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation, glBindAttribLocation)                                           \
    X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)                                                                \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)                                                             \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog)                                              \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)                                                          \
    X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                                                                   \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation)                                           \
    X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)                                                                      \
    X(PFNGLUNIFORM1FPROC, Uniform1f, glUniform1f)                                                                      \
    X(PFNGLUNIFORM3FPROC, Uniform3f, glUniform3f)                                                                      \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, glUniformMatrix4fv)                                                 \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers, glGenFramebuffers)                                                    \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers, glDeleteFramebuffers)                                           \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer, glBindFramebuffer)                                                    \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D, glFramebufferTexture2D)                                     \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer, glFramebufferRenderbuffer)                            \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus, glCheckFramebufferStatus)                               \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers, glGenRenderbuffers)                                                 \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers, glDeleteRenderbuffers)                                        \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer, glBindRenderbuffer)                                                 \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage, glRenderbufferStorage)                                        \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer, glBlitFramebuffer)

// Turns a row into a declaration: X(PFNGLCLEARPROC, Clear, glClear) becomes extern PFNGLCLEARPROC
// Clear; and the symbol goes unused. Without extern, every source file that includes this header
// would define the pointers itself and linking would fail on duplicates.
#define WT_GL_DECLARE(type, name, symbol) extern type name;
// Expanded inside the namespace, which is why callers write gl::Clear and do not clash with a
// library's own glClear. The helper macro is dropped right after, but WT_GL_FUNCTIONS has to stay
// defined because Gl.cpp expands it again. In that list every row but the last ends in a
// backslash, so a row added at the end needs one put on the row before it. A row also makes its
// function mandatory: Load fails on a context that does not offer it.
WT_GL_FUNCTIONS(WT_GL_DECLARE)
#undef WT_GL_DECLARE

using ProcLoader = void* (*)(const char* name);

// Fills every entry point from the loader; false, naming the first missing one in
// the log, when the context lacks any of them.
bool Load(ProcLoader loader);

} // namespace wt::gl
