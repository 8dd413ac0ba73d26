#!/usr/bin/env bash
# Makes the generated shipped levels again from shipped-levels.txt, in parallel:
#   tools/orvo-level/make-levels.sh build/orvo-level [LEVEL...]   (LEVEL as 004; all when none)
set -euo pipefail
tool=$(realpath "${1:?the orvo-level program}"); shift
here=$(cd "$(dirname "$0")" && pwd)
levels=$(cd "$here/../../assets/Levels" && pwd)
grep -v '^#' "$here/shipped-levels.txt" | while read -r level seed family win swipes nodes first bound layout; do
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$level"; then continue; fi
  args=(--seed "$seed" --out "$levels/lv$level.json" --family "$family" --random-win "$win" --swipes "$swipes"
        --nodes "$nodes" --attempts 1500 --max-states "$bound")
  [ "$first" = loses ] && args+=(--first-road-loses)
  [ "$layout" = circuit ] && args+=(--circuit)
  printf '%s\n' "${args[*]}"
done | xargs -P "$(nproc)" -I{} sh -c "'$tool' generate {} 2>/dev/null || echo 'failed: {}' >&2"
