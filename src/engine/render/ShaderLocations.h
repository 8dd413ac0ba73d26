// Where a program of the engine's shader family takes each value the render system sets by
// itself, looked up once when the program is linked; -1 where the program lacks one (the depth
// shader has no light). Values a material adds by name go through ShaderProgram::FloatLocation.
#pragma once

#include <GLES3/gl3.h>

namespace engine {

class GlProgram;

struct ShaderLocations {
    ShaderLocations() = default;
    explicit ShaderLocations(const GlProgram& program);

    GLint viewProjection = -1;
    GLint color = -1, hasTexture = -1, mainTex = -1;
    GLint lightDirection = -1, lightColor = -1, ambientColor = -1;
    GLint shadowOn = -1, shadowMatrix = -1, shadowTex = -1, shadowBias = -1, oneMinusShadowStrength = -1;
};

}  // namespace engine
