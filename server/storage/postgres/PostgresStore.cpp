#include "storage/postgres/PostgresStore.h"

#include "storage/ConnectionPool.h"
#include "storage/ListCache.h"
#include "storage/ListRounds.h"
#include "storage/StorageError.h"
#include "storage/PostBatcher.h"
#include "storage/postgres/PgHandle.h"
#include "storage/ReachStamp.h"
#include "storage/TaskKindName.h"

#include <algorithm>
#include <map>
#include <atomic>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tolvane::server {

namespace {

// Two servers starting together take turns at creating the schema.
constexpr const char* kSchema = R"sql(
SELECT pg_advisory_xact_lock(7461766);
CREATE TABLE IF NOT EXISTS players (
    id_user TEXT COLLATE "C" PRIMARY KEY,
    name    TEXT NOT NULL,
    avatar  TEXT NOT NULL,
    country TEXT COLLATE "C" NOT NULL,
    score   BIGINT NOT NULL,
    reached BIGINT NOT NULL,
    wins    BIGINT NOT NULL DEFAULT 0,
    loses   BIGINT NOT NULL DEFAULT 0,
    fails   BIGINT NOT NULL DEFAULT 0
);
-- Indexes and columns are looked up before they are made: CREATE INDEX IF NOT EXISTS and ALTER TABLE
-- ADD COLUMN IF NOT EXISTS lock the table before they look, so a server starting beside running ones
-- would wait for their writes under way, hold up the writes behind it and cancel a vacuum of the table.
-- The lists can be answered from these indexes alone (they carry name and avatar too).
DO $$ BEGIN
IF to_regclass('players_top_score') IS NULL THEN
    CREATE INDEX players_top_score ON players (score DESC, reached, id_user) INCLUDE (name, avatar);
END IF;
IF to_regclass('players_top_country') IS NULL THEN
    CREATE INDEX players_top_country ON players (country, score DESC, reached, id_user) INCLUDE (name, avatar);
END IF;
IF to_regclass('players_top_wins') IS NULL THEN
    CREATE INDEX players_top_wins ON players (wins DESC, score DESC, reached, id_user)
        INCLUDE (name, avatar) WHERE wins > 0;
END IF;
END $$;
CREATE TABLE IF NOT EXISTS tasks (
    kind     TEXT NOT NULL,
    position INTEGER NOT NULL,
    record   TEXT NOT NULL,
    PRIMARY KEY (kind, position)
);
-- The country a post moved its player away from, so that the list the player left is known.
DO $$ BEGIN
IF NOT EXISTS (SELECT 1 FROM pg_attribute
               WHERE attrelid = 'players'::regclass AND attname = 'prior_country' AND NOT attisdropped) THEN
    ALTER TABLE players ADD COLUMN prior_country TEXT COLLATE "C";
END IF;
END $$;
-- Where the lists' versions come from: one sequence, so that every version is newer than those before it.
CREATE SEQUENCE IF NOT EXISTS list_version;
SELECT nextval('list_version') WHERE NOT (SELECT is_called FROM list_version);
-- Each top list's version: moved after every commit that may enter it while some server keeps it. A list
-- is at the greater of its own row and the floor (kind -1), which moves every list at once (a load, or a
-- batch whose effect is not known); a list without a row has not moved since the floor.
CREATE TABLE IF NOT EXISTS list_versions (
    kind    SMALLINT NOT NULL, -- 0 world, 1 country, 2 wins; -1 the floor
    country TEXT COLLATE "C" NOT NULL,
    version BIGINT NOT NULL,
    PRIMARY KEY (kind, country)
);
INSERT INTO list_versions (kind, country, version) SELECT -1, '', nextval('list_version')
WHERE NOT EXISTS (SELECT 1 FROM list_versions WHERE kind = -1);
-- One row for each list a server is keeping or about to keep, with the version it was fetched under:
-- its last row, or pending while the fetch is under way. Rows of older versions are of no use to
-- anyone. Its contents need not survive a crash, hence no log.
CREATE UNLOGGED TABLE IF NOT EXISTS list_bounds (
    fetch_id BIGINT PRIMARY KEY,
    version  BIGINT NOT NULL,
    kind     SMALLINT NOT NULL, -- 0 world, 1 country, 2 wins
    country  TEXT COLLATE "C" NOT NULL,
    pending  BOOLEAN NOT NULL,
    filled   BOOLEAN NOT NULL DEFAULT false, -- holds a whole list's depth of rows
    score    BIGINT NOT NULL DEFAULT 0,
    wins     BIGINT NOT NULL DEFAULT 0
);
DO $$ BEGIN
IF to_regclass('list_bounds_version') IS NULL THEN
    CREATE INDEX list_bounds_version ON list_bounds (version);
END IF;
END $$;
)sql";

// A list is kept under a version only when no post that may enter it commits between its fetch and its
// version's next move. A server about to fetch a list for keeping first records it as pending (committed),
// then fetches it and records its last row; a writer, once its batch has committed, compares the changed
// rows with the records of the lists' current versions and moves those that may be entered. A record the
// writer cannot see yet was committed after the writer's commit, so the fetch behind it sees the batch.
// Each list moves on its own: a post entering one country's list leaves the others served from memory.
constexpr const char* kVersions = "SELECT kind, country, version FROM list_versions";
constexpr const char* kMoveFloor = "UPDATE list_versions SET version = nextval('list_version') WHERE kind = -1";
constexpr const char* kMarkPending =
    "INSERT INTO list_bounds (fetch_id, version, kind, country, pending) VALUES ($4, $1, $2, $3, true)";
// The records of the lists' current versions ("="), or of older ones ("<").
#define TOLVANE_CURRENT_BOUNDS(compare)                                                                    \
    "SELECT b.* FROM list_bounds b LEFT JOIN list_versions v ON v.kind = b.kind AND v.country = b.country " \
    "WHERE b.version " compare " GREATEST((SELECT version FROM list_versions WHERE kind = -1), "           \
    "COALESCE(v.version, 0))"
// Now and then a server clears the records of older versions (rows another server is clearing are left to it).
constexpr const char* kClearBounds = "DELETE FROM list_bounds WHERE fetch_id IN (SELECT fetch_id FROM ("
    TOLVANE_CURRENT_BOUNDS("<") " FOR UPDATE OF b SKIP LOCKED) old)";
// Each fetches a list's whole depth and records its last row in the same snapshot.
constexpr const char* kKeepWorld = R"sql(
WITH top AS MATERIALIZED (
    SELECT name, avatar, score, wins, reached, id_user FROM players ORDER BY score DESC, reached, id_user LIMIT 100),
bound AS (UPDATE list_bounds SET pending = false, filled = (SELECT count(*) FROM top) >= 100,
          score = COALESCE((SELECT min(score) FROM top), 0) WHERE fetch_id = $1)
SELECT name, avatar, score FROM top ORDER BY score DESC, reached, id_user
)sql";
constexpr const char* kKeepCountry = R"sql(
WITH top AS MATERIALIZED (
    SELECT name, avatar, score, wins, reached, id_user FROM players WHERE country = $2
    ORDER BY score DESC, reached, id_user LIMIT 100),
bound AS (UPDATE list_bounds SET pending = false, filled = (SELECT count(*) FROM top) >= 100,
          score = COALESCE((SELECT min(score) FROM top), 0) WHERE fetch_id = $1)
SELECT name, avatar, score FROM top ORDER BY score DESC, reached, id_user
)sql";
constexpr const char* kKeepWins = R"sql(
WITH top AS MATERIALIZED (
    SELECT name, avatar, score, wins, reached, id_user FROM players WHERE wins > 0
    ORDER BY wins DESC, score DESC, reached, id_user LIMIT 100),
last AS (SELECT wins, score FROM top ORDER BY wins, score LIMIT 1),
bound AS (UPDATE list_bounds SET pending = false, filled = (SELECT count(*) FROM top) >= 100,
          score = COALESCE((SELECT score FROM last), 0), wins = COALESCE((SELECT wins FROM last), 0)
          WHERE fetch_id = $1)
SELECT name, avatar, wins FROM top ORDER BY wins DESC, score DESC, reached, id_user
)sql";

// A batch of posts in one statement, each id once (the batch merges repeats of an id first). A lower post
// never lowers the best score, and the moment of reaching it only moves when it rises. A post that
// changes nothing (the same best posted again at the next run) writes nothing.
constexpr const char* kPostBatch = R"sql(
WITH written AS (
INSERT INTO players AS p (id_user, name, avatar, country, score, reached, wins, loses, fails)
SELECT * FROM unnest($1::text[], $2::text[], $3::text[], $4::text[], $5::bigint[], $6::bigint[],
                     $7::bigint[], $8::bigint[], $9::bigint[])
ON CONFLICT (id_user) DO UPDATE SET
    prior_country = p.country,
    name = EXCLUDED.name, avatar = EXCLUDED.avatar, country = EXCLUDED.country,
    reached = CASE WHEN EXCLUDED.score > p.score THEN EXCLUDED.reached ELSE p.reached END,
    score = GREATEST(p.score, EXCLUDED.score),
    wins = p.wins + EXCLUDED.wins, loses = p.loses + EXCLUDED.loses, fails = p.fails + EXCLUDED.fails
WHERE EXCLUDED.score > p.score OR EXCLUDED.name IS DISTINCT FROM p.name
   OR EXCLUDED.avatar IS DISTINCT FROM p.avatar OR EXCLUDED.country IS DISTINCT FROM p.country
   OR EXCLUDED.wins + EXCLUDED.loses + EXCLUDED.fails > 0
RETURNING p.country, p.prior_country, p.score, p.wins
)
-- The changed rows stay with the session for the check that follows the commit (a batch rolled back
-- leaves the former batch's rows, which can only move the version once more).
SELECT set_config('tolvane.changed_countries', COALESCE(array_agg(country)::text, '{}'), false),
       set_config('tolvane.changed_priors', COALESCE(array_agg(prior_country)::text, '{}'), false),
       set_config('tolvane.changed_scores', COALESCE(array_agg(score)::text, '{}'), false),
       set_config('tolvane.changed_wins', COALESCE(array_agg(wins)::text, '{}'), false)
FROM written
)sql";

// Right after the batch's commit, in the same round trip: moves the version of each list kept under its
// current version that a changed row may enter. A player on a list stands at or above its last row
// (scores and wins never fall), so comparing with the last row covers the players on it; a player who
// moved away from a country is compared with that country's list too. A version never goes back: of two
// writers moving one list, the later commit keeps the higher number.
constexpr const char* kCheckBatch = R"sql(
WITH w AS (
    SELECT * FROM unnest(COALESCE(current_setting('tolvane.changed_countries', true), '{}')::text[],
                         COALESCE(current_setting('tolvane.changed_priors', true), '{}')::text[],
                         COALESCE(current_setting('tolvane.changed_scores', true), '{}')::bigint[],
                         COALESCE(current_setting('tolvane.changed_wins', true), '{}')::bigint[])
        AS w(country, prior_country, score, wins)),
kept AS ()sql" TOLVANE_CURRENT_BOUNDS("=") R"sql(),
entered AS (
    SELECT DISTINCT b.kind, b.country FROM w JOIN kept b
      ON (b.kind <> 1 OR b.country = w.country OR b.country = w.prior_country)
     AND (b.kind <> 2 OR w.wins > 0)
     AND (b.pending OR NOT b.filled
          OR (b.kind <> 2 AND w.score >= b.score)
          OR (b.kind = 2 AND (w.wins > b.wins OR (w.wins = b.wins AND w.score >= b.score)))))
INSERT INTO list_versions AS v (kind, country, version)
SELECT kind, country, nextval('list_version') FROM entered ORDER BY kind, country
ON CONFLICT (kind, country) DO UPDATE SET version = GREATEST(v.version, EXCLUDED.version)
)sql";
#undef TOLVANE_CURRENT_BOUNDS

// True when a post would change nothing: the player is stored with this profile and a best at least
// as high (the game posts its unchanged best at every run). Answering those from a read saves a write
// transaction and its flush.
constexpr const char* kUnchanged = "SELECT 1 FROM players WHERE id_user = $1 AND score >= $2 AND name = $3 "
                                   "AND avatar = $4 AND country = $5";
constexpr const char* kTopByScore =
    "SELECT name, avatar, score FROM players ORDER BY score DESC, reached, id_user LIMIT $1";
constexpr const char* kTopByCountry = "SELECT name, avatar, score FROM players WHERE country = $1 "
                                      "ORDER BY score DESC, reached, id_user LIMIT $2";
constexpr const char* kTopByWins = "SELECT name, avatar, wins FROM players WHERE wins > 0 "
                                   "ORDER BY wins DESC, score DESC, reached, id_user LIMIT $1";
constexpr const char* kTasks = "SELECT record FROM tasks WHERE kind = $1 ORDER BY position";
constexpr const char* kDeleteTasks = "DELETE FROM tasks WHERE kind = $1";
constexpr const char* kInsertTask = "INSERT INTO tasks (kind, position, record) VALUES ($1, $2, $3)";
// Serialises seeding against a concurrent import of the same kind.
constexpr const char* kLockTasks = "SELECT pg_advisory_xact_lock(7461767, hashtext($1))";
constexpr const char* kCountTasks = "SELECT COUNT(*) FROM tasks WHERE kind = $1";

constexpr const char* kLoadStage = R"sql(
CREATE TEMPORARY TABLE players_load (
    id_user TEXT, name TEXT, avatar TEXT, country TEXT, score BIGINT, reached BIGINT,
    wins BIGINT, loses BIGINT, fails BIGINT
) ON COMMIT DROP
)sql";
constexpr const char* kLoadCopy = "COPY players_load FROM STDIN";
constexpr const char* kLoadMerge = R"sql(
INSERT INTO players AS p SELECT * FROM players_load
ON CONFLICT (id_user) DO UPDATE SET
    name = EXCLUDED.name, avatar = EXCLUDED.avatar, country = EXCLUDED.country, score = EXCLUDED.score,
    reached = EXCLUDED.reached, wins = EXCLUDED.wins, loses = EXCLUDED.loses, fails = EXCLUDED.fails
)sql";

// A batch takes at most this many posts, so one statement never grows long.
constexpr std::size_t kMaxBatch = 512;

class Session {
public:
    explicit Session(const std::string& conninfo) : connection(conninfo) {
        connection.Prepare("post_batch", kPostBatch, 9);
        connection.Prepare("unchanged", kUnchanged, 5);
        connection.Prepare("top_score", kTopByScore, 1);
        connection.Prepare("top_country", kTopByCountry, 2);
        connection.Prepare("top_wins", kTopByWins, 1);
        connection.Prepare("tasks", kTasks, 1);
        connection.Prepare("delete_tasks", kDeleteTasks, 1);
        connection.Prepare("insert_task", kInsertTask, 3);
        connection.Prepare("lock_tasks", kLockTasks, 1);
        connection.Prepare("count_tasks", kCountTasks, 1);
        connection.Prepare("check_batch", kCheckBatch, 0);
        connection.Prepare("move_floor", kMoveFloor, 0);
        connection.Prepare("mark_pending", kMarkPending, 4);
        connection.Prepare("clear_bounds", kClearBounds, 0);
        connection.Prepare("keep_world", kKeepWorld, 1);
        connection.Prepare("keep_country", kKeepCountry, 2);
        connection.Prepare("keep_wins", kKeepWins, 1);
    }

    bool Healthy() const { return connection.Healthy(); }

    PgConnection connection;
};

// A connection that only reads the lists' versions.
class VersionConnection : public PgConnection {
public:
    explicit VersionConnection(const std::string& conninfo) : PgConnection(conninfo) {
        Prepare("versions", kVersions, 0);
    }
};

int KindNumber(ListKind kind) {
    switch (kind) {
    case ListKind::world:
        return 0;
    case ListKind::country:
        return 1;
    case ListKind::wins:
        break;
    }
    return 2;
}

// Every list's version as one read found them.
struct ListVersions {
    std::uint64_t floor = 0;
    std::map<std::pair<int, std::string>, std::uint64_t, std::less<>> moved;

    std::uint64_t Of(ListKind kind, const std::string& country) const {
        const auto found = moved.find(std::pair{KindNumber(kind), country});
        return found == moved.end() ? floor : std::max(floor, found->second);
    }
};

std::vector<ListRow> ReadRows(const PgResult& result) {
    std::vector<ListRow> rows;
    rows.reserve(static_cast<std::size_t>(result.Rows()));
    for (int row = 0; row < result.Rows(); ++row) {
        rows.push_back(ListRow{result.Text(row, 0), result.Text(row, 1), result.Int(row, 2)});
    }
    return rows;
}

// COPY's text format: backslash, tab and line breaks must be escaped inside a value.
void AppendCopyValue(std::string& out, std::string_view value) {
    for (const char c : value) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

// An array literal for a text[] parameter: every element quoted, its quotes and backslashes escaped.
void AppendArrayElement(std::string& out, std::string_view value) {
    out += out.empty() ? "{\"" : ",\"";
    for (const char c : value) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

void AppendArrayNumber(std::string& out, std::int64_t value) {
    out += out.empty() ? "{" : ",";
    out += std::to_string(value);
}

std::string CloseArray(std::string array) {
    if (array.empty()) return "{}";
    array += '}';
    return array;
}

// One row of a batch: the posts of one id folded together in order, as if stored one after another.
struct MergedPost {
    PlayerPost post;
    std::int64_t reached = 0;
};

std::vector<MergedPost> MergeById(std::span<PendingPost* const> batch) {
    std::vector<MergedPost> merged;
    std::unordered_map<std::string_view, std::size_t> index;
    merged.reserve(batch.size());
    for (const auto* pending : batch) {
        const auto& post = *pending->post;
        const auto [found, fresh] = index.try_emplace(post.idUser, merged.size());
        if (fresh) {
            merged.push_back(MergedPost{post, pending->stamp});
            continue;
        }
        auto& into = merged[found->second];
        if (post.score > into.post.score) {
            into.post.score = post.score;
            into.reached = pending->stamp;
        }
        into.post.name = post.name;
        into.post.avatar = post.avatar;
        into.post.country = post.country;
        into.post.win += post.win;
        into.post.lose += post.lose;
        into.post.fail += post.fail;
    }
    // Concurrent batches lock their rows in the same order, so they never deadlock.
    std::sort(merged.begin(), merged.end(),
              [](const MergedPost& a, const MergedPost& b) { return a.post.idUser < b.post.idUser; });
    return merged;
}

void InsertTasks(Session& session, TaskKind kind, std::span<const std::string> records) {
    int position = 0;
    for (const auto& record : records) {
        session.connection.Run("insert_task",
                               {std::string(TaskKindName(kind)), std::to_string(position++), record});
    }
}

class PostgresStore final : public ScoreStore {
public:
    PostgresStore(const std::string& conninfo, std::size_t connections, std::size_t writers)
        : versionPool_(kVersionReads, [conninfo] { return std::make_unique<VersionConnection>(conninfo); }),
          pool_(connections, [conninfo] { return std::make_unique<Session>(conninfo); }) {
        // The schema must exist before a session prepares its statements.
        PgConnection setup(conninfo);
        PgTransaction transaction(setup);
        setup.Execute(kSchema);
        transaction.Commit();
        batcher_ = std::make_unique<PostBatcher>(writers, kMaxBatch, stamp_,
                                                 [this](std::span<PendingPost* const> batch) { WriteBatch(batch); });
        versionRounds_ = std::make_unique<ListRounds>(kVersionRounds, kMaxRound,
                                                      [this](std::vector<LaterList>& round) { AnswerRound(round); });
        fetches_ = std::make_unique<ListRounds>(kFetchThreads, 1, [this](std::vector<LaterList>& round) {
            for (auto& request : round)
                AnswerFetched(request);
        });
    }

    // Every queued post and list is answered before the pool goes.
    ~PostgresStore() override {
        batcher_->Close();
        versionRounds_->Close(); // hands its misses to the fetches
        fetches_->Close();
    }

    void Post(const PlayerPost& post) override {
        if (post.win == 0 && post.lose == 0 && post.fail == 0) {
            auto session = pool_.Acquire();
            const auto found = session->connection.Run(
                "unchanged", {post.idUser, std::to_string(post.score), post.name, post.avatar, post.country});
            if (found.Rows() > 0) return;
        }
        batcher_->Post(post);
    }

    // A post with a counter changes its row for sure and goes to the writers without waiting. One
    // without may change nothing (the unchanged best the game posts at every run): Post answers most of
    // those with one quick read instead of a place in a batch, which the 80/20 mix measured faster.
    bool QueuesPost(const PlayerPost& post) const override {
        return post.win != 0 || post.lose != 0 || post.fail != 0;
    }
    void PostLater(const PlayerPost& post, PostDone done) override { batcher_->PostLater(post, std::move(done)); }

    std::vector<ListRow> TopByScore(int limit) override { return List(ListKind::world, {}, limit); }

    std::vector<ListRow> TopByCountry(const std::string& country, int limit) override {
        return List(ListKind::country, country, limit);
    }

    std::vector<ListRow> TopByWins(int limit) override { return List(ListKind::wins, {}, limit); }

    // A list costs a round trip for the versions even when kept: the round trips are shared by rounds of
    // requests on threads of the store's own, and no thread waits for them.
    bool QueuesLists() const override { return true; }
    void ListLater(const ListQuery& query, ListDone done) override {
        // A list deeper than the kept ones always comes from the database: no version to read first.
        auto& queue = query.limit > VersionedListCache::kDepth ? fetches_ : versionRounds_;
        queue->Add(LaterList{query, std::move(done)});
    }

    void LoadPlayers(std::span<const PlayerPost> players) override {
        std::string data;
        data.reserve(players.size() * 96);
        for (const auto& player : players) {
            AppendCopyValue(data, player.idUser);
            data += '\t';
            AppendCopyValue(data, player.name);
            data += '\t';
            AppendCopyValue(data, player.avatar);
            data += '\t';
            AppendCopyValue(data, player.country);
            for (const std::int64_t value :
                 {player.score, stamp_.Next(), player.win, player.lose, player.fail}) {
                data += '\t';
                data += std::to_string(value);
            }
            data += '\n';
        }
        auto session = pool_.Acquire();
        PgTransaction transaction(session->connection);
        session->connection.Execute(kLoadStage);
        session->connection.CopyIn(kLoadCopy, data);
        session->connection.Execute(kLoadMerge);
        transaction.Commit();
        // Whole rows were replaced, scores may have fallen: no kept list can be trusted.
        MoveVersion(*session);
        session->connection.Execute("ANALYZE players");
    }

    std::vector<std::string> Tasks(TaskKind kind) override {
        auto session = pool_.Acquire();
        const auto result = session->connection.Run("tasks", {std::string(TaskKindName(kind))});
        std::vector<std::string> records;
        for (int row = 0; row < result.Rows(); ++row)
            records.push_back(result.Text(row, 0));
        return records;
    }

    void ReplaceTasks(TaskKind kind, std::span<const std::string> records) override {
        auto session = pool_.Acquire();
        PgTransaction transaction(session->connection);
        session->connection.Run("lock_tasks", {std::string(TaskKindName(kind))});
        session->connection.Run("delete_tasks", {std::string(TaskKindName(kind))});
        InsertTasks(*session, kind, records);
        transaction.Commit();
    }

    bool SeedTasksIfEmpty(TaskKind kind, std::span<const std::string> records) override {
        auto session = pool_.Acquire();
        PgTransaction transaction(session->connection);
        session->connection.Run("lock_tasks", {std::string(TaskKindName(kind))});
        const auto count = session->connection.Run("count_tasks", {std::string(TaskKindName(kind))});
        if (count.Int(0, 0) > 0) return false;
        InsertTasks(*session, kind, records);
        transaction.Commit();
        return true;
    }

private:
    // A connection is taken only to fetch: a list served from memory needs none but the version's.
    std::vector<ListRow> List(ListKind kind, const std::string& country, int limit) {
        const auto direct = [&](int rows) {
            auto session = pool_.Acquire();
            return Direct(*session, kind, country, rows);
        };
        try {
            if (limit > VersionedListCache::kDepth) return direct(limit);
            const auto version = [&] { return versions_.Get([this] { return ReadVersions(); })->Of(kind, country); };
            const auto keep = [&](std::uint64_t under) {
                auto session = pool_.Acquire();
                return FetchToKeep(*session, kind, country, under);
            };
            return cache_.Get(kind, country, limit, version, keep, direct);
        } catch (const StorageError&) {
            // The database may have restarted and its version gone back: keep nothing from before.
            cache_.DropAll();
            throw;
        }
    }

    // One read of the versions for a whole round of requests, each of which came before it began. The kept
    // lists are answered here; the others are fetched on threads that may wait for the database.
    void AnswerRound(std::vector<LaterList>& round) {
        std::shared_ptr<const ListVersions> versions;
        try {
            versions = ReadVersions();
        } catch (const StorageError&) {
            cache_.DropAll();
            const auto failure = std::current_exception();
            for (auto& request : round)
                AnswerList(request, {}, failure);
            return;
        }
        for (auto& request : round) {
            const auto& query = request.query;
            const auto& country = query.kind == ListKind::country ? query.country : std::string();
            if (auto rows = cache_.Kept(query.kind, country, query.limit, versions->Of(query.kind, country))) {
                AnswerList(request, std::move(*rows), nullptr);
            } else {
                fetches_->Add(std::move(request));
                request.done = nullptr;
            }
        }
    }

    // On a fetch thread: the list as any store answers it in place, which may wait for the database.
    void AnswerFetched(LaterList& request) {
        auto done = std::move(request.done);
        request.done = nullptr;
        ScoreStore::ListLater(request.query, std::move(done));
    }

    static std::vector<ListRow> Direct(Session& session, ListKind kind, const std::string& country, int limit) {
        switch (kind) {
        case ListKind::world:
            return ReadRows(session.connection.Run("top_score", {std::to_string(limit)}));
        case ListKind::country:
            return ReadRows(session.connection.Run("top_country", {country, std::to_string(limit)}));
        case ListKind::wins:
            break;
        }
        return ReadRows(session.connection.Run("top_wins", {std::to_string(limit)}));
    }

    // Records the list as pending under `version`, then fetches it and records its last row: one round
    // trip.
    std::vector<ListRow> FetchToKeep(Session& session, ListKind kind, const std::string& country,
                                     std::uint64_t version) {
        const auto id = std::to_string(fetchBase_ + nextFetch_.fetch_add(1, std::memory_order_relaxed));
        std::vector<PgConnection::Step> steps;
        if (version >= clearedBelow_.load(std::memory_order_relaxed) + kClearEvery) {
            clearedBelow_.store(version, std::memory_order_relaxed);
            steps.push_back({"clear_bounds", {}});
        }
        steps.push_back({"mark_pending", {std::to_string(version), std::to_string(KindNumber(kind)), country, id}});
        if (kind == ListKind::country) {
            steps.push_back({"keep_country", {id, country}});
        } else {
            steps.push_back({kind == ListKind::world ? "keep_world" : "keep_wins", {id}});
        }
        return ReadRows(session.connection.RunTogether(steps).back());
    }

    // On connections of their own, so that a busy pool never holds up a list served from memory.
    std::shared_ptr<const ListVersions> ReadVersions() {
        auto connection = versionPool_.Acquire();
        const auto result = connection->Run("versions", {});
        auto versions = std::make_shared<ListVersions>();
        for (int row = 0; row < result.Rows(); ++row) {
            const auto kind = static_cast<int>(result.Int(row, 0));
            const auto version = static_cast<std::uint64_t>(result.Int(row, 2));
            if (kind < 0) {
                versions->floor = version;
            } else {
                versions->moved.emplace(std::pair{kind, result.Text(row, 1)}, version);
            }
        }
        return versions;
    }

    // Every list at once.
    static void MoveVersion(Session& session) { session.connection.Run("move_floor", {}); }

    // One transaction for the whole batch; once it has committed the version moves if a changed row may
    // enter a kept list, and only then are the posts answered.
    void WriteBatch(std::span<PendingPost* const> batch) {
        std::string ids, names, avatars, countries, scores, reached, wins, loses, fails;
        for (const auto& merged : MergeById(batch)) {
            const auto& post = merged.post;
            AppendArrayElement(ids, post.idUser);
            AppendArrayElement(names, post.name);
            AppendArrayElement(avatars, post.avatar);
            AppendArrayElement(countries, post.country);
            AppendArrayNumber(scores, post.score);
            AppendArrayNumber(reached, merged.reached);
            AppendArrayNumber(wins, post.win);
            AppendArrayNumber(loses, post.lose);
            AppendArrayNumber(fails, post.fail);
        }
        auto session = pool_.Acquire();
        std::vector<PgConnection::Step> steps;
        steps.push_back({"post_batch",
                         {CloseArray(std::move(ids)), CloseArray(std::move(names)), CloseArray(std::move(avatars)),
                          CloseArray(std::move(countries)), CloseArray(std::move(scores)),
                          CloseArray(std::move(reached)), CloseArray(std::move(wins)), CloseArray(std::move(loses)),
                          CloseArray(std::move(fails))}});
        steps.push_back({"check_batch", {}});
        try {
            session->connection.RunTogether(steps);
        } catch (const PgStepError& error) {
            // Refused: nothing was written, and the batcher tries the posts one at a time.
            if (error.step == 0 && error.answered) throw;
            // The batch committed, or may have, without its check: the version moves regardless. When its
            // commit is not known, or the version does not move (another server could then go on serving a
            // list without these posts), none of the posts is answered "Done", and none is written again.
            const bool committed = error.step > 0;
            std::exception_ptr failure = committed ? nullptr : std::current_exception();
            try {
                auto other = pool_.Acquire();
                MoveVersion(*other);
            } catch (const StorageError&) {
                failure = std::current_exception();
            }
            if (failure) {
                for (auto* pending : batch)
                    pending->error = failure;
            }
        }
    }

    ReachStamp stamp_; // for loads and, in the batcher's queue, for posts
    static constexpr std::uint64_t kClearEvery = 64;

    VersionedListCache cache_;
    static constexpr int kVersionReads = 16;
    SharedReads<std::shared_ptr<const ListVersions>> versions_{kVersionReads};
    ConnectionPool<VersionConnection> versionPool_;
    std::atomic<std::uint64_t> clearedBelow_{0};
    // Ids of this server's list fetches; the random start keeps two servers' ids apart.
    const std::int64_t fetchBase_ = static_cast<std::int64_t>(std::random_device{}() & 0x3fffffff) << 32;
    std::atomic<std::int64_t> nextFetch_{0};
    ConnectionPool<Session> pool_;
    std::unique_ptr<PostBatcher> batcher_;
    static constexpr std::size_t kVersionRounds = 4;
    static constexpr std::size_t kMaxRound = 4096;
    static constexpr std::size_t kFetchThreads = 8;
    std::unique_ptr<ListRounds> versionRounds_;
    std::unique_ptr<ListRounds> fetches_;
};

} // namespace

std::unique_ptr<ScoreStore> OpenPostgresStore(const std::string& conninfo, std::size_t connections,
                                              std::size_t writers) {
    if (writers == 0) writers = std::clamp<std::size_t>(connections / 2, 1, 8);
    return std::make_unique<PostgresStore>(conninfo, connections, writers);
}

} // namespace tolvane::server
