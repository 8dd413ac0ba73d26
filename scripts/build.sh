#!/usr/bin/env bash
# Configures and builds one build folder, everything or only the targets named after "--":
#   scripts/build.sh DIR [cmake options...] [-- TARGET...]
set -euo pipefail
dir=${1:?build folder}; shift
options=()
while (($#)) && [[ $1 != -- ]]; do options+=("$1"); shift; done
targets=()
(($#)) && shift && targets=(--target "$@")
# $ORVO_UNITY=ON or OFF sets whether the folder compiles in batches (the test command sets ON); unset,
# the folder keeps what it was configured with, so the game and the tests share a folder.
[[ -n ${ORVO_UNITY:-} ]] && options=(-DORVO_UNITY="$ORVO_UNITY" "${options[@]}")
cmake -S "$(dirname "$0")/.." -B "$dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
