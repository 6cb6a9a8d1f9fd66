/*
 * Builds the GLSL programs on demand and keeps each one for reuse. One vertex and one fragment
 * source serve all batches; preprocessor switches, derived from the batch, cut the fragment source
 * down to what it needs. `UseFor` turns a batch into a variant, lets `ProgramFor` find or link its
 * program, makes that current and passes the clip's uniforms. The blur has a program of its own,
 * linked at its first use. All of it, the destructor included, needs the current context.
 */
#include "engine/render/gl/shaders.h"

#include <numeric>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace ostrel {
namespace {

// GLSL accepts `#version` only at the very start, so `Attach` puts this before the switches.
// Fragment shaders have no default precision for floats, hence the second line.
constexpr const char* kHeader = "#version 300 es\nprecision highp float;\n";

// Positions arrive in clip space and pass through untouched. `slot`, the radius and the stroke are
// flat because a blend between corners would mean nothing; the place relative to the corner has to
// be interpolated.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in float inSlot;
layout(location = 4) in vec4 inEdge;
out vec2 uv;
out vec4 color;
flat out int slot;
out vec2 corner;
flat out vec2 radiusAndStroke;

void main() {
  gl_Position = inPosition;
  uv = inUv;
  color = inColor;
  slot = int(inSlot);
  corner = inEdge.xy;
  radiusAndStroke = inEdge.zw;
})";

// GLSL ES 3.00 indexes a sampler array only by constants, so the slot goes through a switch. A
// slot without a case leaves the plain colour. With EDGES, the second factor hollows out the
// shape: for a stroke of 2, a pixel 1 inside the edge gets clamp(0.5 - 1 + 2) = 1, and one 3
// inside gets 0. Coverage scales all four channels, which keeps premultiplied colours
// premultiplied.
constexpr const char* kFragmentShader = R"(
in vec2 uv;
in vec4 color;
flat in int slot;
in vec2 corner;
flat in vec2 radiusAndStroke;
out vec4 result;

#if TEXTURES > 0
uniform sampler2D textures[TEXTURES];
#endif
uniform vec3 toMask[2];
uniform vec2 maskHalfSize;
uniform vec4 maskRadii;
uniform vec4 maskUv;
uniform sampler2D mask;

// Leans to the larger of two reduced copies, which keeps small pictures crisp.
const float kSharpen = -0.4;

// The signed distance to a rounded corner, from a place relative to the centre of its arc.
float Distance(vec2 place, float radius) {
  return length(max(place, 0.0)) + min(max(place.x, place.y), 0.0) - radius;
}

void main() {
  result = color;
#if TEXTURES == 1
  if (slot == 0) result *= texture(textures[0], uv, kSharpen);
#elif TEXTURES > 1
#define SAMPLE(n) case n: result *= texture(textures[n], uv, kSharpen); break;
  switch (slot) { SAMPLE(0) SAMPLE(1) SAMPLE(2) SAMPLE(3) SAMPLE(4) SAMPLE(5) SAMPLE(6) SAMPLE(7) }
#endif

#if EDGES
  float outside = Distance(corner, radiusAndStroke.x);
  result *= smoothstep(-0.5, 0.5, -outside) * clamp(0.5 + outside + radiusAndStroke.y, 0.0, 1.0);
#endif

#if SHAPED_CLIP
  vec3 pixel = vec3(gl_FragCoord.xy, 1.0);
  vec2 place = vec2(dot(toMask[0], pixel), dot(toMask[1], pixel));
  vec2 side = place.y > 0.0 ? maskRadii.xy : maskRadii.wz;
  float radius = place.x < 0.0 ? side.x : side.y;
  result *= clamp(0.5 - Distance(abs(place) - maskHalfSize + radius, radius), 0.0, 1.0);
#if MASK_TEXTURE
  result *= texture(mask, maskUv.xy + (place / maskHalfSize * 0.5 + 0.5) * maskUv.zw).a;
#endif
#endif
})";
static_assert(DrawList::kMaxTextures == 8, "the shader lists the slots");

// Needs no vertex data: vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), one triangle
// that covers the whole viewport.
constexpr const char* kBlurVertexShader = R"(
out vec2 uv;

void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// Nine Gaussian taps, read in five by sampling between pixels.
constexpr const char* kBlurFragmentShader = R"(
uniform sampler2D source;
uniform vec2 stride;
in vec2 uv;
out vec4 result;

vec4 Pair(float offset) {
  return texture(source, uv + stride * offset) + texture(source, uv - stride * offset);
}

void main() {
  result = texture(source, uv) * 0.227027 + Pair(1.384615) * 0.316216 + Pair(3.230769) * 0.070270;
})";

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[] = {kHeader, source.c_str()};
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion. It lives on while attached, so the status and log can
  // still be read, and goes together with the program.
  glDeleteShader(shader);

  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (isCompiled) return;
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  throw std::runtime_error(fmt::format("the graphics driver refuses a shader: {}", log));
}

GLuint Link(const std::string& vertexSource, const std::string& fragmentSource) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, vertexSource);
  Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) throw std::runtime_error("the graphics driver cannot link a shader");
  return program;
}

}  // namespace

Shaders::~Shaders() {
  // Zero is ignored by `glDeleteProgram`, so a blur that was never linked needs no check below.
  for (const auto& [variant, program] : _programs) glDeleteProgram(program);
  glDeleteProgram(_blur);
}

// Makes four programs, or six with `FewestCalls`. Variants with a shaped clip still wait for their
// first batch.
void Shaders::Warm(DrawList::Batching batching) {
  for (const bool hasEdges : {false, true}) {
    ProgramFor({0, hasEdges});
    ProgramFor({1, hasEdges});
    if (batching == DrawList::Batching::FewestCalls) ProgramFor({DrawList::kMaxTextures, hasEdges});
  }
}

// The program becomes current only when it is newly made, so callers must still call
// `glUseProgram`. A failed link throws before anything is stored.
unsigned Shaders::ProgramFor(const Variant& variant) {
  if (const auto known = _programs.find(variant); known != _programs.end()) return known->second;

  const std::string switches = fmt::format(
      "#define TEXTURES {}\n#define EDGES {:d}\n#define SHAPED_CLIP {:d}\n#define MASK_TEXTURE "
      "{:d}\n",
      variant.textures, variant.hasEdges, variant.hasShapedClip, variant.hasMaskTexture);
  const GLuint program = Link(kVertexShader, switches + kFragmentShader);
  // Sampler i reads unit i. Uniforms belong to the program and keep their values, so setting the
  // units once is enough, but the program must be current for it. A uniform the variant lacks has
  // location -1, which OpenGL ignores.
  std::array<GLint, DrawList::kMaxTextures> units{};
  std::iota(units.begin(), units.end(), 0);
  glUseProgram(program);
  glUniform1iv(glGetUniformLocation(program, "textures"), variant.textures, units.data());
  glUniform1i(glGetUniformLocation(program, "mask"), kMaskUnit);
  return _programs[variant] = program;
}

void Shaders::UseFor(const DrawList::Batch& batch) {
  const Clip& clip = batch.clip;
  // Two or more textures share the full-size program: a batch with 3 uses the one for 8. That
  // leaves only 0, 1 and 8 as keys, and fewer programs to link.
  const int textures = batch.textureCount > 1 ? DrawList::kMaxTextures : batch.textureCount;
  const GLuint program =
      ProgramFor({textures, batch.hasEdges, clip.isShaped, clip.texture != nullptr});
  glUseProgram(program);
  if (!clip.isShaped) return;
  glUniform3fv(glGetUniformLocation(program, "toMask"), 2, clip.toMask.data());
  glUniform2fv(glGetUniformLocation(program, "maskHalfSize"), 1, clip.halfSize.data());
  // The shader depends on this order: it takes xy for the upper half and wz for the lower, then
  // the first of the two on the left.
  glUniform4f(glGetUniformLocation(program, "maskRadii"), clip.radii.topLeft, clip.radii.topRight,
              clip.radii.bottomRight, clip.radii.bottomLeft);
  glUniform4fv(glGetUniformLocation(program, "maskUv"), 1, clip.uv.data());
}

// `source` is never set, and a sampler starts at unit 0. For a picture 200 pixels wide, a
// horizontal step of one pixel is 1 / 200 = 0.005. The taps between pixels count on linear
// filtering.
void Shaders::UseBlur(Vec2 step) {
  if (_blur == 0) _blur = Link(kBlurVertexShader, kBlurFragmentShader);
  glUseProgram(_blur);
  glUniform2f(glGetUniformLocation(_blur, "stride"), step.x, step.y);
}

}  // namespace ostrel
