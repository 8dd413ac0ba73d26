#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
#   scripts/install-deps.sh          build and run the game
#   scripts/install-deps.sh --web    the browser build (Emscripten, sox for its sounds, Closure Compiler
#                                    from npm) and Node.js to serve it
#   scripts/install-deps.sh --test   also what the tests need (virtual display, sound tools, test-only
#                                    libraries, the browser build and Chromium with Playwright)
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config git
  libglfw3-dev libgles-dev libegl-dev libopenal-dev libglm-dev nlohmann-json3-dev libstb-dev
  libtinygltf-dev)
if [[ ${1:-} == --web || ${1:-} == --test ]]; then
  packages+=(emscripten sox nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi
if [[ ${1:-} == --test ]]; then
  # llvm brings llvm-symbolizer under its plain name, where clang's sanitizers look for it to name
  # the functions and lines of a report.
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth clang-format libmcrypt-dev libssl-dev
    libgl1-mesa-dri clang libclang-rt-14-dev llvm chromium)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The browser build's npm packages, as locked: Closure Compiler for the build, playwright-core (which
# drives the Chromium above) for the test.
root=$(dirname "$0")/..
installed=$root/node_modules/.package-lock.json
if [[ ${1:-} == --web || ${1:-} == --test ]] && [[ ! $installed -nt $root/package-lock.json ]]; then
  (cd "$root" && npm ci --no-audit --no-fund)
fi
