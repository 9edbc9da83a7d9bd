#!/usr/bin/env bash
# Load test of the score server from outside: seeds a database with made-up players, starts the server
# on it and drives it with wrk, one mix after the other, then prints one table of requests per second and
# latency percentiles. Not part of ctest.
#
#   bench/server/run-wrk.sh [sqlite|postgres] [options]
#     --players N        players to seed (default 1000000)
#     --duration S       seconds of load per mix (default 20)
#     --runs N           repetitions of every mix (default 1)
#     --mixes LIST       comma-separated, from: posts (random seeded players), world, country,
#                        multiplayer (top-30 lists), mix (80 % country lists, 20 % posts as a busy day
#                        brings them), world+posts and country+posts (the top-30 list from 48
#                        connections while 16 others post, each side's figures on its own row);
#                        default all seven; with postgres also posts-db (the same posts sent by
#                        pgbench straight to the database, one per transaction: what PostgreSQL alone
#                        does on this machine, with no server in front)
#     --soak S           instead: the 80/20 mix for S seconds, the server's memory sampled every 30 s
#     --connections N    open connections (default 64)
#     --wrk-threads N    wrk threads (default 4)
#     --post-share P     percent of requests that are posts in the mix (default 20)
#     --repeat-share P   percent of the mix's posts that repeat an unchanged best (default 70)
#     --new-share P      percent of the mix's posts that come from new players (default 6); with 0 the
#                        board keeps its size, so a soak shows the server's memory alone
#     --wrk-cores N      cores kept for wrk (default 4 when the script may use 8 or more, else 0): wrk
#                        runs on the last N of the cores the script may use and the server on the
#                        others, so that the load generator never takes a core from the server it
#                        measures; 0 runs both anywhere
#     --io-threads N     the server's I/O threads (default: its own, one per core it may run on)
#     --db URL           use this database instead of a throw-away one (not seeded if it has players)
#     --binary PATH      the server program (default: a Release build in build/bench)
#
# The server runs with --rate-limit 0: its default limit of 50 requests/s per address would refuse
# nearly all of a load test coming from one address. The PostgreSQL run starts a throw-away server in a
# temporary folder, as "nobody" when run as root, with its default durability (fsync, full-page writes
# and synchronous commits on) and the settings a write-heavy database is given: checkpoints far apart
# (up to 16 GB of WAL or 30 minutes), compressed full-page images, and new WAL files not filled with
# zeros first. With the stock 1 GB a checkpoint comes every few seconds of posts, and the full pages
# written after each one make posts wait on the WAL; with checkpoints far apart every WAL file is a new
# one, and filling each with 16 MB of zeros (then syncing it) held up the commits behind it.
set -euo pipefail
cd "$(dirname "$0")/../.."

backend=sqlite
players=1000000
duration=20
runs=1
mixes="posts,world,country,multiplayer,mix,world+posts,country+posts"
soak=0
connections=64
wrk_threads=4
post_share=20
repeat_share=70
new_share=6
db=""
binary=""
io_threads=""
# The cores this script may run on (its affinity, which a container's cpuset narrows), in order.
allowed=$(python3 -c 'import os; print(" ".join(map(str, sorted(os.sched_getaffinity(0)))))')
read -r -a allowed_cores <<<"$allowed"
cores=${#allowed_cores[@]}
wrk_cores=$([ "$cores" -ge 8 ] && echo 4 || echo 0)
while [ $# -gt 0 ]; do
  case "$1" in
    sqlite|postgres) backend=$1 ;;
    --players) players=$2; shift ;;
    --duration) duration=$2; shift ;;
    --runs) runs=$2; shift ;;
    --mixes) mixes=$2; shift ;;
    --soak) soak=$2; shift ;;
    --connections) connections=$2; shift ;;
    --wrk-threads) wrk_threads=$2; shift ;;
    --post-share) post_share=$2; shift ;;
    --repeat-share) repeat_share=$2; shift ;;
    --new-share) new_share=$2; shift ;;
    --db) db=$2; shift ;;
    --io-threads) io_threads=$2; shift ;;
    --wrk-cores) wrk_cores=$2; shift ;;
    --binary) binary=$2; shift ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
  shift
done

command -v wrk >/dev/null || { echo "wrk is not installed" >&2; exit 1; }
for number in "$players" "$duration" "$runs" "$soak" "$connections" "$wrk_threads" "$wrk_cores" "${io_threads:-1}"; do
  [[ "$number" =~ ^[0-9]+$ ]] || { echo "not a whole number: $number" >&2; exit 2; }
done
if [ "$wrk_cores" -ge "$cores" ]; then echo "--wrk-cores must leave the server a core" >&2; exit 2; fi
# The wrk script of a mix (none for posts-db, which pgbench runs); fails for a mix that does not exist.
mix_script() {
  case "$1" in
    posts) echo post.lua ;;
    world|country|multiplayer) echo lists.lua ;;
    mix) echo mix.lua ;;
    posts-db) echo "" ;;
    *) return 1 ;;
  esac
}
# Every mix is known before a database is seeded; beside posts goes a list.
IFS=, read -r -a mix_list <<<"$mixes"
for mix in "${mix_list[@]}"; do
  case "$mix" in
    *+posts) known=$([ "$(mix_script "${mix%+posts}" || true)" = lists.lua ] && echo yes || true) ;;
    *) known=$(mix_script "$mix" >/dev/null && echo yes || true) ;;
  esac
  [ -n "$known" ] || { echo "unknown mix: $mix" >&2; exit 2; }
  if [ "$mix" = posts-db ] && [ "$backend" != postgres ]; then
    echo "posts-db needs the postgres backend" >&2
    exit 2
  fi
done

# The server on the first cores, wrk on the last --wrk-cores. A throw-away PostgreSQL runs anywhere: it
# shares the machine with both, and on the server's cores alone it was no faster.
on_server_cores=()
on_wrk_cores=()
if [ "$wrk_cores" -gt 0 ]; then
  server_list=$(IFS=,; echo "${allowed_cores[*]:0:cores - wrk_cores}")
  wrk_list=$(IFS=,; echo "${allowed_cores[*]:cores - wrk_cores}")
  on_server_cores=(taskset -c "$server_list")
  on_wrk_cores=(taskset -c "$wrk_list")
fi

if [ -z "$binary" ]; then
  build=build/bench
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=OFF >/dev/null
  fi
  cmake --build "$build" --target tolvane-score-server >/dev/null
  binary="$build/server/tolvane-score-server"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-wrk-XXXXXX")
server_pid=""
pg_data=""
pg_user=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  if [ -n "$pg_data" ]; then
    if [ -n "$pg_user" ]; then
      runuser -u "$pg_user" -- /usr/lib/postgresql/15/bin/pg_ctl -D "$pg_data" -m fast -w stop >/dev/null 2>&1 || true
    else
      /usr/lib/postgresql/15/bin/pg_ctl -D "$pg_data" -m fast -w stop >/dev/null 2>&1 || true
    fi
  fi
  rm -rf "$work"
}
trap cleanup EXIT

start_postgres() {
  local bin=/usr/lib/postgresql/15/bin
  pg_data="$work/pgdata"
  local run=()
  if [ "$(id -u)" = 0 ]; then
    pg_user=nobody
    chown nobody: "$work"
    run=(runuser -u nobody --)
  fi
  (cd "$work" && "${run[@]}" "$bin/initdb" -D "$pg_data" -U tolvane --auth=trust -E UTF8 --no-locale >"$work/initdb.log" 2>&1) \
    || { cat "$work/initdb.log" >&2; exit 1; }
  (cd "$work" && "${run[@]}" "$bin/pg_ctl" -D "$pg_data" -l "$pg_data/server.log" -w -t 30 \
      -o "-k $work -p 5432 -c listen_addresses='' -c shared_buffers=512MB -c max_connections=200 \
          -c max_wal_size=16GB -c checkpoint_timeout=30min -c wal_compression=lz4 \
          -c wal_init_zero=off" start >/dev/null) \
    || { cat "$pg_data/server.log" >&2; exit 1; }
  db="postgresql:///postgres?host=$work&port=5432&user=tolvane"
}

if [ -z "$db" ]; then
  if [ "$backend" = postgres ]; then start_postgres; else db="sqlite:$work/scores.db"; fi
  echo "seeding $players players ($backend)"
  "$binary" seed-players "$players" --db "$db" --seed 1
fi

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
serve=(--listen "127.0.0.1:$port" --db "$db" --rate-limit 0 --quiet)
if [ -n "$io_threads" ]; then serve+=(--io-threads "$io_threads"); fi
"${on_server_cores[@]}" "$binary" "${serve[@]}" >"$work/server.log" 2>&1 &
server_pid=$!
# Loading a million players takes a few seconds; a server that stopped or never answers ends the run.
up=""
for _ in $(seq 300); do
  if curl -fs -o /dev/null -X POST -d "table=useTolvane&limit=1" "http://127.0.0.1:$port/GetScoreTL.php"; then
    up=yes
    break
  fi
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$up" ]; then
  echo "the server did not come up; its log:" >&2
  cat "$work/server.log" >&2
  exit 1
fi

export TOLVANE_PLAYERS=$players TOLVANE_POST_SHARE=$post_share TOLVANE_REPEAT_SHARE=$repeat_share TOLVANE_NEW_SHARE=$new_share TOLVANE_SEED=1
url="http://127.0.0.1:$port"

# The posts of post.lua through pgbench, from the same connections and threads on wrk's cores; prints a
# "figures:" line like wrk's, from pgbench's log of every transaction's time.
run_db_posts() {
  local seconds=$1 logs="$work/pgbench" script="$PWD/bench/server/posts-db.sql"
  rm -rf "$logs" && mkdir -p "$logs" # one run's transactions only
  (cd "$logs" && "${on_wrk_cores[@]}" /usr/lib/postgresql/15/bin/pgbench -n -M prepared -c "$connections" \
      -j "$wrk_threads" -T "$seconds" -D "players=$players" -l -f "$script" "$db" \
      >"$work/pgbench.txt" 2>&1) || { cat "$work/pgbench.txt" >&2; exit 1; }
  python3 - "$logs" "$work/pgbench.txt" <<'PY'
import glob, re, sys
# Each line of a pgbench log: client, transaction, its time in microseconds ("failed" for a failed one),
# script, then when it ended.
fields = [line.split()[2] for name in glob.glob(sys.argv[1] + "/pgbench_log.*") for line in open(name)]
times = sorted(int(field) for field in fields if field.isdigit())
seconds = float(re.search(r"duration: (\d+) s", open(sys.argv[2]).read()).group(1))
def at(share):
    return times[min(len(times) - 1, int(share * len(times)))] / 1000 if times else 0
print("figures: requests=%d seconds=%.1f rps=%.0f p50_ms=%.2f p99_ms=%.2f max_ms=%.2f errors=%d" % (
    len(fields), seconds, len(times) / seconds, at(0.5), at(0.99), at(1), len(fields) - len(times)))
PY
}

# One mix for S seconds from C connections and T wrk threads; prints its "figures:" line.
run_mix() {
  local mix=$1 seconds=$2 conns=${3:-$connections} threads=${4:-$wrk_threads} script list=""
  if [ "$mix" = posts-db ]; then run_db_posts "$seconds"; return; fi
  script=$(mix_script "$mix")
  if [ "$script" = lists.lua ]; then list=$mix; fi
  TOLVANE_LIST=$list "${on_wrk_cores[@]}" wrk -t "$threads" -c "$conns" -d "${seconds}s" --latency \
    -s "bench/server/$script" "$url" | grep '^figures:'
}

field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }

# Resident memory in MB: all of it, the anonymous part (the server's own) and the mapped files'.
rss_mb() { awk -v field="$1:" '$1 == field {printf "%.1f", $2 / 1024}' "/proc/$server_pid/status"; }

placing="anywhere"
if [ "$wrk_cores" -gt 0 ]; then placing="on cores $server_list, wrk on $wrk_list"; fi
echo "$backend, $players players, $connections connections, --rate-limit 0${io_threads:+, --io-threads $io_threads}, server $placing"
if [ "$soak" -gt 0 ]; then
  echo "soak: the 80/20 mix for ${soak}s; the server's resident memory every 30 s (MB)"
  run_mix mix "$soak" >"$work/soak.txt" &
  wrk_pid=$!
  elapsed=0
  printf '| seconds | resident | anonymous | mapped files |\n|---|---|---|---|\n'
  while kill -0 "$wrk_pid" 2>/dev/null; do
    printf '| %d | %s | %s | %s |\n' "$elapsed" "$(rss_mb VmRSS)" "$(rss_mb RssAnon)" "$(rss_mb RssFile)"
    sleep 30
    elapsed=$((elapsed + 30))
  done
  wait "$wrk_pid"
  line=$(cat "$work/soak.txt")
  echo "soak: $(field rps "$line") requests/s, p50 $(field p50_ms "$line") ms, p99 $(field p99_ms "$line") ms, $(field requests "$line") requests, $(field errors "$line") errors or non-2xx replies"
  exit 0
fi

printf '| mix | run | requests/s | p50 (ms) | p99 (ms) | max (ms) | errors |\n|---|---|---|---|---|---|---|\n'
row() {
  printf '| %s | %d | %s | %s | %s | %s | %s |\n' "$1" "$2" "$(field rps "$3")" \
    "$(field p50_ms "$3")" "$(field p99_ms "$3")" "$(field max_ms "$3")" "$(field errors "$3")"
}
for mix in "${mix_list[@]}"; do
  for run in $(seq "$runs"); do
    case "$mix" in
      *+posts)
        list=${mix%+posts}
        run_mix posts "$duration" 16 1 >"$work/posts.txt" &
        posts_pid=$!
        line=$(run_mix "$list" "$duration" 48 3)
        wait "$posts_pid"
        row "$list (posts beside)" "$run" "$line"
        row "posts (beside $list)" "$run" "$(cat "$work/posts.txt")" ;;
      *) line=$(run_mix "$mix" "$duration") # a mix that fails ends the run
         row "$mix" "$run" "$line" ;;
    esac
  done
done
