/*
 * Makes sprites from bitmaps and loads them by name, sharing one bitmap between sprites of the
 * same file while any of them is alive.
 */
#include "engine/ui/Sprite.h"

#include <map>

#include "engine/AssetLoader.h"
#include "engine/Log.h"

namespace engine {

Sprite Sprite::FromBitmap(std::shared_ptr<Bitmap> bitmap) {
    Sprite s;
    if (bitmap) s.rect = {Vec2(0.f), Vec2(bitmap->Size())};
    s.bitmap = std::move(bitmap);
    return s;
}

Sprite Sprite::Load(const std::string& assetName) {
    // Weak references let a bitmap go with its last user; the next load then reads the file again.
    static std::map<std::string, std::weak_ptr<Bitmap>> cache;  // by resolved file
    const auto file = AssetLoader::Current().Resolve(assetName, {".png", ""});
    if (!file) {
        Log::Error(
            Format("Sprite {0} not found under {1}", assetName, AssetLoader::Current().Root().string()));
        return {};
    }
    auto& slot = cache[file->string()];
    auto bitmap = slot.lock();
    if (!bitmap) {
        std::string error;
        bitmap = Bitmap::LoadFile(*file, error);
        if (!bitmap)
            Log::Error(
                Format("Sprite {0} could not be loaded from {1}: {2}", assetName, file->string(), error));
        // A failed load stores null here, so a later call tries the file again.
        slot = bitmap;
    }
    Sprite sprite = FromBitmap(std::move(bitmap));
    if (sprite) sprite.assetName = assetName;
    return sprite;
}

}  // namespace engine
