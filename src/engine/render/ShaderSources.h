// GLSL ES 3.00 sources of the engine's shaders (also valid for WebGL 2). Each takes its model
// matrix per instance (attributes 4 to 7; the lit one also its normal matrix, 8 to 10), so that
// the render system draws every repeat of a mesh and material in one call.
#pragma once

namespace engine::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;

}  // namespace engine::shaders
