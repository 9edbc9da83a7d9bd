#pragma once

#include "run/pickups/TypeItems.h"
#include "scenes/track/TrackLayout.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
} // namespace engine

class BarrierController;
class ItemInformation;
class TerrainInformation;

// How the sides of a piece look: a street of houses and trees, a rail yard with fences and containers,
// or bare (a tunnel brings its own walls).
enum class SideStyle { street, yard, bare };

// Builds one piece template as a scene file would hold it. The constructor lays what every piece has:
// the root with its TerrainInformation (centred on z = 0, from -length/2 to +length/2), the ground slab
// across the lanes, the three rail beds, the two side walls and the side decoration, and the empty
// containers the piece's contents go into:
//   "Obstacles"      containDisplays: each child an obstacle group (a BarrierController on its root)
//   "Alternates"     containInsteads: obstacle groups that stand in for one that does not show
//   "Coins"          coinDisplays: each child a group of coins (and power-up spots)
//   "CoinsAlternate" coinInsteads: coin groups that stand in for an obstacle that does not show
//   "Pickups"        a listObjectChilds entry: each child a key, box or token spot
// Markers (tunnel, gate) are listObjectChilds entries of their own. Positions are in piece space: z along
// the piece, lanes -1, 0, +1.
class PieceBuilder {
public:
    PieceBuilder(engine::World& world, engine::GameObject& holder, std::string code,
                 float length = track_layout::kPieceLength, SideStyle sides = SideStyle::street);

    engine::GameObject& root() const { return *root_; }
    TerrainInformation& info() const { return *info_; }
    float length() const { return length_; }

    // The piece must not be the one under the hero in the menu or at a run start.
    PieceBuilder& NotUnderMenu();
    // Codes that may be laid instead of this piece, tried with the given chance.
    PieceBuilder& Substitutes(std::vector<std::string> codes, int percent);

    // --- obstacles: each a group under "Obstacles"; zNear is the end nearer the hero ----------------
    // A train standing still, `cars` cars long.
    BarrierController& ParkedTrain(int lane, float zNear, int cars, const glm::vec4& livery);
    // A ramp from zNear up to the top of a train that stands right behind it.
    BarrierController& RampTrain(int lane, float zNear, int cars, const glm::vec4& livery);
    // A train driving towards the hero, its headlights coming on with the horn.
    BarrierController& MovingTrain(int lane, float zNear, int cars, const glm::vec4& livery, float speedMove);
    // A striped barrier to jump over (or land on).
    BarrierController& LowBarrier(int lane, float z);
    // A bar on two posts to roll under.
    BarrierController& HighBar(int lane, float z);

    // --- variation ------------------------------------------------------------------------------------
    // The obstacle shows with the given chance; otherwise `other` (an alternate) is placed instead.
    void Sometimes(BarrierController& barrier, int percent, engine::GameObject* other = nullptr);
    // Alternates, hidden whenever the piece is laid: a low barrier under "Alternates", a coin row under
    // "CoinsAlternate".
    engine::GameObject& AlternateLowBarrier(int lane, float z);
    engine::GameObject& AlternateCoinRow(int lane, float zFrom, float zTo, float surfaceY = 0.0f);

    // --- coins: each call makes one group under "Coins" -------------------------------------------
    // A straight row at pick-up height over a surface.
    engine::GameObject& CoinRow(int lane, float zFrom, float zTo, float surfaceY = 0.0f);
    // A row up the ramp of a RampTrain that starts at zNear.
    engine::GameObject& CoinRamp(int lane, float zNear);
    // An arc over zCentre that an ordinary jump collects.
    engine::GameObject& CoinArc(int lane, float zCentre, float surfaceY = 0.0f);
    // A row that moves from one lane to the next halfway along.
    engine::GameObject& CoinSwitch(int laneFrom, int laneTo, float zFrom, float zTo);
    // A power-up in a coin group: one of the power-ups and boosts by their chances, or now and then none.
    void PowerUpSpot(engine::GameObject& group, int lane, float z, float surfaceY = 0.0f);

    // --- pick-up spots: children of "Pickups" --------------------------------------------------------
    ItemInformation& Pickup(TypeItems kind, int lane, float z, int percentShow, float surfaceY = 0.0f);

    // --- structures ---------------------------------------------------------------------------------
    // A roof over the whole track from zFrom to zTo, with its entry and exit markers.
    void Tunnel(float zFrom, float zTo);
    // An arch over the track at z, with the camera marker before it.
    void Gate(float z);

    // Finishes the template: inactive, its lists filled.
    engine::GameObject& Finish();

private:
    engine::GameObject& Object(const std::string& name, engine::GameObject& parent, const glm::vec3& at);
    engine::GameObject& BarrierBox(const std::string& name, engine::GameObject& parent,
                                   const glm::vec3& center, const glm::vec3& size);
    BarrierController& Group(const std::string& name, engine::GameObject& parent, int lane, float zNear,
                             float length);
    BarrierController& LowBarrierIn(engine::GameObject& parent, int lane, float z);
    engine::GameObject& CoinGroup(engine::GameObject& parent, const std::string& name);
    void Coin(engine::GameObject& group, float x, float y, float z);
    engine::GameObject& Marker(const std::string& name, TypeItems kind, float z);
    ItemInformation& PickupAt(engine::GameObject& parent, TypeItems kind, const glm::vec3& at, int percentShow);
    void TrainBody(engine::GameObject& train, float length, int cars, const glm::vec4& livery,
                   bool headlights);
    void Ground();
    void Rails();
    void Walls();
    void Sides(SideStyle style);
    std::uint32_t NextLook();
    std::string NextName(const std::string& stem);

    engine::World& world_;
    engine::GameObject* root_ = nullptr;
    TerrainInformation* info_ = nullptr;
    engine::GameObject* obstacles_ = nullptr;
    engine::GameObject* alternates_ = nullptr;
    engine::GameObject* coins_ = nullptr;
    engine::GameObject* coinsAlternate_ = nullptr;
    engine::GameObject* pickups_ = nullptr;
    engine::GameObject* sides_ = nullptr;
    float length_;
    std::uint32_t look_; // varies the decoration from piece to piece, the same on every build
    int serial_ = 0;
};
