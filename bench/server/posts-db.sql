-- The posts of post.lua sent straight to PostgreSQL, one post per transaction, with the upsert the
-- server's post batches run (without the batch's arrays and the rows it keeps for its list check). Run by
-- run-wrk.sh's "posts-db" mix through pgbench, to show what the database alone does on this machine.
-- A copy on purpose, so that the figures compare like with like: keep its ON CONFLICT clause the same as
-- kPostBatch's in server/storage/postgres/PostgresStore.cpp.
--
--   pgbench -n -M prepared -c 64 -j 4 -T 20 -D players=1000000 -f bench/server/posts-db.sql DB
\set i random(0, :players - 1)
\set score random(0, 100000)
\set win random(0, 1)
\set lose random(0, 1)
INSERT INTO players AS p (id_user, name, avatar, country, score, reached, wins, loses, fails)
VALUES ('seed-1-' || lpad(:i::text, 8, '0'), 'Runner' || :i, 'Null',
        (ARRAY['US', 'VN', 'BR', 'IN', 'DE', 'FR', 'JP', 'KR', 'RU', 'ES',
               'SA', 'CN', 'PT', 'BE', 'HK', 'JR', 'GB', 'IT', 'MX', 'Null'])[:i % 20 + 1],
        :score, (extract(epoch FROM clock_timestamp()) * 1000000)::bigint, :win, :lose, 0)
ON CONFLICT (id_user) DO UPDATE SET
    prior_country = p.country,
    name = EXCLUDED.name, avatar = EXCLUDED.avatar, country = EXCLUDED.country,
    reached = CASE WHEN EXCLUDED.score > p.score THEN EXCLUDED.reached ELSE p.reached END,
    score = GREATEST(p.score, EXCLUDED.score),
    wins = p.wins + EXCLUDED.wins, loses = p.loses + EXCLUDED.loses, fails = p.fails + EXCLUDED.fails
WHERE EXCLUDED.score > p.score OR EXCLUDED.name IS DISTINCT FROM p.name
   OR EXCLUDED.avatar IS DISTINCT FROM p.avatar OR EXCLUDED.country IS DISTINCT FROM p.country
   OR EXCLUDED.wins + EXCLUDED.loses + EXCLUDED.fails > 0;
