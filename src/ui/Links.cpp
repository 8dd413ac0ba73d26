/*
 * Keeps the addresses the screens open in the current engine's state and decides which may go to
 * the platform. OpenLink asks LinkAllowed first, which takes the scheme from LinkScheme and
 * compares it with the web schemes and with that of the current socialApp setting. A refused
 * address is logged and goes no further.
 */
#include "ui/Links.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace Orvo {

namespace {
struct RunLinks {
    LinkSettings links;
};

// Schemes whose address is itself something to run or read: never an app's link.
constexpr const char* kNeverAppSchemes[] = {"javascript", "data", "file", "vbscript"};

bool AppSchemeAllowed(const std::string& scheme) {
    // Stricter than LinkScheme, which also takes digits, '+', '-' and '.'. The list is compared by
    // exact spelling, so the scheme must already be lower case, as LinkScheme returns it.
    const bool letters = !scheme.empty() && std::all_of(scheme.begin(), scheme.end(),
                                                        [](unsigned char c) { return std::isalpha(c); });
    return letters && std::none_of(std::begin(kNeverAppSchemes), std::end(kNeverAppSchemes),
                                   [&](const char* never) { return scheme == never; });
}
}  // namespace

const LinkSettings& Links() {
    return engine::Engine::Current().state.Get<RunLinks>().links;
}

void UseLinkSettings(LinkSettings links) {
    engine::Engine::Current().state.Get<RunLinks>().links = std::move(links);
}

std::string LinkScheme(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme = url.substr(0, colon);
    const bool wellFormed = std::isalpha(static_cast<unsigned char>(scheme[0])) &&
                            std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
                                return std::isalnum(c) || c == '+' || c == '-' || c == '.';
                            });
    if (!wellFormed) return {};
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

bool LinkAllowed(const std::string& url) {
    // The unsigned char matters: bytes from 0x80 up compare above the space, so UTF-8 text passes,
    // where a signed char would make them negative.
    const bool printable = !url.empty() && std::all_of(url.begin(), url.end(),
                                                       [](unsigned char c) { return c > ' ' && c != 0x7f; });
    if (!printable) return false;
    const std::string scheme = LinkScheme(url);
    if (scheme.empty()) return false;
    const std::string appScheme = LinkScheme(Links().socialApp);
    // Settings can replace socialApp, so a matching scheme is not enough: with "file:x" there,
    // "file" matches itself and AppSchemeAllowed still turns it down.
    return scheme == "http" || scheme == "https" || (scheme == appScheme && AppSchemeAllowed(appScheme));
}

bool AppLinksOpen() {
    const engine::Backend* backend = engine::Engine::Current().GetBackend();
    return backend && backend->OpensAppLinks();
}

bool OpenLink(const std::string& url) {
    if (!LinkAllowed(url)) {
        // The log line shows the address without its control characters, as one line.
        std::string shown = url;
        std::replace_if(
            shown.begin(), shown.end(), [](unsigned char c) { return c < ' ' || c == 0x7f; }, '?');
        engine::Log::Warning(
            engine::Format("Refused to open '{0}': only web and social app links open", shown));
        return false;
    }
    engine::Engine& e = engine::Engine::Current();
    if (engine::Backend* backend = e.GetBackend()) {
        backend->OpenUrl(url);
    } else {
        engine::Log::Info(engine::Format("Open URL: {0}", url));
    }
    // True means the address was allowed, not that a page opened; without a backend it is only
    // logged.
    return true;
}

}  // namespace Orvo
