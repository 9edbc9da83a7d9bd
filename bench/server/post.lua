-- Posts of finished runs from players already on the board: a random seeded player (see seed-players:
-- player i is "seed-<seed>-<i as 8 digits>", named Runner<i>, of country countries[i % 20 + 1]) posts a
-- random score, so some raise their best and most change only the counters.
--
--   wrk -t 4 -c 64 -d 10s --latency -s bench/server/post.lua http://127.0.0.1:PORT
--
-- Environment: TOLVANE_PLAYERS (players seeded, default 100000), TOLVANE_SEED (their seed, default 1),
-- TOLVANE_PREFIX (where the scripts sit, "" by default).

-- The countries, the form's header, the seeding per thread and the figures line: common.lua beside this.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "./") .. "common.lua")

local players = tonumber(os.getenv("TOLVANE_PLAYERS") or "100000")
local seed = os.getenv("TOLVANE_SEED") or "1"
local prefix = os.getenv("TOLVANE_PREFIX") or ""

function request()
   local i = math.random(0, players - 1)
   local body = string.format(
      "table=useTolvane&idUser=seed-%s-%08d&name=Runner%d&avatar=Null&score=%d&country=%s&win=%d&lose=%d&fail=0",
      seed, i, i, math.random(0, 100000), countries[i % 20 + 1], math.random(0, 1), math.random(0, 1))
   return wrk.format("POST", prefix .. "/PostScoreTL.php", formHeaders, body)
end

