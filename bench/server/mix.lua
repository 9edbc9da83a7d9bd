-- The load of a busy day: players finishing runs post their best score, and the results page and the
-- opponent loader fetch country lists. As in the game, most posts repeat a player's unchanged best
-- (the post at every run reset); the others raise the score, count a head-to-head result or come from a
-- new player.
--
-- Set by run-wrk.sh through the environment: TOLVANE_PLAYERS (players seeded), TOLVANE_POST_SHARE
-- (percent of requests that are posts), TOLVANE_REPEAT_SHARE (percent of posts that change nothing),
-- TOLVANE_NEW_SHARE (percent of posts from new players, at most what the repeats leave),
-- TOLVANE_PREFIX (where the scripts sit), TOLVANE_SEED (the seed the players were made with).

-- The countries, the form's header, the seeding per thread and the figures line: common.lua beside this.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "./") .. "common.lua")

local players = tonumber(os.getenv("TOLVANE_PLAYERS") or "1000000")
local postShare = tonumber(os.getenv("TOLVANE_POST_SHARE") or "20")
local repeatShare = tonumber(os.getenv("TOLVANE_REPEAT_SHARE") or "70")
local newShare = math.min(tonumber(os.getenv("TOLVANE_NEW_SHARE") or "6"), 100 - repeatShare)
local prefix = os.getenv("TOLVANE_PREFIX") or ""
local seed = os.getenv("TOLVANE_SEED") or "1"

-- The seeding gives player i the country countries[i % 20 + 1] and the name Runner<i>.
local function country()
   return countries[math.random(#countries)]
end

local function postBody(id, name, score, countryCode, win, lose)
   return string.format(
      "table=useTolvane&idUser=%s&name=%s&avatar=Null&score=%d&country=%s&win=%d&lose=%d&fail=0",
      id, name, score, countryCode, win, lose)
end

local function post()
   local body
   local i = math.random(0, players - 1)
   local id = string.format("seed-%s-%08d", seed, i)
   local roll = math.random(100)
   if roll <= repeatShare then
      -- The same profile and a best no higher than the stored one: nothing to write.
      body = postBody(id, "Runner" .. i, 0, countries[i % 20 + 1], 0, 0)
   elseif roll <= 100 - newShare then
      -- A new best, or a head-to-head result to count.
      body = postBody(id, "Runner" .. i, math.random(0, 400000), countries[i % 20 + 1], math.random(0, 1),
         math.random(0, 1))
   else
      body = postBody(string.format("new-%d-%d", thread_number or 0, math.random(1, 1000000000)),
         "Newcomer", math.random(0, 50000), country(), 0, 0)
   end
   return wrk.format("POST", prefix .. "/PostScoreTL.php", formHeaders, body)
end

local function countryList()
   local body = "table=useTolvane&limit=30&country=" .. country()
   return wrk.format("POST", prefix .. "/GetScoreCountryTL.php", formHeaders, body)
end

function request()
   if math.random(100) <= postShare then
      return post()
   end
   return countryList()
end

