// orvo-icons: the browser build's app icons, drawn with the game's renderer from the leader of the
// first skin (the one a new player starts with) on the game's grass: 192 and 512 pixels, and a
// 512-pixel maskable one whose animal keeps inside the circle a phone may cut it to. Needs a
// display (scripts/with-display.sh).
//
//   build/orvo-icons [OUTPUT_FOLDER]     (default: web/icons of the source tree)
#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "data/ShopData.h"
#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "platform/DesktopBackend.h"

namespace {

constexpr int kSamples = 4;  // rendered this many times larger per side, then averaged

struct Icon {
    const char* file;
    int size;           // pixels
    float fieldOfView;  // degrees: the wider, the smaller the animal
};
// A maskable icon may be cut to the circle of 80% of its width: the animal keeps well inside it.
constexpr Icon kIcons[] = {
    {"icon-192.png", 192, 27.f},
    {"icon-512.png", 512, 27.f},
    {"icon-maskable-512.png", 512, 38.f},
};

using Pixels = std::vector<uint8_t>;  // RGBA, top row first

// The rendered picture, bottom row first, as one pixel per square of samples, top row first.
Pixels Downsample(const Pixels& big, int size) {
    const int bigSize = size * kSamples;
    Pixels out(size_t(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const size_t row = size_t(bigSize - 1 - (y * kSamples + sy));
                    const uint8_t* p = &big[(row * bigSize + size_t(x * kSamples + sx)) * 4];
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                }
            }
            uint8_t* q = &out[(size_t(y) * size + size_t(x)) * 4];
            for (int c = 0; c < 4; ++c)
                q[c] = uint8_t((sum[c] + kSamples * kSamples / 2) / (kSamples * kSamples));
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: orvo-icons [OUTPUT_FOLDER]\n");
        return 2;
    }
    const std::filesystem::path folder =
        argc == 2 ? argv[1] : std::filesystem::path(ORVO_SOURCE_ASSETS).parent_path() / "web" / "icons";
    try {
        engine::AudioDevice::Get().SetEnabled(false);
        engine::Engine engine({.assetsRoot = ORVO_SOURCE_ASSETS, .seed = 1});
        const auto json = engine.assets.LoadJson("ShopData");
        if (!json) return 1;  // the loader said why
        Orvo::ShopData& shop = engine.world.CreateObject("ShopData").AddComponent<Orvo::ShopData>();
        shop.Load(*json, "ShopData");
        const auto model = shop.characterSkins.empty() || shop.characterSkins.front().model.empty()
                               ? nullptr
                               : engine::Model::Load("Models/" + shop.characterSkins.front().model);
        if (!model) {
            std::fprintf(stderr, "orvo-icons: the first skin has no model to draw\n");
            return 1;
        }
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);

        std::unique_ptr<platform::DesktopBackend> backend;
        try {
            backend = std::make_unique<platform::DesktopBackend>(64, 64, "orvo-icons");
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "orvo-icons: no display: %s\n", e.what());
            return 1;
        }
        engine::TextureCache textures;
        engine::RenderSystem renderer(engine, textures);
        // The animal turned to show its face and side, seen a little from above, as in the shop.
        engine::SceneObject& look = model->Instantiate(engine.world);
        look.SetLocalEulerAngles({0.f, -35.f, 0.f});
        engine::SceneObject& sun = engine.world.CreateObject("Light");
        sun.SetLocalEulerAngles({50.f, 150.f, 0.f});
        sun.AddComponent<engine::Light>();
        engine::SceneObject& eye = engine.world.CreateObject("Camera");
        eye.SetLocalPosition({0.f, 0.8f, 1.8f});
        eye.SetLocalEulerAngles({14.f, 180.f, 0.f});
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.nearClipPlane = 0.1f;
        camera.farClipPlane = 10.f;  // the background is the game's grass, the camera's own colour

        int written = 0;
        for (const Icon& icon : kIcons) {
            const int bigSize = icon.size * kSamples;
            camera.fieldOfView = icon.fieldOfView;
            camera.targetTexture = std::make_shared<engine::RenderTexture>(bigSize, bigSize, 24);
            Pixels big(size_t(bigSize) * bigSize * 4);
            engine::Connection read = camera.postRender.Connect([&](engine::Camera&) {
                glPixelStorei(GL_PACK_ALIGNMENT, 1);
                glReadPixels(0, 0, bigSize, bigSize, GL_RGBA, GL_UNSIGNED_BYTE, big.data());
            });
            engine.Step(1.f / 60.f);
            renderer.Render(engine.world, {64.f, 64.f});
            const Pixels picture = Downsample(big, icon.size);
            const std::filesystem::path file = folder / icon.file;
            if (!stbi_write_png(file.c_str(), icon.size, icon.size, 4, picture.data(), icon.size * 4)) {
                std::fprintf(stderr, "orvo-icons: could not write %s\n", file.c_str());
                return 1;
            }
            ++written;
        }
        std::printf("orvo-icons: drew %d icons into %s\n", written, folder.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvo-icons: %s\n", e.what());
        return 1;
    }
}
