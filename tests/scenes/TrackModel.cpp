#include "TrackModel.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "run/contacts/BarrierController.h"
#include "run/contacts/BarrierInformation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr float kNoGround = -std::numeric_limits<float>::infinity();
constexpr float kLaneWidth = 5.0f;       // the hero's lanes are 5 apart
constexpr float kLevel = 0.05f;          // heights this close are the same surface
constexpr float kRampClimb = 0.6f;       // a ramp's surface rises less than this from one sample to the next
constexpr float kTouch = 0.02f;          // boxes overlapping by less than this only touch
constexpr float kBottomOfWorld = -20.0f; // below this the hero has fallen off the track

// The (z, y) range of a convex polygon cut to a z window; false when they do not meet.
bool RangeInWindow(const std::array<glm::vec2, 4>& polygon, float za, float zb, float& low, float& high) {
    low = std::numeric_limits<float>::infinity();
    high = -low;
    const auto take = [&](float y) {
        low = std::min(low, y);
        high = std::max(high, y);
    };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 p = polygon[i];
        const glm::vec2 q = polygon[(i + 1) % polygon.size()];
        if (p.x >= za && p.x <= zb) take(p.y);
        for (const float edge : {za, zb})
            if ((p.x - edge) * (q.x - edge) < 0.0f) take(p.y + (edge - p.x) / (q.x - p.x) * (q.y - p.y));
    }
    return low <= high;
}

} // namespace

float OncomingReach::Sweep(float speedMove) const {
    // Both speeds scale with the run speed, so the reach does not depend on it.
    const float own = std::abs(speedMove) / fixedDeltaTime;
    return Modules::rangeRunObj * own / (numEditSpeed + own);
}

void CollectSolids(const engine::GameObject& root, const OncomingReach& reach, std::vector<Solid>& out) {
    for (const engine::BoxCollider* box : root.GetComponentsInChildren<engine::BoxCollider>()) {
        if (box->isTrigger() || !box->enabled()) continue;
        const engine::GameObject& object = box->gameObject();
        const engine::Transform& transform = object.transform();
        const engine::Collider::LocalBox local = box->localBox();
        const glm::vec3 across = glm::normalize(transform.TransformDirection({1.0f, 0.0f, 0.0f}));
        if (std::abs(std::abs(across.x) - 1.0f) > 1e-4f) {
            ADD_FAILURE() << object.path() << " is turned about more than the across axis";
            continue;
        }
        Solid solid;
        solid.name = object.path();
        solid.x0 = std::numeric_limits<float>::infinity();
        solid.x1 = -solid.x0;
        solid.z0 = solid.x0;
        solid.z1 = solid.x1;
        // The face at local x = -0.5 is the cross-section; its corners in order round the face.
        constexpr glm::vec2 kFace[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        for (int i = 0; i < 4; ++i) {
            for (const float side : {-0.5f, 0.5f}) {
                const glm::vec3 corner = transform.TransformPoint(
                    local.center + local.size * glm::vec3(side, kFace[i].x, kFace[i].y));
                solid.x0 = std::min(solid.x0, corner.x);
                solid.x1 = std::max(solid.x1, corner.x);
                solid.z0 = std::min(solid.z0, corner.z);
                solid.z1 = std::max(solid.z1, corner.z);
                if (side < 0.0f) solid.section[static_cast<std::size_t>(i)] = {corner.z, corner.y};
            }
        }
        const auto* info = object.GetComponent<BarrierInformation>();
        const TypeBarrier kind = info != nullptr ? info->typeBarrier : TypeBarrier::normal;
        solid.walkable = kind == TypeBarrier::normal || kind == TypeBarrier::neverFall;
        solid.ramp = kind == TypeBarrier::neverFall;
        const auto* group = object.GetComponentInParent<BarrierController>();
        if (group != nullptr && group->speedMove != 0.0f) {
            // Driving towards the hero: its lane is taken from as far back as it gets, at every height
            // it has.
            float low = std::numeric_limits<float>::infinity(), high = -low;
            for (const glm::vec2& c : solid.section) {
                low = std::min(low, c.y);
                high = std::max(high, c.y);
            }
            solid.z0 -= reach.Sweep(group->speedMove);
            solid.section = {glm::vec2{solid.z0, low}, {solid.z1, low}, {solid.z1, high}, {solid.z0, high}};
            solid.walkable = false;
            solid.ramp = false;
        }
        out.push_back(std::move(solid));
    }
}

TrackModel::TrackModel(std::vector<Solid> solids, float zFrom, float zTo, float halfWidth, float halfDepth)
    : solids_(std::move(solids)), zFrom_(zFrom),
      samples_(static_cast<int>(std::floor((zTo - zFrom) / kStep)) + 1) {
    for (int f = 0; f < kFootprints; ++f) {
        float x0 = 0.0f, x1 = 0.0f;
        switch (f) {
        case kLeft:
            x0 = x1 = -kLaneWidth;
            break;
        case kMiddle:
            x0 = x1 = 0.0f;
            break;
        case kRight:
            x0 = x1 = kLaneWidth;
            break;
        case kLeftMiddle:
            x0 = -kLaneWidth;
            break;
        case kMiddleRight:
            x1 = kLaneWidth;
            break;
        default:
            break;
        }
        x0 -= halfWidth;
        x1 += halfWidth;
        columns_[f].resize(static_cast<std::size_t>(samples_));
        for (int s = 0; s < samples_; ++s) {
            const float z = zFrom_ + static_cast<float>(s) * kStep;
            const float za = z - halfDepth, zb = z + halfDepth;
            Column& column = columns_[f][static_cast<std::size_t>(s)];
            for (const Solid& solid : solids_) {
                if (solid.x1 <= x0 + kTouch || solid.x0 >= x1 - kTouch) continue;
                if (solid.z1 <= za || solid.z0 >= zb) continue;
                float low = 0.0f, high = 0.0f;
                if (RangeInWindow(solid.section, za, zb, low, high))
                    column.push_back({low, high, solid.walkable, solid.ramp});
            }
        }
    }
}

const TrackModel::Column& TrackModel::At(int footprint, int sample) const {
    return columns_[footprint][static_cast<std::size_t>(sample)];
}

float TrackModel::SupportUnder(int footprint, int sample, float y) const {
    float best = kNoGround;
    for (const Interval& i : At(footprint, sample))
        if (i.walkable && i.high <= y + (i.ramp ? kRampClimb : kLevel)) best = std::max(best, i.high);
    return best;
}

bool TrackModel::Blocked(int footprint, int sample, float feet, float height) const {
    for (const Interval& i : At(footprint, sample))
        if (i.low < feet + height - kTouch && i.high > feet + kTouch) return true;
    return false;
}

bool TrackModel::Passable(int lane, const HeroMoves& moves, float trackSpeed, const HeroRules& rules,
                          std::string* why) const {
    const int last = samples_ - 1;
    const auto samplesFor = [&](float seconds) {
        return std::max(1, static_cast<int>(std::ceil(seconds * trackSpeed / kStep)));
    };
    const int laneSamples = samplesFor(moves.laneSeconds);
    const int rollSamples = samplesFor(moves.rollSeconds);

    // A state: sample, lane, feet height, samples of roll left (0: standing). A longer roll left can do
    // all a shorter one can, so only the longest is followed per sample, lane and height.
    const auto keyOf = [](int sample, int l, float y) {
        return (static_cast<std::uint64_t>(sample) << 32) | (static_cast<std::uint64_t>(l + 1) << 24) |
               static_cast<std::uint64_t>(std::lround(y * 100.0f) + 100000);
    };
    std::unordered_set<std::uint64_t> standing;
    std::unordered_map<std::uint64_t, int> rolling;
    // Depth first: running on is tried before anything else, and the other options of a state wait on
    // the stack until running on gets nowhere, so the nearest ones to an obstacle are tried first. Every
    // reachable state is still visited before the stretch is declared impassable.
    enum class Try { expand, stand, roll, jump, lane };
    struct Entry {
        int sample;
        int lane;
        float y;
        int roll;
        Try next;
    };
    std::vector<Entry> stack;
    int furthest = 0;
    bool through = false;

    const auto push = [&](int sample, int l, float y, int roll) {
        if (sample >= last) {
            through = true;
            return;
        }
        const std::uint64_t key = keyOf(sample, l, y);
        if (roll == 0) {
            if (!standing.insert(key).second) return;
        } else {
            auto [at, added] = rolling.emplace(key, roll);
            if (!added && at->second >= roll) return;
            at->second = roll;
        }
        furthest = std::max(furthest, sample);
        stack.push_back({sample, l, y, roll, Try::expand});
    };
    const auto footprint = [](int l) { return l + 1; };

    // In the air from `sample` at feet height y0, following a measured profile, until the feet come down
    // on something walkable, the body hits something, or the stretch ends.
    const auto fly = [&](int sample, int l, float y0, const std::vector<float>& profile) {
        const int f = footprint(l);
        float before = y0;
        for (int s = sample + 1; s <= last; ++s) {
            const float t = static_cast<float>(s - sample) * kStep / trackSpeed;
            const float feet = y0 + HeroMoves::At(profile, moves.frameTime, t);
            if (feet < kBottomOfWorld) return;
            if (feet <= before) {
                float landing = kNoGround;
                for (const Interval& i : At(f, s))
                    if (i.walkable && i.high >= feet - 1e-3f &&
                        i.high <= before + (i.ramp ? kRampClimb : kLevel))
                        landing = std::max(landing, i.high);
                if (landing > kNoGround) {
                    if (!Blocked(f, s, landing, moves.height)) push(s, l, landing, 0);
                    return;
                }
            }
            if (Blocked(f, s, feet, moves.height)) return;
            before = feet;
        }
        through = true;
    };

    const auto changeLane = [&](const Entry& e) {
        for (const int to : {e.lane - 1, e.lane + 1}) {
            if (to < -1 || to > 1) continue;
            const int both = std::min(e.lane, to) < 0 ? kLeftMiddle : kMiddleRight;
            const int end = e.sample + laneSamples;
            bool clear = true;
            for (int m = e.sample + 1; m <= std::min(end, last) && clear; ++m)
                clear = !Blocked(both, m, e.y, moves.height);
            if (!clear) continue;
            if (end >= last) {
                through = true;
                return;
            }
            const float under = SupportUnder(footprint(to), end, e.y);
            if (under == kNoGround || under > e.y + kLevel) continue;
            if (under < e.y - kLevel)
                fly(end, to, e.y, moves.drop);
            else
                push(end, to, under, 0);
        }
    };

    const float ground = SupportUnder(footprint(lane), 0, 0.0f);
    if (ground > kNoGround && !Blocked(footprint(lane), 0, ground, moves.height)) push(0, lane, ground, 0);

    while (!stack.empty() && !through) {
        const Entry e = stack.back();
        stack.pop_back();
        const int f = footprint(e.lane);
        switch (e.next) {
        case Try::stand:
            // A roll ends early when the hero jumps or changes lane: it stands up here.
            if (!Blocked(f, e.sample, e.y, moves.height)) push(e.sample, e.lane, e.y, 0);
            break;
        case Try::roll:
            push(e.sample, e.lane, e.y, rollSamples);
            break;
        case Try::jump:
            fly(e.sample, e.lane, e.y, moves.jump);
            break;
        case Try::lane:
            changeLane(e);
            break;
        case Try::expand: {
            if (e.roll > 0) {
                stack.push_back({e.sample, e.lane, e.y, e.roll, Try::stand});
            } else {
                if (rules.laneChange) stack.push_back({e.sample, e.lane, e.y, 0, Try::lane});
                if (rules.roll) stack.push_back({e.sample, e.lane, e.y, 0, Try::roll});
                if (rules.jump) stack.push_back({e.sample, e.lane, e.y, 0, Try::jump});
            }
            // Run (or roll) on to the next sample: up a ramp, along a surface, or off an edge.
            const float next = SupportUnder(f, e.sample + 1, e.y);
            if (next == kNoGround) break;
            if (next < e.y - kLevel) {
                fly(e.sample, e.lane, e.y, moves.drop);
            } else {
                const int roll = std::max(e.roll - 1, 0);
                const float height = roll > 0 ? moves.rollHeight : moves.height;
                if (!Blocked(f, e.sample + 1, next, height)) push(e.sample + 1, e.lane, next, roll);
            }
            break;
        }
        }
    }
    if (!through && why != nullptr)
        *why = fmt::format("from lane {} the hero gets no further than z = {:.1f}", lane,
                           zFrom_ + static_cast<float>(furthest) * kStep);
    return through;
}
