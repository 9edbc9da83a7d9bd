-- A top list as the results page and the opponent loader ask for it: 30 rows of the world board
-- (TOLVANE_LIST=world, the default), of a random country's (country) or of the head-to-head winners
-- (multiplayer).
--
--   TOLVANE_LIST=country wrk -t 4 -c 64 -d 10s --latency -s bench/server/lists.lua http://127.0.0.1:PORT
--
-- TOLVANE_PREFIX (environment) is where the scripts sit, "" by default.

-- The countries, the form's header, the seeding per thread and the figures line: common.lua beside this.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "./") .. "common.lua")

local prefix = os.getenv("TOLVANE_PREFIX") or ""
local list = os.getenv("TOLVANE_LIST") or "world"

local scripts = { world = "/GetScoreTL.php", country = "/GetScoreCountryTL.php",
                  multiplayer = "/GetDataMultiplayerTL.php" }
local path = scripts[list]
if path == nil then
   error("TOLVANE_LIST must be world, country or multiplayer, not " .. list)
end

function request()
   local body = "table=useTolvane&limit=30"
   if list == "country" then
      body = body .. "&country=" .. countries[math.random(#countries)]
   end
   return wrk.format("POST", prefix .. path, formHeaders, body)
end

