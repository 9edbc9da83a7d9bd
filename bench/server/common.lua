-- What every mix shares: the seeded players' countries (player i has countries[i % 20 + 1]), the form's
-- header, a random seed of its own for each wrk thread, and the figures line run-wrk.sh reads (requests,
-- seconds, requests/s, p50, p99, max and errors; a non-2xx reply counts as an error).

countries = { "US", "VN", "BR", "IN", "DE", "FR", "JP", "KR", "RU", "ES",
              "SA", "CN", "PT", "BE", "HK", "JR", "GB", "IT", "MX", "Null" }
formHeaders = { ["Content-Type"] = "application/x-www-form-urlencoded" }

-- wrk runs setup once per thread in its main state; each thread's own state then reads thread_number.
local threads = 0
function setup(thread)
   threads = threads + 1
   thread:set("thread_number", threads)
end

function init(args)
   math.randomseed(os.time() * 1000 + (thread_number or 0))
end

function done(summary, latency, requests)
   local seconds = summary.duration / 1e6
   local errors = summary.errors.connect + summary.errors.read + summary.errors.write
      + summary.errors.status + summary.errors.timeout
   io.write(string.format("figures: requests=%d seconds=%.1f rps=%.0f p50_ms=%.2f p99_ms=%.2f max_ms=%.2f errors=%d\n",
      summary.requests, seconds, summary.requests / seconds, latency:percentile(50) / 1000,
      latency:percentile(99) / 1000, latency.max / 1000, errors))
end
