/*
 * Plays a jump, a roll and a lane change on a real hero and turns them into figures that track
 * models can plan with. MeasureHeroMoves gives each move a fresh Stage, steps its world frame by
 * frame, and records heights or counts frames. At later reads such a height profile at a time
 * between or beyond its samples. Results stay in a map keyed by the run speed, so a speed is
 * measured once.
 */
#include "HeroMoves.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "run/hero/HeroController.h"
#include "TestWorld.h"

#include <map>

namespace {

constexpr float kGravity = 9.81f;
constexpr int kMaxFrames = 600;
// The jump is followed this far below its take-off: deeper than any drop on the track.
constexpr float kMeasureDepth = 14.0f;

// A world with ground, walls and a hero whose run is under way at the given speed.
struct Stage {
    explicit Stage(float speedGame) {
        ground = &world.AddGround(-40.0f, 200.0f);
        world.AddSideWalls();
        hero = &world.AddHero();
        // Both globals are set before StartRun so that they are in place when the run begins.
        Modules::gameGuide = "NO";
        Modules::speedGame = speedGame;
        world.StartRun();
        world.Settle();
    }
    float Y() const { return hero->transform().position().y; }

    TestWorld world;
    engine::GameObject* ground = nullptr;
    HeroController* hero = nullptr;
};

} // namespace

float HeroMoves::At(const std::vector<float>& profile, float frameTime, float seconds) {
    if (profile.empty()) return 0.0f;
    const float at = seconds / frameTime;
    const auto last = static_cast<float>(profile.size() - 1);
    // Sample i is the height at i * frameTime, and times in between are interpolated: {0, 1, 3} at
    // 0.5 s per frame gives 2 at 0.75 s. Exactly on the last sample there is no right neighbour,
    // hence the size check.
    if (at <= last) {
        const auto i = static_cast<std::size_t>(at);
        const float f = at - static_cast<float>(i);
        return i + 1 < profile.size() ? profile[i] + f * (profile[i + 1] - profile[i]) : profile[i];
    }
    // Past the measurement: free fall from the last measured speed.
    const float speed =
        profile.size() >= 2 ? (profile.back() - profile[profile.size() - 2]) / frameTime : 0.0f;
    const float t = (at - last) * frameTime;
    return profile.back() + speed * t - 0.5f * kGravity * t * t;
}

const HeroMoves& MeasureHeroMoves(float speedGame) {
    static std::map<float, HeroMoves> measured;
    if (auto found = measured.find(speedGame); found != measured.end()) return found->second;

    HeroMoves moves;
    moves.speedGame = speedGame;
    {
        // The jump, with the ground taken away once the hero is up, so the fall can be followed below
        // the take-off height.
        Stage stage(speedGame);
        HeroController& hero = *stage.hero;
        moves.frameTime = stage.world.frameTime();
        const glm::vec3 box = hero.myCollider->transform().localScale();
        moves.halfWidth = 0.5f * box.x;
        moves.halfDepth = 0.5f * box.z;
        moves.height = box.y;
        const float start = stage.Y();
        hero.MoveUp(false);
        int release = -1;
        moves.jump.push_back(0.0f);
        for (int frame = 0; frame < kMaxFrames; ++frame) {
            stage.world.Frames(1);
            const float h = stage.Y() - start;
            moves.jump.push_back(h);
            if (h > 1.0f && stage.ground->activeSelf()) stage.ground->SetActive(false);
            // Keeps the index of the entry just pushed, on the first frame that finds mesStartJump
            // cleared. If that never happens, drop stays empty and At reads it as 0.
            if (release < 0 && !hero.mesStartJump) release = static_cast<int>(moves.jump.size()) - 1;
            if (h < -kMeasureDepth) break;
        }
        if (release >= 0) {
            const float apex = moves.jump[static_cast<std::size_t>(release)];
            for (std::size_t i = static_cast<std::size_t>(release); i < moves.jump.size(); ++i)
                moves.drop.push_back(moves.jump[i] - apex);
        }
    }
    {
        Stage stage(speedGame);
        HeroController& hero = *stage.hero;
        hero.MoveDown(false);
        moves.rollHeight = hero.myCollider->transform().localScale().y;
        int frames = 0;
        // The cap ends the loop even if the flag never clears; the roll then counts as 600 frames.
        while (hero.isDown && frames < kMaxFrames) {
            stage.world.Frames(1);
            ++frames;
        }
        moves.rollSeconds = static_cast<float>(frames) * stage.world.frameTime();
    }
    {
        Stage stage(speedGame);
        HeroController& hero = *stage.hero;
        hero.MoveRight(false);
        int frames = 0;
        while (!hero.doneMoveLeftRight && frames < kMaxFrames) {
            stage.world.Frames(1);
            ++frames;
        }
        moves.laneSeconds = static_cast<float>(frames) * stage.world.frameTime();
    }
    // A std::map leaves its elements in place when others are inserted, so the returned reference
    // stays valid after further speeds are measured.
    return measured.emplace(speedGame, std::move(moves)).first->second;
}
