/*
 * Declares a table of function pointers for GL ES 3.0 and the list it is built from. The list
 * macro is the single source: each row gives a type part and a name part, and expanding it with a
 * two-argument macro turns every row into code, so a new function needs one new row. A Functions
 * object starts out full of nulls, is filled by Load while a context is current, and is then
 * passed by const reference to the code that draws. Texture caches and programs keep a reference
 * or pointer to it rather than a copy, so it must outlive them and stay at one address.
 */
#pragma once

// The GL ES 3.0 functions, loaded once through SDL after a context is made current. Only the files of the
// renderer and the window include this header; the rest of the program never sees a GL type.
#ifndef GL_GLES_PROTOTYPES
#define GL_GLES_PROTOTYPES 0 // no prototypes: every call goes through the table below
#endif
#include <GLES3/gl3.h>
#include <string>
#include <vector>

namespace engine::gl {

// Every entry point of GL ES 3.0 (all of ES 2.0 and the 3.0 additions), as X(TYPE, Name): the pointer's
// type is PFNGL<TYPE>PROC and the function's name gl<Name>.
// clang-format off
#define TOLVANE_GL_ES3_FUNCTIONS(X) \
    X(ACTIVETEXTURE, ActiveTexture) \
    X(ATTACHSHADER, AttachShader) \
    X(BINDATTRIBLOCATION, BindAttribLocation) \
    X(BINDBUFFER, BindBuffer) \
    X(BINDFRAMEBUFFER, BindFramebuffer) \
    X(BINDRENDERBUFFER, BindRenderbuffer) \
    X(BINDTEXTURE, BindTexture) \
    X(BLENDCOLOR, BlendColor) \
    X(BLENDEQUATION, BlendEquation) \
    X(BLENDEQUATIONSEPARATE, BlendEquationSeparate) \
    X(BLENDFUNC, BlendFunc) \
    X(BLENDFUNCSEPARATE, BlendFuncSeparate) \
    X(BUFFERDATA, BufferData) \
    X(BUFFERSUBDATA, BufferSubData) \
    X(CHECKFRAMEBUFFERSTATUS, CheckFramebufferStatus) \
    X(CLEAR, Clear) \
    X(CLEARCOLOR, ClearColor) \
    X(CLEARDEPTHF, ClearDepthf) \
    X(CLEARSTENCIL, ClearStencil) \
    X(COLORMASK, ColorMask) \
    X(COMPILESHADER, CompileShader) \
    X(COMPRESSEDTEXIMAGE2D, CompressedTexImage2D) \
    X(COMPRESSEDTEXSUBIMAGE2D, CompressedTexSubImage2D) \
    X(COPYTEXIMAGE2D, CopyTexImage2D) \
    X(COPYTEXSUBIMAGE2D, CopyTexSubImage2D) \
    X(CREATEPROGRAM, CreateProgram) \
    X(CREATESHADER, CreateShader) \
    X(CULLFACE, CullFace) \
    X(DELETEBUFFERS, DeleteBuffers) \
    X(DELETEFRAMEBUFFERS, DeleteFramebuffers) \
    X(DELETEPROGRAM, DeleteProgram) \
    X(DELETERENDERBUFFERS, DeleteRenderbuffers) \
    X(DELETESHADER, DeleteShader) \
    X(DELETETEXTURES, DeleteTextures) \
    X(DEPTHFUNC, DepthFunc) \
    X(DEPTHMASK, DepthMask) \
    X(DEPTHRANGEF, DepthRangef) \
    X(DETACHSHADER, DetachShader) \
    X(DISABLE, Disable) \
    X(DISABLEVERTEXATTRIBARRAY, DisableVertexAttribArray) \
    X(DRAWARRAYS, DrawArrays) \
    X(DRAWELEMENTS, DrawElements) \
    X(ENABLE, Enable) \
    X(ENABLEVERTEXATTRIBARRAY, EnableVertexAttribArray) \
    X(FINISH, Finish) \
    X(FLUSH, Flush) \
    X(FRAMEBUFFERRENDERBUFFER, FramebufferRenderbuffer) \
    X(FRAMEBUFFERTEXTURE2D, FramebufferTexture2D) \
    X(FRONTFACE, FrontFace) \
    X(GENBUFFERS, GenBuffers) \
    X(GENERATEMIPMAP, GenerateMipmap) \
    X(GENFRAMEBUFFERS, GenFramebuffers) \
    X(GENRENDERBUFFERS, GenRenderbuffers) \
    X(GENTEXTURES, GenTextures) \
    X(GETACTIVEATTRIB, GetActiveAttrib) \
    X(GETACTIVEUNIFORM, GetActiveUniform) \
    X(GETATTACHEDSHADERS, GetAttachedShaders) \
    X(GETATTRIBLOCATION, GetAttribLocation) \
    X(GETBOOLEANV, GetBooleanv) \
    X(GETBUFFERPARAMETERIV, GetBufferParameteriv) \
    X(GETERROR, GetError) \
    X(GETFLOATV, GetFloatv) \
    X(GETFRAMEBUFFERATTACHMENTPARAMETERIV, GetFramebufferAttachmentParameteriv) \
    X(GETINTEGERV, GetIntegerv) \
    X(GETPROGRAMIV, GetProgramiv) \
    X(GETPROGRAMINFOLOG, GetProgramInfoLog) \
    X(GETRENDERBUFFERPARAMETERIV, GetRenderbufferParameteriv) \
    X(GETSHADERIV, GetShaderiv) \
    X(GETSHADERINFOLOG, GetShaderInfoLog) \
    X(GETSHADERPRECISIONFORMAT, GetShaderPrecisionFormat) \
    X(GETSHADERSOURCE, GetShaderSource) \
    X(GETSTRING, GetString) \
    X(GETTEXPARAMETERFV, GetTexParameterfv) \
    X(GETTEXPARAMETERIV, GetTexParameteriv) \
    X(GETUNIFORMFV, GetUniformfv) \
    X(GETUNIFORMIV, GetUniformiv) \
    X(GETUNIFORMLOCATION, GetUniformLocation) \
    X(GETVERTEXATTRIBFV, GetVertexAttribfv) \
    X(GETVERTEXATTRIBIV, GetVertexAttribiv) \
    X(GETVERTEXATTRIBPOINTERV, GetVertexAttribPointerv) \
    X(HINT, Hint) \
    X(ISBUFFER, IsBuffer) \
    X(ISENABLED, IsEnabled) \
    X(ISFRAMEBUFFER, IsFramebuffer) \
    X(ISPROGRAM, IsProgram) \
    X(ISRENDERBUFFER, IsRenderbuffer) \
    X(ISSHADER, IsShader) \
    X(ISTEXTURE, IsTexture) \
    X(LINEWIDTH, LineWidth) \
    X(LINKPROGRAM, LinkProgram) \
    X(PIXELSTOREI, PixelStorei) \
    X(POLYGONOFFSET, PolygonOffset) \
    X(READPIXELS, ReadPixels) \
    X(RELEASESHADERCOMPILER, ReleaseShaderCompiler) \
    X(RENDERBUFFERSTORAGE, RenderbufferStorage) \
    X(SAMPLECOVERAGE, SampleCoverage) \
    X(SCISSOR, Scissor) \
    X(SHADERBINARY, ShaderBinary) \
    X(SHADERSOURCE, ShaderSource) \
    X(STENCILFUNC, StencilFunc) \
    X(STENCILFUNCSEPARATE, StencilFuncSeparate) \
    X(STENCILMASK, StencilMask) \
    X(STENCILMASKSEPARATE, StencilMaskSeparate) \
    X(STENCILOP, StencilOp) \
    X(STENCILOPSEPARATE, StencilOpSeparate) \
    X(TEXIMAGE2D, TexImage2D) \
    X(TEXPARAMETERF, TexParameterf) \
    X(TEXPARAMETERFV, TexParameterfv) \
    X(TEXPARAMETERI, TexParameteri) \
    X(TEXPARAMETERIV, TexParameteriv) \
    X(TEXSUBIMAGE2D, TexSubImage2D) \
    X(UNIFORM1F, Uniform1f) \
    X(UNIFORM1FV, Uniform1fv) \
    X(UNIFORM1I, Uniform1i) \
    X(UNIFORM1IV, Uniform1iv) \
    X(UNIFORM2F, Uniform2f) \
    X(UNIFORM2FV, Uniform2fv) \
    X(UNIFORM2I, Uniform2i) \
    X(UNIFORM2IV, Uniform2iv) \
    X(UNIFORM3F, Uniform3f) \
    X(UNIFORM3FV, Uniform3fv) \
    X(UNIFORM3I, Uniform3i) \
    X(UNIFORM3IV, Uniform3iv) \
    X(UNIFORM4F, Uniform4f) \
    X(UNIFORM4FV, Uniform4fv) \
    X(UNIFORM4I, Uniform4i) \
    X(UNIFORM4IV, Uniform4iv) \
    X(UNIFORMMATRIX2FV, UniformMatrix2fv) \
    X(UNIFORMMATRIX3FV, UniformMatrix3fv) \
    X(UNIFORMMATRIX4FV, UniformMatrix4fv) \
    X(USEPROGRAM, UseProgram) \
    X(VALIDATEPROGRAM, ValidateProgram) \
    X(VERTEXATTRIB1F, VertexAttrib1f) \
    X(VERTEXATTRIB1FV, VertexAttrib1fv) \
    X(VERTEXATTRIB2F, VertexAttrib2f) \
    X(VERTEXATTRIB2FV, VertexAttrib2fv) \
    X(VERTEXATTRIB3F, VertexAttrib3f) \
    X(VERTEXATTRIB3FV, VertexAttrib3fv) \
    X(VERTEXATTRIB4F, VertexAttrib4f) \
    X(VERTEXATTRIB4FV, VertexAttrib4fv) \
    X(VERTEXATTRIBPOINTER, VertexAttribPointer) \
    X(VIEWPORT, Viewport) \
    X(READBUFFER, ReadBuffer) \
    X(DRAWRANGEELEMENTS, DrawRangeElements) \
    X(TEXIMAGE3D, TexImage3D) \
    X(TEXSUBIMAGE3D, TexSubImage3D) \
    X(COPYTEXSUBIMAGE3D, CopyTexSubImage3D) \
    X(COMPRESSEDTEXIMAGE3D, CompressedTexImage3D) \
    X(COMPRESSEDTEXSUBIMAGE3D, CompressedTexSubImage3D) \
    X(GENQUERIES, GenQueries) \
    X(DELETEQUERIES, DeleteQueries) \
    X(ISQUERY, IsQuery) \
    X(BEGINQUERY, BeginQuery) \
    X(ENDQUERY, EndQuery) \
    X(GETQUERYIV, GetQueryiv) \
    X(GETQUERYOBJECTUIV, GetQueryObjectuiv) \
    X(UNMAPBUFFER, UnmapBuffer) \
    X(GETBUFFERPOINTERV, GetBufferPointerv) \
    X(DRAWBUFFERS, DrawBuffers) \
    X(UNIFORMMATRIX2X3FV, UniformMatrix2x3fv) \
    X(UNIFORMMATRIX3X2FV, UniformMatrix3x2fv) \
    X(UNIFORMMATRIX2X4FV, UniformMatrix2x4fv) \
    X(UNIFORMMATRIX4X2FV, UniformMatrix4x2fv) \
    X(UNIFORMMATRIX3X4FV, UniformMatrix3x4fv) \
    X(UNIFORMMATRIX4X3FV, UniformMatrix4x3fv) \
    X(BLITFRAMEBUFFER, BlitFramebuffer) \
    X(RENDERBUFFERSTORAGEMULTISAMPLE, RenderbufferStorageMultisample) \
    X(FRAMEBUFFERTEXTURELAYER, FramebufferTextureLayer) \
    X(MAPBUFFERRANGE, MapBufferRange) \
    X(FLUSHMAPPEDBUFFERRANGE, FlushMappedBufferRange) \
    X(BINDVERTEXARRAY, BindVertexArray) \
    X(DELETEVERTEXARRAYS, DeleteVertexArrays) \
    X(GENVERTEXARRAYS, GenVertexArrays) \
    X(ISVERTEXARRAY, IsVertexArray) \
    X(BEGINTRANSFORMFEEDBACK, BeginTransformFeedback) \
    X(ENDTRANSFORMFEEDBACK, EndTransformFeedback) \
    X(BINDBUFFERRANGE, BindBufferRange) \
    X(BINDBUFFERBASE, BindBufferBase) \
    X(TRANSFORMFEEDBACKVARYINGS, TransformFeedbackVaryings) \
    X(GETTRANSFORMFEEDBACKVARYING, GetTransformFeedbackVarying) \
    X(VERTEXATTRIBIPOINTER, VertexAttribIPointer) \
    X(GETVERTEXATTRIBIIV, GetVertexAttribIiv) \
    X(GETVERTEXATTRIBIUIV, GetVertexAttribIuiv) \
    X(VERTEXATTRIBI4I, VertexAttribI4i) \
    X(VERTEXATTRIBI4UI, VertexAttribI4ui) \
    X(VERTEXATTRIBI4IV, VertexAttribI4iv) \
    X(VERTEXATTRIBI4UIV, VertexAttribI4uiv) \
    X(GETUNIFORMUIV, GetUniformuiv) \
    X(GETFRAGDATALOCATION, GetFragDataLocation) \
    X(UNIFORM1UI, Uniform1ui) \
    X(UNIFORM2UI, Uniform2ui) \
    X(UNIFORM3UI, Uniform3ui) \
    X(UNIFORM4UI, Uniform4ui) \
    X(UNIFORM1UIV, Uniform1uiv) \
    X(UNIFORM2UIV, Uniform2uiv) \
    X(UNIFORM3UIV, Uniform3uiv) \
    X(UNIFORM4UIV, Uniform4uiv) \
    X(CLEARBUFFERIV, ClearBufferiv) \
    X(CLEARBUFFERUIV, ClearBufferuiv) \
    X(CLEARBUFFERFV, ClearBufferfv) \
    X(CLEARBUFFERFI, ClearBufferfi) \
    X(GETSTRINGI, GetStringi) \
    X(COPYBUFFERSUBDATA, CopyBufferSubData) \
    X(GETUNIFORMINDICES, GetUniformIndices) \
    X(GETACTIVEUNIFORMSIV, GetActiveUniformsiv) \
    X(GETUNIFORMBLOCKINDEX, GetUniformBlockIndex) \
    X(GETACTIVEUNIFORMBLOCKIV, GetActiveUniformBlockiv) \
    X(GETACTIVEUNIFORMBLOCKNAME, GetActiveUniformBlockName) \
    X(UNIFORMBLOCKBINDING, UniformBlockBinding) \
    X(DRAWARRAYSINSTANCED, DrawArraysInstanced) \
    X(DRAWELEMENTSINSTANCED, DrawElementsInstanced) \
    X(FENCESYNC, FenceSync) \
    X(ISSYNC, IsSync) \
    X(DELETESYNC, DeleteSync) \
    X(CLIENTWAITSYNC, ClientWaitSync) \
    X(WAITSYNC, WaitSync) \
    X(GETINTEGER64V, GetInteger64v) \
    X(GETSYNCIV, GetSynciv) \
    X(GETBUFFERPARAMETERI64V, GetBufferParameteri64v) \
    X(GENSAMPLERS, GenSamplers) \
    X(DELETESAMPLERS, DeleteSamplers) \
    X(ISSAMPLER, IsSampler) \
    X(BINDSAMPLER, BindSampler) \
    X(SAMPLERPARAMETERI, SamplerParameteri) \
    X(SAMPLERPARAMETERIV, SamplerParameteriv) \
    X(SAMPLERPARAMETERF, SamplerParameterf) \
    X(SAMPLERPARAMETERFV, SamplerParameterfv) \
    X(GETSAMPLERPARAMETERIV, GetSamplerParameteriv) \
    X(GETSAMPLERPARAMETERFV, GetSamplerParameterfv) \
    X(VERTEXATTRIBDIVISOR, VertexAttribDivisor) \
    X(BINDTRANSFORMFEEDBACK, BindTransformFeedback) \
    X(DELETETRANSFORMFEEDBACKS, DeleteTransformFeedbacks) \
    X(GENTRANSFORMFEEDBACKS, GenTransformFeedbacks) \
    X(ISTRANSFORMFEEDBACK, IsTransformFeedback) \
    X(PAUSETRANSFORMFEEDBACK, PauseTransformFeedback) \
    X(RESUMETRANSFORMFEEDBACK, ResumeTransformFeedback) \
    X(GETPROGRAMBINARY, GetProgramBinary) \
    X(PROGRAMBINARY, ProgramBinary) \
    X(PROGRAMPARAMETERI, ProgramParameteri) \
    X(INVALIDATEFRAMEBUFFER, InvalidateFramebuffer) \
    X(INVALIDATESUBFRAMEBUFFER, InvalidateSubFramebuffer) \
    X(TEXSTORAGE2D, TexStorage2D) \
    X(TEXSTORAGE3D, TexStorage3D) \
    X(GETINTERNALFORMATIV, GetInternalformativ)
// clang-format on

// One pointer per function, null until Load fills it. A desktop GL 3.3 core context lacks a few ES-only
// entry points (the shader binary and framebuffer invalidation calls); the renderer uses none of them.
struct Functions {
// Turns one row into one member declaration: X(BINDBUFFER, BindBuffer) becomes PFNGLBINDBUFFERPROC
// BindBuffer = nullptr; and a call then reads gl.BindBuffer(...). The first column is pasted as it
// stands between PFNGL and PROC, so it has to be the upper-case spelling the GL header uses; a
// misspelt one names an unknown type and stops the build. The second column becomes the member's
// name. The null default matters because a pointer that was not loaded can then be told apart from
// a loaded one, but calling through it is undefined, so loading has to come before the first call.
#define TOLVANE_GL_MEMBER(type, name) PFNGL##type##PROC name = nullptr;
    // Expands the whole list into members, in the order of its rows. No semicolon follows because
    // each expansion brings its own. The member macro is undefined straight afterwards so it does
    // not leak into the files that include this header, while the list macro stays defined and can
    // be expanded again with another macro, to visit the same functions by name without a second
    // list that could drift from this one.
    TOLVANE_GL_ES3_FUNCTIONS(TOLVANE_GL_MEMBER)
#undef TOLVANE_GL_MEMBER

    // Asks the current context for every function; returns the names of those it did not give.
    std::vector<std::string> Load(void* (*getProcAddress)(const char* name));
    // True when every function the renderer calls was loaded.
    bool HasRendererFunctions() const;
};

} // namespace engine::gl
