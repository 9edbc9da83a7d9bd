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

server_log="$data/score-server.log"
server_pid=""
game_env=(TOLVANE_SCORE_SERVER="$server_url")
answers() { curl -fs -o /dev/null -X POST -d "table=useTolvane&limit=1" "$server_url/GetScoreTL.php" 2>/dev/null; }
# Stops the server we started when the game ends; it commits every post, so nothing is lost. A server
# that already stopped needs nothing, and nothing here may turn the game's own exit status into a failure.
stop_server() {
  if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
}

if ! answers; then
  log_start=$(stat -c %s "$server_log" 2>/dev/null || echo 0)
  "$build/server/tolvane-score-server" --listen "127.0.0.1:$port" --db "sqlite:$data/scores.db" \
    >>"$server_log" 2>&1 &
  server_pid=$!
  trap stop_server EXIT
  for _ in $(seq 50); do
    answers && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! kill -0 "$server_pid" 2>/dev/null; then
    # It ended on its own: say why in its own words, and play without scores rather than send them to
    # whatever holds the port.
    wait "$server_pid" 2>/dev/null || true
    server_pid=""
    why=$(tail -c +"$((log_start + 1))" "$server_log" | tail -n 1)
    echo "play.sh: the score server did not start: ${why:-no message in $server_log}" >&2
    echo "play.sh: playing without a score server (set TOLVANE_SERVER_PORT to use another port)" >&2
    game_env=()
  elif ! answers; then
    echo "play.sh: the score server on port $port has not answered yet; starting the game anyway" >&2
  fi
fi

env "${game_env[@]}" "$build/src/tolvane-dash" --data-dir "$data" "$@"
