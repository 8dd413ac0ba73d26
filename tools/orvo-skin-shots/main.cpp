// orvo-skin-shots: renders every skin of the catalogue from its leader model, off screen on a
// transparent background with one camera for all, as the shop's picture "Sprites/" + image and its
// dark silhouette "Sprites/" + image + "_black". Needs a display (scripts/with-display.sh).
//
//   build/orvo-skin-shots [OUTPUT_FOLDER]     (default: assets/Sprites of the source tree)
#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "data/ShopData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "platform/DesktopBackend.h"

namespace {

constexpr int kSize = 256;                // pixels of a picture
constexpr int kSamples = 4;               // rendered this many times larger per side, then averaged
const uint8_t kShadow[3] = {18, 22, 51};  // the silhouette's colour

using Pixels = std::vector<uint8_t>;  // RGBA, top row first

// Averages each square of samples, weighting colour by coverage so edges fade without a dark rim.
Pixels Downsample(const Pixels& big) {
    // The input must hold 1024 x 1024 RGBA samples, since 256 pixels times 4 samples gives 1024
    // per side; a smaller buffer would be read past its end.
    const int bigSize = kSize * kSamples;
    Pixels out(size_t(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            unsigned rgb[3] = {0, 0, 0}, alpha = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const uint8_t* p =
                        &big[(size_t(y * kSamples + sy) * bigSize + size_t(x * kSamples + sx)) * 4];
                    // Weighting by alpha keeps empty samples from darkening an edge. With one
                    // opaque sample of red 200 among 15 empty ones, the sum is 200 * 255 = 51000
                    // and alpha is 255, so red stays 200. The largest sum, 16 * 255 * 255, fits
                    // easily in an unsigned.
                    for (int c = 0; c < 3; ++c) rgb[c] += unsigned(p[c]) * p[3];
                    alpha += p[3];
                }
            }
            uint8_t* q = &out[(size_t(y) * kSize + size_t(x)) * 4];
            // Adding half the divisor rounds to the nearest value, and a pixel without coverage
            // becomes black instead of dividing by zero.
            for (int c = 0; c < 3; ++c) q[c] = alpha ? uint8_t((rgb[c] + alpha / 2) / alpha) : 0;
            // Alpha is averaged over all 16 samples, empty ones included: the single opaque sample
            // above gives (255 + 8) / 16 = 16.
            q[3] = uint8_t((alpha + kSamples * kSamples / 2) / (kSamples * kSamples));
        }
    }
    return out;
}

// Works on its own copy, so the caller's picture stays as it was. Alpha is left alone, which gives
// the silhouette the same soft outline as the picture.
Pixels Silhouette(Pixels picture) {
    for (size_t i = 0; i < picture.size(); i += 4) {
        for (int c = 0; c < 3; ++c) picture[i + size_t(c)] = picture[i + 3] ? kShadow[c] : 0;
    }
    return picture;
}

bool WritePng(const std::filesystem::path& file, const Pixels& pixels) {
    // The last argument is the length of a row in bytes; the rows lie back to back without
    // padding.
    if (stbi_write_png(file.c_str(), kSize, kSize, 4, pixels.data(), kSize * 4)) return true;
    std::fprintf(stderr, "orvo-skin-shots: could not write %s\n", file.c_str());
    return false;
}

// The shop's camera: a little above the animal and in front of it, the animal turned to show its
// side; the same for every skin so that sizes compare.
engine::Camera& AddCamera(engine::World& world, std::shared_ptr<engine::RenderTexture> target) {
    engine::SceneObject& eye = world.CreateObject("Camera");
    eye.SetLocalPosition({0.f, 0.75f, 1.7f});
    eye.SetLocalEulerAngles({14.f, 180.f, 0.f});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 30.f;
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 10.f;
    // Zero alpha marks the background as empty, and Downsample relies on it to tell the model's
    // coverage from the space around it.
    camera.backgroundColor = {0.f, 0.f, 0.f, 0.f};
    camera.targetTexture = std::move(target);
    engine::SceneObject& sun = world.CreateObject("Light");
    sun.SetLocalEulerAngles({50.f, 150.f, 0.f});
    sun.AddComponent<engine::Light>();
    return camera;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: orvo-skin-shots [OUTPUT_FOLDER]\n");
        return 2;
    }
    const std::filesystem::path folder =
        argc == 2 ? argv[1] : std::filesystem::path(ORVO_SOURCE_ASSETS) / "Sprites";
    try {
        engine::Engine engine({.assetsRoot = ORVO_SOURCE_ASSETS, .seed = 1});
        const auto json = engine.assets.LoadJson("ShopData");
        if (!json) return 1;  // the loader said why
        Orvo::ShopData& shop = engine.world.CreateObject("ShopData").AddComponent<Orvo::ShopData>();
        shop.Load(*json, "ShopData");
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);

        std::unique_ptr<platform::DesktopBackend> backend;
        try {
            backend = std::make_unique<platform::DesktopBackend>(64, 64, "orvo-skin-shots");
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "orvo-skin-shots: no display: %s\n", e.what());
            return 1;
        }
        engine::TextureCache textures;
        engine::RenderSystem renderer(engine, textures);
        const int bigSize = kSize * kSamples;
        engine::Camera& camera =
            AddCamera(engine.world, std::make_shared<engine::RenderTexture>(bigSize, bigSize, 24));
        Pixels big(size_t(bigSize) * bigSize * 4);
        engine::Connection read = camera.postRender.Connect([&](engine::Camera&) {
            Pixels rows(big.size());
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, bigSize, bigSize, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
            const size_t stride = size_t(bigSize) * 4;
            for (int y = 0; y < bigSize; ++y)
                std::copy_n(&rows[size_t(bigSize - 1 - y) * stride], stride, &big[size_t(y) * stride]);
        });

        int failed = 0, written = 0;
        for (const Orvo::CharacterSkin& skin : shop.characterSkins) {
            const auto model = skin.model.empty() ? nullptr : engine::Model::Load("Models/" + skin.model);
            if (!model) {
                std::fprintf(stderr, "orvo-skin-shots: %s has no model to draw\n", skin.id.c_str());
                ++failed;
                continue;
            }
            engine::SceneObject& look = model->Instantiate(engine.world);
            look.SetLocalEulerAngles({0.f, -45.f, 0.f});
            engine.Step(1.f / 60.f);
            renderer.Render(engine.world, {64.f, 64.f});
            const Pixels picture = Downsample(big);
            const bool ok = WritePng(folder / (skin.image + ".png"), picture) &&
                            WritePng(folder / (skin.image + "_black.png"), Silhouette(picture));
            ok ? ++written : ++failed;
            engine.world.Destroy(look);
            engine.Step(1.f / 60.f);
        }
        std::printf("orvo-skin-shots: drew %d skins into %s\n", written, folder.c_str());
        return failed ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvo-skin-shots: %s\n", e.what());
        return 1;
    }
}
