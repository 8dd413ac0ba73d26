#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
#   scripts/install-deps.sh          build and run the game
#   scripts/install-deps.sh --test   also what the tests need (virtual display, sound tools, test-only libraries)
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config git
  libglfw3-dev libgles-dev libegl-dev libopenal-dev libglm-dev nlohmann-json3-dev libstb-dev
  libtinygltf-dev libssl-dev)
if [[ ${1:-} == --test ]]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth clang-format libmcrypt-dev sox libgl1-mesa-dri clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
