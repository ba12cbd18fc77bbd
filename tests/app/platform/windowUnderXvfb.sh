#!/usr/bin/env bash
# Starts an X server of its own, then runs the game in a window on it: for a few frames, or
# with the arguments given after the binary.
set -euo pipefail
trailfang=$1
shift
args=("$@")
[ ${#args[@]} -eq 0 ] && args=(--frames 30)
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$dir"' EXIT
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  sleep 0.1
done
if [ ! -s "$dir/display" ]; then
  echo "Xvfb did not start:"
  cat "$dir/xvfb.log"
  exit 1
fi
DISPLAY=":$(cat "$dir/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$trailfang" "${args[@]}" 2>&1
