#include "platform/WebStorage.h"

#include <emscripten.h>

#include "engine/AtomicFile.h"

namespace platform {

namespace {
// Defined by the page's storage script (web/storage.js), which also reports a refused flush.
EM_JS(void, orvo_flush_storage, (), { orvoFlushStorage(); });
EM_JS(int, orvo_page_holds_data_folder, (), { return orvoFolderLock.held ? 1 : 0; });
}  // namespace

bool PageHoldsDataFolder() {
    return orvo_page_holds_data_folder() != 0;
}

void FlushDataFolderAfterEachWrite() {
    engine::SetFileWrittenHook([](const std::filesystem::path&) { orvo_flush_storage(); });
}

}  // namespace platform
