#include "storage/postgres/PostgresStore.h"

#include "storage/ConnectionPool.h"
#include "storage/PostBatcher.h"
#include "storage/postgres/PgHandle.h"
#include "storage/ReachStamp.h"
#include "storage/TaskKindName.h"

#include <algorithm>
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
-- The lists can be answered from these indexes alone (they carry name and avatar too).
CREATE INDEX IF NOT EXISTS players_top_score ON players (score DESC, reached, id_user) INCLUDE (name, avatar);
CREATE INDEX IF NOT EXISTS players_top_country ON players (country, score DESC, reached, id_user)
    INCLUDE (name, avatar);
CREATE INDEX IF NOT EXISTS players_top_wins ON players (wins DESC, score DESC, reached, id_user)
    INCLUDE (name, avatar) WHERE wins > 0;
CREATE TABLE IF NOT EXISTS tasks (
    kind     TEXT NOT NULL,
    position INTEGER NOT NULL,
    record   TEXT NOT NULL,
    PRIMARY KEY (kind, position)
);
)sql";

// A batch of posts in one statement, each id once (the batch merges repeats of an id first). A lower post
// never lowers the best score, and the moment of reaching it only moves when it rises. A post that
// changes nothing (the same best posted again at the next run) writes nothing.
constexpr const char* kPostBatch = R"sql(
INSERT INTO players AS p (id_user, name, avatar, country, score, reached, wins, loses, fails)
SELECT * FROM unnest($1::text[], $2::text[], $3::text[], $4::text[], $5::bigint[], $6::bigint[],
                     $7::bigint[], $8::bigint[], $9::bigint[])
ON CONFLICT (id_user) DO UPDATE SET
    name = EXCLUDED.name, avatar = EXCLUDED.avatar, country = EXCLUDED.country,
    reached = CASE WHEN EXCLUDED.score > p.score THEN EXCLUDED.reached ELSE p.reached END,
    score = GREATEST(p.score, EXCLUDED.score),
    wins = p.wins + EXCLUDED.wins, loses = p.loses + EXCLUDED.loses, fails = p.fails + EXCLUDED.fails
WHERE EXCLUDED.score > p.score OR EXCLUDED.name IS DISTINCT FROM p.name
   OR EXCLUDED.avatar IS DISTINCT FROM p.avatar OR EXCLUDED.country IS DISTINCT FROM p.country
   OR EXCLUDED.wins + EXCLUDED.loses + EXCLUDED.fails > 0
)sql";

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
    }

    bool Healthy() const { return connection.Healthy(); }

    PgConnection connection;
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
        : pool_(connections, [conninfo] { return std::make_unique<Session>(conninfo); }) {
        // The schema must exist before a session prepares its statements.
        PgConnection setup(conninfo);
        PgTransaction transaction(setup);
        setup.Execute(kSchema);
        transaction.Commit();
        batcher_ = std::make_unique<PostBatcher>(writers, kMaxBatch,
                                                 [this](std::span<PendingPost* const> batch) { WriteBatch(batch); });
    }

    // Every queued post is written before the pool goes.
    ~PostgresStore() override { batcher_->Close(); }

    void Post(const PlayerPost& post) override {
        if (post.win == 0 && post.lose == 0 && post.fail == 0) {
            auto session = pool_.Acquire();
            const auto found = session->connection.Run(
                "unchanged", {post.idUser, std::to_string(post.score), post.name, post.avatar, post.country});
            if (found.Rows() > 0) return;
        }
        batcher_->Post(post);
    }

    std::vector<ListRow> TopByScore(int limit) override {
        auto session = pool_.Acquire();
        return ReadRows(session->connection.Run("top_score", {std::to_string(limit)}));
    }

    std::vector<ListRow> TopByCountry(const std::string& country, int limit) override {
        auto session = pool_.Acquire();
        return ReadRows(session->connection.Run("top_country", {country, std::to_string(limit)}));
    }

    std::vector<ListRow> TopByWins(int limit) override {
        auto session = pool_.Acquire();
        return ReadRows(session->connection.Run("top_wins", {std::to_string(limit)}));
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
    // One statement, committed on its own (autocommit), for the whole batch.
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
        session->connection.Run("post_batch",
                                {CloseArray(std::move(ids)), CloseArray(std::move(names)),
                                 CloseArray(std::move(avatars)), CloseArray(std::move(countries)),
                                 CloseArray(std::move(scores)), CloseArray(std::move(reached)),
                                 CloseArray(std::move(wins)), CloseArray(std::move(loses)),
                                 CloseArray(std::move(fails))});
    }

    ReachStamp stamp_; // for loads; posts are stamped in the batcher's queue
    ConnectionPool<Session> pool_;
    std::unique_ptr<PostBatcher> batcher_;
};

} // namespace

std::unique_ptr<ScoreStore> OpenPostgresStore(const std::string& conninfo, std::size_t connections,
                                              std::size_t writers) {
    if (writers == 0) writers = std::clamp<std::size_t>(connections / 2, 1, 8);
    return std::make_unique<PostgresStore>(conninfo, connections, writers);
}

} // namespace tolvane::server
