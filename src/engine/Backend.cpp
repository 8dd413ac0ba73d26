#include "engine/Backend.h"

#include "engine/Log.h"

namespace engine {

// No browser to hand the link to: tell whoever watches the log.
void Backend::OpenUrl(const std::string& url) {
    Log::Info(Format("Open URL: {0}", url));
}

}  // namespace engine
