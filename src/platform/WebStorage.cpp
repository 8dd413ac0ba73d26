#include "platform/WebStorage.h"

#include <emscripten.h>

#include "engine/AtomicFile.h"

namespace platform {

namespace {
// Defined by the page's storage script (web/storage.js), which also reports a refused flush.
EM_JS(void, orvo_flush_storage, (), { orvoFlushStorage(); });
}  // namespace

void FlushDataFolderAfterEachWrite() {
    engine::SetFileWrittenHook([](const std::filesystem::path&) { orvo_flush_storage(); });
}

}  // namespace platform
