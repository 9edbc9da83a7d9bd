#include "storage/board/MemoryBoard.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include <sys/mman.h>

namespace tolvane::server {
namespace {

// Memory in 2 MiB blocks that the kernel is asked to back with huge pages. A board reads its players
// and tree nodes at random, where each read misses the cache and, on 4 KiB pages, the page tables too:
// on this server's machine a random read in 256 MiB took 230 ns on 4 KiB pages and 160 ns on huge ones.
constexpr std::size_t kHugeBlock = std::size_t{2} << 20;

void* HugeAlloc(std::size_t bytes) {
    const std::size_t size = (bytes + kHugeBlock - 1) / kHugeBlock * kHugeBlock;
    void* block = std::aligned_alloc(kHugeBlock, size);
    if (block == nullptr) throw std::bad_alloc();
    ::madvise(block, size, MADV_HUGEPAGE); // a hint: without it the block works all the same
    return block;
}

struct HugeFree {
    void operator()(void* block) const { std::free(block); }
};

// Fixed-size nodes cut from blocks that double from 64 KiB (a small board stays small) to 2 MiB.
class NodePool {
public:
    explicit NodePool(std::size_t nodeBytes) : size_((nodeBytes + 63) / 64 * 64) {}
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

    // Makes sure the next `count` Gets cannot fail, so that a change to a tree, once begun, ends.
    void Reserve(std::size_t count) {
        while (spare_ + left_ / size_ < count) {
            while (left_ >= size_) Put(Carve());
            const std::size_t bytes = blocks_.empty() ? std::size_t{64} << 10 : std::min(kHugeBlock, last_ * 2);
            void* block = bytes == kHugeBlock ? HugeAlloc(bytes) : std::aligned_alloc(64, bytes);
            if (block == nullptr) throw std::bad_alloc();
            blocks_.emplace_back(block);
            next_ = static_cast<char*>(block);
            left_ = last_ = bytes;
        }
    }

    void* Get() {
        if (free_ != nullptr) {
            void* node = free_;
            free_ = *static_cast<void**>(free_);
            --spare_;
            return node;
        }
        Reserve(1);
        return Carve();
    }

    void Put(void* node) {
        *static_cast<void**>(node) = free_;
        free_ = node;
        ++spare_;
    }

private:
    std::size_t size_;
    std::vector<std::unique_ptr<void, HugeFree>> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t last_ = 0;
    void* free_ = nullptr;
    std::size_t spare_ = 0; // nodes on the free list

    void* Carve() {
        void* node = next_;
        next_ += size_;
        left_ -= size_;
        return node;
    }
};

// One player. The lists hold no copy of any text: their keys carry what ranks a player and the
// player's index, and only equal keys come back here for the ids.
struct Player {
    std::string idUser;
    std::string name;
    std::string avatar;
    std::int64_t score = 0;
    std::int64_t reached = 0;
    std::int64_t wins = 0;
    std::int64_t loses = 0;
    std::int64_t fails = 0;
    std::uint32_t country = 0;
};

// The score and country lists' key: best first, then the earlier `reached`, then the id.
struct ScoreKey {
    std::int64_t score = 0;
    std::int64_t reached = 0;
    std::uint32_t index = 0;

    static ScoreKey Of(const Player& p, std::uint32_t index) { return {p.score, p.reached, index}; }
};

// The wins list's: most wins first, then as the score list.
struct WinsKey {
    std::int64_t wins = 0;
    std::int64_t score = 0;
    std::int64_t reached = 0;
    std::uint32_t index = 0;

    static WinsKey Of(const Player& p, std::uint32_t index) { return {p.wins, p.score, p.reached, index}; }
};

// A B+ tree of keys held in its nodes, so that a step down reads one node and no player; its leaves are
// chained for reading a list from the top. `Less` orders two keys, reading the players' ids only when
// everything else is equal. A node that falls below half full takes keys from a neighbour or merges
// with it, so the tree stays dense however players move: with a quarter as the floor, posts that carried
// players from the crowded middle of the scores towards the top left the nodes they came from thin, and
// the score trees of a million players grew by 28 MB over 20 million posts, against 4 MB now.
template <typename Key, typename Less>
class RankTree {
public:
    struct Pools;

    RankTree(Less less, Pools& pools)
        : less_(less), pools_(pools), root_(NewLeaf()), first_(static_cast<Leaf*>(root_)) {}
    ~RankTree() { Free(root_); }
    RankTree(const RankTree&) = delete;
    RankTree& operator=(const RankTree&) = delete;

    void Insert(const Key& key) {
        Key up{};
        if (Node* right = Insert(root_, key, up)) {
            auto* root = NewInner();
            root->count = 2;
            root->kids[0] = root_;
            root->kids[1] = right;
            root->keys[1] = up;
            root_ = root;
        }
    }

    // `key` must be in the tree.
    void Erase(const Key& key) {
        Erase(root_, key);
        if (!root_->leaf && root_->count == 1) {
            auto* old = static_cast<Inner*>(root_);
            root_ = old->kids[0];
            Delete(old);
        }
    }

    // Calls `visit` with the keys in order until it returns false.
    template <typename Visit>
    void Walk(Visit&& visit) const {
        for (const Leaf* leaf = first_; leaf != nullptr; leaf = leaf->next) {
            for (std::uint32_t i = 0; i < leaf->count; ++i) {
                if (!visit(leaf->keys[i])) return;
            }
        }
    }

private:
    static constexpr std::uint32_t kCapacity = 64;
    static constexpr std::uint32_t kLeast = kCapacity / 2;

    // Both kinds hold up to kCapacity entries, with room for one more while a node splits. In an inner
    // node keys[i] (i >= 1) is the least any key under kids[i] can be; keys[0] is unused.
    struct Node {
        explicit Node(bool isLeaf) : leaf(isLeaf) {}
        bool leaf;
        std::uint32_t count = 0;
        Key keys[kCapacity + 1];
    };
    struct Leaf : Node {
        Leaf() : Node(true) {}
        Leaf* next = nullptr;
    };
    struct Inner : Node {
        Inner() : Node(false) {}
        Node* kids[kCapacity + 1];
    };

    Leaf* NewLeaf() { return new (pools_.leaves.Get()) Leaf; }
    Inner* NewInner() { return new (pools_.inners.Get()) Inner; }
    void Delete(Leaf* leaf) { pools_.leaves.Put(leaf); }
    void Delete(Inner* inner) { pools_.inners.Put(inner); }

    void Free(Node* node) {
        if (node->leaf) {
            Delete(static_cast<Leaf*>(node));
            return;
        }
        auto* inner = static_cast<Inner*>(node);
        for (std::uint32_t i = 0; i < inner->count; ++i) Free(inner->kids[i]);
        Delete(inner);
    }

    // A node's keys are fetched all at once before its search, which then waits for one miss, not one
    // per step.
    static void Fetch(const Node* node) {
        const char* keys = reinterpret_cast<const char*>(node->keys);
        const std::size_t bytes = node->count * sizeof(Key);
        for (std::size_t at = 0; at < bytes; at += 64) __builtin_prefetch(keys + at);
    }

    // The first position whose key is not before `key`.
    std::uint32_t LowerBound(const Node* node, std::uint32_t from, const Key& key) const {
        Fetch(node);
        std::uint32_t low = from;
        std::uint32_t high = node->count;
        while (low < high) {
            const std::uint32_t middle = (low + high) / 2;
            if (less_(node->keys[middle], key)) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low;
    }

    // The child whose range holds `key`: the last whose least key is not after it.
    std::uint32_t ChildFor(const Inner* inner, const Key& key) const {
        Fetch(inner);
        std::uint32_t low = 1;
        std::uint32_t high = inner->count;
        while (low < high) {
            const std::uint32_t middle = (low + high) / 2;
            if (less_(key, inner->keys[middle])) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low - 1;
    }

    template <typename T>
    static void Shift(T* items, std::uint32_t from, std::uint32_t count, std::ptrdiff_t by) {
        std::memmove(items + static_cast<std::ptrdiff_t>(from) + by, items + from, (count - from) * sizeof(T));
    }

    // Inserts below `node`; when `node` had to split, returns the new right half and sets `up` to its
    // least key.
    Node* Insert(Node* node, const Key& key, Key& up) {
        std::uint32_t at = 0;
        Node* kid = nullptr;
        if (node->leaf) {
            at = LowerBound(node, 0, key);
            Shift(node->keys, at, node->count, 1);
            node->keys[at] = key;
        } else {
            auto* inner = static_cast<Inner*>(node);
            const std::uint32_t child = ChildFor(inner, key);
            Key kidUp{};
            kid = Insert(inner->kids[child], key, kidUp);
            if (kid == nullptr) return nullptr;
            at = child + 1;
            Shift(inner->keys, at, inner->count, 1);
            Shift(inner->kids, at, inner->count, 1);
            inner->keys[at] = kidUp;
            inner->kids[at] = kid;
        }
        if (++node->count <= kCapacity) return nullptr;

        const std::uint32_t half = node->count / 2;
        Node* right = nullptr;
        if (node->leaf) {
            auto* leaf = static_cast<Leaf*>(node);
            auto* fresh = NewLeaf();
            fresh->next = leaf->next;
            leaf->next = fresh;
            right = fresh;
        } else {
            auto* fresh = NewInner();
            std::memcpy(fresh->kids, static_cast<Inner*>(node)->kids + half, (node->count - half) * sizeof(Node*));
            right = fresh;
        }
        std::memcpy(right->keys, node->keys + half, (node->count - half) * sizeof(Key));
        right->count = node->count - half;
        node->count = half;
        up = right->keys[0];
        return right;
    }

    // Erases below `node`; returns whether `node` is now below half full.
    bool Erase(Node* node, const Key& key) {
        if (node->leaf) {
            const std::uint32_t at = LowerBound(node, 0, key);
            Shift(node->keys, at + 1, node->count, -1);
            --node->count;
        } else {
            auto* inner = static_cast<Inner*>(node);
            const std::uint32_t child = ChildFor(inner, key);
            if (Erase(inner->kids[child], key)) Refill(inner, child);
        }
        return node->count < kLeast;
    }

    // Kid `child` of `parent` is short: it merges with a neighbour when both fit in one node, else the
    // two share their entries evenly.
    void Refill(Inner* parent, std::uint32_t child) {
        if (parent->count < 2) return;
        const std::uint32_t left = child > 0 ? child - 1 : child;
        Node* a = parent->kids[left];
        Node* b = parent->kids[left + 1];
        // In an inner node the right one's least key is the parent's, so the entries are the same
        // (least key, kid) pairs on both sides of the line.
        if (!b->leaf) b->keys[0] = parent->keys[left + 1];
        const std::uint32_t total = a->count + b->count;
        if (total <= kCapacity) {
            std::memcpy(a->keys + a->count, b->keys, b->count * sizeof(Key));
            if (a->leaf) {
                static_cast<Leaf*>(a)->next = static_cast<Leaf*>(b)->next;
                Delete(static_cast<Leaf*>(b));
            } else {
                std::memcpy(static_cast<Inner*>(a)->kids + a->count, static_cast<Inner*>(b)->kids,
                            b->count * sizeof(Node*));
                Delete(static_cast<Inner*>(b));
            }
            a->count = total;
            Shift(parent->keys, left + 2, parent->count, -1);
            Shift(parent->kids, left + 2, parent->count, -1);
            --parent->count;
            return;
        }
        const std::uint32_t half = total / 2;
        if (a->count > half) {
            const std::uint32_t moved = a->count - half;
            Shift(b->keys, 0, b->count, moved);
            std::memcpy(b->keys, a->keys + half, moved * sizeof(Key));
            if (!a->leaf) {
                auto* ia = static_cast<Inner*>(a);
                auto* ib = static_cast<Inner*>(b);
                Shift(ib->kids, 0, b->count, moved);
                std::memcpy(ib->kids, ia->kids + half, moved * sizeof(Node*));
            }
            a->count = half;
            b->count += moved;
        } else {
            const std::uint32_t moved = half - a->count;
            std::memcpy(a->keys + a->count, b->keys, moved * sizeof(Key));
            Shift(b->keys, moved, b->count, -static_cast<std::ptrdiff_t>(moved));
            if (!a->leaf) {
                auto* ia = static_cast<Inner*>(a);
                auto* ib = static_cast<Inner*>(b);
                std::memcpy(ia->kids + a->count, ib->kids, moved * sizeof(Node*));
                Shift(ib->kids, moved, b->count, -static_cast<std::ptrdiff_t>(moved));
            }
            a->count = half;
            b->count -= moved;
        }
        parent->keys[left + 1] = b->keys[0];
    }

public:
    // The nodes of all the trees of one board come from its pools, one for leaves and one for inner nodes.
    struct Pools {
        NodePool leaves{sizeof(Leaf)};
        NodePool inners{sizeof(Inner)};

        // Room for two inserts into trees of any height this board can reach (a split adds a leaf
        // and at most one inner node per level, and a level holds at least 8 times the one below).
        void Reserve() {
            leaves.Reserve(2);
            inners.Reserve(32);
        }
    };

private:
    Less less_;
    Pools& pools_;
    Node* root_;
    Leaf* first_; // the leftmost leaf: never merged away, since merges keep the left node
};

} // namespace

struct MemoryBoard::Impl {
    // Players live in chunks of one huge page each, so growing never moves one.
    struct Chunk {
        static constexpr std::uint32_t kSize = kHugeBlock / sizeof(Player);
        Chunk() : players(static_cast<Player*>(HugeAlloc(kSize * sizeof(Player)))) {
            std::uninitialized_default_construct_n(players.get(), kSize);
        }
        ~Chunk() { std::destroy_n(players.get(), kSize); }
        Chunk(const Chunk&) = delete;
        Chunk& operator=(const Chunk&) = delete;
        std::unique_ptr<Player, HugeFree> players;
    };

    struct ByScore {
        const Impl* board;
        bool operator()(const ScoreKey& a, const ScoreKey& b) const {
            if (a.score != b.score) return a.score > b.score;
            if (a.reached != b.reached) return a.reached < b.reached;
            return a.index != b.index && board->At(a.index).idUser < board->At(b.index).idUser;
        }
    };
    struct ByWins {
        const Impl* board;
        bool operator()(const WinsKey& a, const WinsKey& b) const {
            if (a.wins != b.wins) return a.wins > b.wins;
            return ByScore{board}({a.score, a.reached, a.index}, {b.score, b.reached, b.index});
        }
    };
    using ScoreTree = RankTree<ScoreKey, ByScore>;
    using WinsTree = RankTree<WinsKey, ByWins>;

    struct Country {
        Country(std::string code, Impl* board)
            : name(std::move(code)), players(ByScore{board}, board->scorePools) {}
        std::string name;
        ScoreTree players;
    };

    std::vector<std::unique_ptr<Chunk>> chunks;
    std::uint32_t count = 0;

    // The id index: open addressing with linear probing. A slot is 0 when empty, else the id's 32-bit
    // hash above the player's index + 1; a lookup compares ids only where the hashes agree, and growing
    // places the slots again from their hashes without reading a player.
    std::vector<std::uint64_t> slots;
    std::size_t mask = 0;

    ScoreTree::Pools scorePools;
    WinsTree::Pools winsPools;
    ScoreTree scores{ByScore{this}, scorePools};
    WinsTree wins{ByWins{this}, winsPools}; // the players with at least one win
    std::deque<Country> countries;
    std::unordered_map<std::string, std::uint32_t> countryIds;

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    Player& At(std::uint32_t index) const { return chunks[index / Chunk::kSize]->players.get()[index % Chunk::kSize]; }

    static std::uint32_t Hash(std::string_view id) {
        const std::uint64_t hash = std::hash<std::string_view>{}(id);
        return static_cast<std::uint32_t>(hash ^ (hash >> 32));
    }

    // The index of the player with this id, or kNone.
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t Lookup(std::string_view id) const {
        if (slots.empty()) return kNone;
        const std::uint32_t hash = Hash(id);
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const std::uint64_t slot = slots[i];
            if (slot == 0) return kNone;
            if (static_cast<std::uint32_t>(slot >> 32) == hash) {
                const auto index = static_cast<std::uint32_t>(slot) - 1;
                if (At(index).idUser == id) return index;
            }
        }
    }

    static void Place(std::vector<std::uint64_t>& table, std::size_t tableMask, std::uint64_t slot) {
        std::size_t i = static_cast<std::uint32_t>(slot >> 32) & tableMask;
        while (table[i] != 0) i = (i + 1) & tableMask;
        table[i] = slot;
    }

    // The slot for a new player at the end, with room made for them in the index. The caller fills it,
    // then Admit counts, indexes and ranks it: a failure before that leaves the board as it was.
    Player& Fresh() {
        if (count == kNone - 1) throw std::length_error("the board is full");
        if ((static_cast<std::size_t>(count) + 1) * 2 > slots.size()) {
            const std::size_t size = slots.empty() ? 1024 : slots.size() * 2;
            std::vector<std::uint64_t> grown(size, 0);
            for (const auto slot : slots) {
                if (slot != 0) Place(grown, size - 1, slot);
            }
            slots = std::move(grown);
            mask = size - 1;
        }
        if (count / Chunk::kSize == chunks.size()) chunks.push_back(std::make_unique<Chunk>());
        return At(count);
    }

    // Before any player leaves a list: the inserts that follow cannot fail then.
    void ReserveNodes() {
        scorePools.Reserve();
        winsPools.Reserve();
    }

    void Admit(Player& player) {
        const std::uint32_t index = count++;
        Place(slots, mask, (static_cast<std::uint64_t>(Hash(player.idUser)) << 32) | count);
        Link(player, index);
    }

    std::uint32_t CountryId(const std::string& code) {
        if (const auto found = countryIds.find(code); found != countryIds.end()) return found->second;
        const auto id = static_cast<std::uint32_t>(countries.size());
        countries.emplace_back(code, this);
        try {
            countryIds.emplace(code, id);
        } catch (...) {
            countries.pop_back();
            throw;
        }
        return id;
    }

    void Link(const Player& player, std::uint32_t index) {
        scores.Insert(ScoreKey::Of(player, index));
        countries[player.country].players.Insert(ScoreKey::Of(player, index));
        if (player.wins > 0) wins.Insert(WinsKey::Of(player, index));
    }

    void Unlink(const Player& player, std::uint32_t index) {
        scores.Erase(ScoreKey::Of(player, index));
        countries[player.country].players.Erase(ScoreKey::Of(player, index));
        if (player.wins > 0) wins.Erase(WinsKey::Of(player, index));
    }

    void Put(const BoardPlayer& row) {
        const std::uint32_t country = CountryId(row.country);
        const std::uint32_t index = Lookup(row.idUser);
        const bool added = index == kNone;
        Player& player = added ? Fresh() : At(index);
        if (added) player.idUser.assign(row.idUser);
        // The names rank nothing; they change before the player leaves the lists, so a failed copy
        // leaves the lists as they were.
        player.name.assign(row.name);
        player.avatar.assign(row.avatar);
        ReserveNodes();
        if (!added) Unlink(player, index);
        player.country = country;
        player.score = row.score;
        player.reached = row.reached;
        player.wins = row.wins;
        player.loses = row.loses;
        player.fails = row.fails;
        if (added) {
            Admit(player);
        } else {
            Link(player, index);
        }
    }

    bool Apply(const PlayerPost& post, std::int64_t stamp) {
        const std::uint32_t index = Lookup(post.idUser);
        if (index == kNone) {
            const std::uint32_t country = CountryId(post.country);
            Player& added = Fresh();
            added.idUser.assign(post.idUser);
            added.name.assign(post.name);
            added.avatar.assign(post.avatar);
            added.country = country;
            added.score = post.score;
            added.reached = stamp;
            added.wins = post.win;
            added.loses = post.lose;
            added.fails = post.fail;
            ReserveNodes();
            Admit(added);
            return true;
        }
        Player& p = At(index);
        const bool raised = post.score > p.score;
        const bool moved = countries[p.country].name != post.country;
        if (!raised && !moved && post.win == 0 && post.lose == 0 && post.fail == 0 && p.name == post.name &&
            p.avatar == post.avatar) {
            return false;
        }
        // Everything that can fail comes before the player leaves any list.
        const std::uint32_t country = moved ? CountryId(post.country) : p.country;
        if (p.name != post.name) p.name.assign(post.name);
        if (p.avatar != post.avatar) p.avatar.assign(post.avatar);
        ReserveNodes();

        // A player leaves only the lists whose keys change, and comes back after.
        const bool rewins = raised || post.win != 0;
        const bool rewinsListed = rewins && p.wins > 0;
        const bool winsAfter = rewins && p.wins + post.win > 0;
        if (raised) scores.Erase(ScoreKey::Of(p, index));
        if (raised || moved) countries[p.country].players.Erase(ScoreKey::Of(p, index));
        if (rewinsListed) wins.Erase(WinsKey::Of(p, index));
        if (raised) {
            p.score = post.score;
            p.reached = stamp;
            scores.Insert(ScoreKey::Of(p, index));
        }
        if (raised || moved) {
            p.country = country;
            countries[country].players.Insert(ScoreKey::Of(p, index));
        }
        p.wins += post.win;
        p.loses += post.lose;
        p.fails += post.fail;
        if (winsAfter) wins.Insert(WinsKey::Of(p, index));
        return true;
    }

    bool Unchanged(const PlayerPost& post) const {
        const std::uint32_t index = Lookup(post.idUser);
        if (index == kNone) return false;
        const Player& p = At(index);
        return post.win == 0 && post.lose == 0 && post.fail == 0 && p.score >= post.score && p.name == post.name &&
               p.avatar == post.avatar && countries[p.country].name == post.country;
    }

    std::optional<BoardPlayer> Find(const std::string& idUser) const {
        const std::uint32_t index = Lookup(idUser);
        if (index == kNone) return std::nullopt;
        const Player& p = At(index);
        return BoardPlayer{p.idUser, p.name,  p.avatar, countries[p.country].name, p.score, p.reached,
                           p.wins,   p.loses, p.fails};
    }

    template <typename Tree>
    std::vector<ListRow> Rows(const Tree& tree, int limit) const {
        std::vector<ListRow> rows;
        if (limit < 1) return rows;
        // Room for a list as the scripts ask for it; a country may hold far fewer than the board.
        rows.reserve(std::min<std::size_t>({static_cast<std::size_t>(limit), count, 128}));
        tree.Walk([&](const auto& key) {
            const Player& p = At(key.index);
            rows.push_back(ListRow{p.name, p.avatar, std::is_same_v<Tree, WinsTree> ? p.wins : p.score});
            return static_cast<int>(rows.size()) < limit;
        });
        return rows;
    }

    std::vector<ListRow> TopByCountry(const std::string& country, int limit) const {
        const auto found = countryIds.find(country);
        if (found == countryIds.end()) return {};
        return Rows(countries[found->second].players, limit);
    }
};

MemoryBoard::MemoryBoard() : impl_(std::make_unique<Impl>()) {}
MemoryBoard::~MemoryBoard() = default;
MemoryBoard::MemoryBoard(MemoryBoard&&) noexcept = default;
MemoryBoard& MemoryBoard::operator=(MemoryBoard&&) noexcept = default;

// A board moved from holds no one; changing it starts it afresh.
void MemoryBoard::Put(const BoardPlayer& player) {
    if (!impl_) impl_ = std::make_unique<Impl>();
    impl_->Put(player);
}

bool MemoryBoard::Apply(const PlayerPost& post, std::int64_t stamp) {
    if (!impl_) impl_ = std::make_unique<Impl>();
    return impl_->Apply(post, stamp);
}

bool MemoryBoard::Unchanged(const PlayerPost& post) const { return impl_ && impl_->Unchanged(post); }

std::optional<BoardPlayer> MemoryBoard::Find(const std::string& idUser) const {
    return impl_ ? impl_->Find(idUser) : std::nullopt;
}

std::vector<ListRow> MemoryBoard::TopByScore(int limit) const {
    return impl_ ? impl_->Rows(impl_->scores, limit) : std::vector<ListRow>{};
}

std::vector<ListRow> MemoryBoard::TopByCountry(const std::string& country, int limit) const {
    return impl_ ? impl_->TopByCountry(country, limit) : std::vector<ListRow>{};
}

std::vector<ListRow> MemoryBoard::TopByWins(int limit) const {
    return impl_ ? impl_->Rows(impl_->wins, limit) : std::vector<ListRow>{};
}

std::size_t MemoryBoard::Size() const { return impl_ ? impl_->count : 0; }

void MemoryBoard::Clear() {
    if (impl_) impl_ = std::make_unique<Impl>();
}

} // namespace tolvane::server
