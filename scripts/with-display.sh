#!/usr/bin/env bash
# Runs a command with a display: the current one, or a private Xvfb started for it, tall enough for
# a 9:19.5 phone window. Xvfb picks a display number it can really listen on: a free-looking /tmp is
# no proof when another run (in a container, say) shares the machine's abstract sockets.
set -euo pipefail
if [[ -n ${DISPLAY:-} ]]; then exec "$@"; fi
dir=$(mktemp -d)
xvfb=
trap 'if [[ -n $xvfb ]]; then kill $xvfb 2>/dev/null || true; fi; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 1600x1600x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
xvfb=$!
# The number is written once the server accepts connections.
for _ in $(seq 100); do
  [[ -s $dir/display ]] && break
  kill -0 $xvfb 2>/dev/null || break
  sleep 0.1
done
n=$(head -n 1 "$dir/display" 2>/dev/null || true)
if [[ -z $n ]]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
status=0
DISPLAY=":$n" "$@" || status=$?
exit $status
