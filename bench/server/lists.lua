-- The world board as the results page asks for it: the top 30 by best score.
--
--   wrk -t 4 -c 64 -d 10s --latency -s bench/server/lists.lua http://127.0.0.1:PORT
--
-- TOLVANE_PREFIX (environment) is where the scripts sit, "" by default.

local prefix = os.getenv("TOLVANE_PREFIX") or ""

wrk.method = "POST"
wrk.path = prefix .. "/GetScoreTL.php"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.body = "table=useTolvane&limit=30"

function done(summary, latency, requests)
   local seconds = summary.duration / 1e6
   local errors = summary.errors.connect + summary.errors.read + summary.errors.write
      + summary.errors.status + summary.errors.timeout
   io.write(string.format("figures: requests=%d seconds=%.1f rps=%.0f p50_ms=%.2f p99_ms=%.2f max_ms=%.2f errors=%d\n",
      summary.requests, seconds, summary.requests / seconds, latency:percentile(50) / 1000,
      latency:percentile(99) / 1000, latency.max / 1000, errors))
end
