// Textures of bitmaps in a real GL context: one per bitmap, refreshed when it changes, freed with it.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/render/TextureCache.h"
#include "render/GlFixture.h"

using namespace engine;

namespace {

using TextureCacheTest = GlFixture;

// The texel at the bottom left of `texture`, read back through a framebuffer.
std::vector<int> FirstTexel(GLuint texture) {
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    uint8_t p[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    return {p[0], p[1], p[2], p[3]};
}

TEST_F(TextureCacheTest, ABitmapKeepsOneTextureThatFollowsItsChangesAndGoesWithIt) {
    TextureCache textures;
    auto bitmap = std::make_shared<Bitmap>(2, 2);
    const GLuint id = textures.TextureFor(bitmap);
    EXPECT_EQ(FirstTexel(id), (std::vector<int>{255, 255, 255, 0}));
    bitmap->Pixel(0, 0)[3] = 255;
    bitmap->Pixel(0, 0)[1] = 0;
    EXPECT_EQ(textures.TextureFor(bitmap), id);
    EXPECT_EQ(FirstTexel(id), (std::vector<int>{255, 255, 255, 0})) << "unchanged version, no upload";
    bitmap->Touch();
    EXPECT_EQ(textures.TextureFor(bitmap), id);
    EXPECT_EQ(FirstTexel(id), (std::vector<int>{255, 0, 255, 255}));
    textures.Sweep();
    EXPECT_TRUE(glIsTexture(id));
    bitmap.reset();
    textures.Sweep();
    EXPECT_FALSE(glIsTexture(id));
}

}  // namespace
