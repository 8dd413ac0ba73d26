// GLSL ES 3.00 sources of the engine's shaders (also valid for WebGL 2).
#pragma once

namespace engine::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;

}  // namespace engine::shaders
