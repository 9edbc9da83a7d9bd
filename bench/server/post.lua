-- Posts of finished runs from players already on the board: a random seeded player (see seed-players:
-- player i is "seed-<seed>-<i as 8 digits>", named Runner<i>, of country countries[i % 20 + 1]) posts a
-- random score, so some raise their best and most change only the counters.
--
--   wrk -t 4 -c 64 -d 10s --latency -s bench/server/post.lua http://127.0.0.1:PORT
--
-- Environment: TOLVANE_PLAYERS (players seeded, default 100000), TOLVANE_SEED (their seed, default 1),
-- TOLVANE_PREFIX (where the scripts sit, "" by default).

local players = tonumber(os.getenv("TOLVANE_PLAYERS") or "100000")
local seed = os.getenv("TOLVANE_SEED") or "1"
local prefix = os.getenv("TOLVANE_PREFIX") or ""

local countries = { "US", "VN", "BR", "IN", "DE", "FR", "JP", "KR", "RU", "ES",
                    "SA", "CN", "PT", "BE", "HK", "JR", "GB", "IT", "MX", "Null" }
local headers = { ["Content-Type"] = "application/x-www-form-urlencoded" }

local thread_number = 0
function setup(thread)
   thread_number = thread_number + 1
   thread:set("thread_number", thread_number)
end

function init(args)
   math.randomseed(os.time() * 1000 + (thread_number or 0))
end

function request()
   local i = math.random(0, players - 1)
   local body = string.format(
      "table=useTolvane&idUser=seed-%s-%08d&name=Runner%d&avatar=Null&score=%d&country=%s&win=%d&lose=%d&fail=0",
      seed, i, i, math.random(0, 100000), countries[i % 20 + 1], math.random(0, 1), math.random(0, 1))
   return wrk.format("POST", prefix .. "/PostScoreTL.php", headers, body)
end

-- The figures line every mix ends with, from report.lua beside this script.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "./") .. "report.lua")
