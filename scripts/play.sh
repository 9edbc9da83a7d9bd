#!/usr/bin/env bash
# Installs what is missing, builds what changed, starts the bundled score server on loopback
# (unless one already answers there) and starts the game pointed at it.
# Extra arguments go to the game, for instance: scripts/play.sh --lang ko
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=build/play
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=OFF
fi
cmake --build "$build" --parallel "$(nproc)" --target tolvane-dash tolvane-score-server

data="${XDG_DATA_HOME:-$HOME/.local/share}/tolvane-dash"
mkdir -p "$data"
port="${TOLVANE_SERVER_PORT:-8787}"
server_url="http://127.0.0.1:$port"

server_pid=""
if ! curl -fs -o /dev/null -X POST -d "table=useTolvane&limit=1" "$server_url/GetScoreTL.php" 2>/dev/null; then
  "$build/server/tolvane-score-server" --listen "127.0.0.1:$port" --db "sqlite:$data/scores.db" \
    >>"$data/score-server.log" 2>&1 &
  server_pid=$!
  # Stop the server we started when the game ends; it commits every post, so nothing is lost.
  trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    curl -fs -o /dev/null -X POST -d "table=useTolvane&limit=1" "$server_url/GetScoreTL.php" 2>/dev/null && break
    sleep 0.1
  done
fi

TOLVANE_SCORE_SERVER="$server_url" "$build/src/tolvane-dash" --data-dir "$data" "$@"
