/*
 * Asks a program for the location of each uniform by its GLSL name and keeps the answers in the
 * matching fields. The strings are the only link to the shader sources, so a uniform renamed there
 * must be renamed here too.
 */
#include "engine/render/ShaderLocations.h"

#include "engine/render/GlProgram.h"

namespace engine {

ShaderLocations::ShaderLocations(const GlProgram& program)
    : viewProjection(program.Uniform("uViewProjection")),
      color(program.Uniform("_Color")),
      hasTexture(program.Uniform("_HasTexture")),
      mainTex(program.Uniform("_MainTex")),
      lightDirection(program.Uniform("_LightDirection")),
      lightColor(program.Uniform("_LightColor")),
      ambientColor(program.Uniform("_AmbientColor")),
      shadowOn(program.Uniform("_ShadowOn")),
      shadowMatrix(program.Uniform("_ShadowMatrix")),
      shadowTex(program.Uniform("_ShadowTex")),
      shadowBias(program.Uniform("_ShadowBias")),
      oneMinusShadowStrength(program.Uniform("_OneMinusShadowStrength")) {}

}  // namespace engine
