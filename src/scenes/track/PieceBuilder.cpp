/*
 * Builds one inactive template of track, the street piece, for copies to be made from. The
 * constructor lays the frame (ground, rails, walls, sides) and the empty containers; the other
 * methods then add trains, barriers, coins, pick-ups, tunnels and gates to those containers or to
 * the root, and Finish hands out the root. Positions are in the piece's own space: x across the
 * lanes, y from the street at 0, z from minus to plus half the length, with the hero arriving from
 * the low end. Decoration draws on a number sequence seeded by the piece's code, so the same build
 * calls give the same look.
 */
#include "scenes/track/PieceBuilder.h"

#include "core/GameLayers.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "run/contacts/BarrierController.h"
#include "run/contacts/BarrierInformation.h"
#include "run/pickups/ItemInformation.h"
#include "scenes/shapes/Palette.h"
#include "scenes/look/WorldLook.h"
#include "scenes/shapes/Shapes.h"
#include "scenes/tokens/PickupModels.h"
#include "track/streaming/TerrainInformation.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <iterator>
#include <utility>

using namespace track_layout;
using glm::vec3;
using glm::vec4;

namespace {

// Boxes are placed by their centre, so resting a part on a surface or against an end takes half
// its size.
constexpr float kHalf = 0.5f;

// Where the camera looks while the hero runs through a gate: from a little above and behind the point
// where the hero touched the marker, so the arch sweeps over the whole picture.
constexpr vec3 kGateCameraPoint{0.0f, 2.5f, -3.0f};
// The gate's marker lies this far before the arch.
constexpr float kGateMarkerLead = 6.0f;
// A train's lamps, above the rails.
constexpr float kHeadlightHeight = 0.4f * kTrainHeight;
// Keys, boxes and tokens turn faster than coins so they catch the eye.
constexpr float kItemSpin = 90.0f;

// Goes by sign, so -1 and -5 both give "Left". The result goes into object names only; positions
// come from LaneX.
const char* LaneName(int lane) {
    if (lane < 0) return "Left";
    if (lane > 0) return "Right";
    return "Middle";
}

// The multiplication wraps modulo 2^32, which is well defined for unsigned numbers. Each char
// passes through uint8_t first, so codes with bytes above 127 hash the same whether char is signed
// or not.
std::uint32_t HashCode(const std::string& code) {
    std::uint32_t h = 2166136261u; // FNV-1a: a fixed, well-spread look per code
    for (const char c : code) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

// Takes a number of any size and wraps it onto the table: with five colours, 7 gives index 2. The
// table is static, so the reference stays valid after the call. Adding or reordering colours
// repaints existing pieces.
const vec4& HouseColour(std::uint32_t pick) {
    static const vec4 colours[] = {palette::houseCoral, palette::houseSky, palette::houseSand,
                                   palette::houseMint, palette::houseLilac};
    return colours[pick % std::size(colours)];
}

const vec4& ContainerColour(std::uint32_t pick) {
    static const vec4 colours[] = {palette::trainRed, palette::trainBlue, palette::trainGreen,
                                   palette::trainYellow, palette::graffitiTeal};
    return colours[pick % std::size(colours)];
}

} // namespace

// --- the frame of every piece ----------------------------------------------------------------------

PieceBuilder::PieceBuilder(engine::World& world, engine::GameObject& holder, std::string code, float length,
                           SideStyle sides)
    : world_(world), length_(length), look_(HashCode(code)) {
    // This scope ends with the constructor, so builders called later, such as ParkedTrain or
    // Tunnel, open their own.
    engine::World::BuildScope scope(world_);
    root_ = &world_.CreateObject(fmt::format("Piece_{}", code), &holder);
    // A template never runs: nothing under it wakes, and each copy the pool makes starts switched off.
    root_->SetActive(false);
    info_ = &root_->AddComponent<TerrainInformation>();
    // The move leaves code unspecified, so its other two uses, the hash for look_ and the object's
    // name, have to come before it.
    info_->codeTerrain = std::move(code);
    info_->lengthTerrain = length_;

    Ground();
    Rails();
    // Walls draws from the number sequence before Sides does. Swapping the two, or adding a draw
    // to either, changes the houses and paint of existing pieces.
    Walls();
    Sides(sides);
    obstacles_ = &Object("Obstacles", *root_, vec3(0.0f));
    alternates_ = &Object("Alternates", *root_, vec3(0.0f));
    coins_ = &Object("Coins", *root_, vec3(0.0f));
    coinsAlternate_ = &Object("CoinsAlternate", *root_, vec3(0.0f));
    pickups_ = &Object("Pickups", *root_, vec3(0.0f));
    // The info component holds plain references to these groups. What stands on the track goes
    // under containDisplays and coinDisplays; what may take its place goes under the two Insteads
    // groups.
    info_->containDisplays = obstacles_;
    info_->containInsteads = alternates_;
    info_->coinDisplays = coins_;
    info_->coinInsteads = coinsAlternate_;
    info_->listObjectChilds.emplace_back(pickups_);
}

PieceBuilder& PieceBuilder::NotUnderMenu() {
    info_->supportMenu = false;
    return *this;
}

// Replaces the earlier list and chance rather than adding to them, so a second call wins. Nothing
// is rolled here; both values are just stored on the template.
PieceBuilder& PieceBuilder::Substitutes(std::vector<std::string> codes, int percent) {
    info_->listTerrainRan = std::move(codes);
    info_->percentRan = percent;
    return *this;
}

// Builds and checks nothing: it returns the same root the constructor made, still inactive, with
// whatever has been added up to now.
engine::GameObject& PieceBuilder::Finish() {
    return *root_;
}

// The position is relative to the parent, so a child of a centred box counts from that box's
// centre, not from the street.
engine::GameObject& PieceBuilder::Object(const std::string& name, engine::GameObject& parent,
                                         const vec3& at) {
    engine::GameObject& object = world_.CreateObject(name, &parent);
    object.transform().setLocalPosition(at);
    return object;
}

// A linear congruential step that wraps modulo 2^32. The low bits of such a sequence repeat after
// very few steps (the lowest just alternates), and callers take small remainders such as % 2 or %
// 4, so the low eight bits are dropped. The result lies between 0 and 2^24 - 1.
std::uint32_t PieceBuilder::NextLook() {
    look_ = look_ * 1664525u + 1013904223u;
    return look_ >> 8;
}

// One counter serves every stem, so numbers are unique within a piece but not consecutive per
// stem: Lamp4 may be followed by House5.
std::string PieceBuilder::NextName(const std::string& stem) {
    return fmt::format("{}{}", stem, ++serial_);
}

void PieceBuilder::Ground() {
    // Sinking the slab by half its thickness puts its top face at y = 0, the level that other
    // heights in the piece are measured from.
    engine::GameObject& ground = Object("Ground", *root_, {0.0f, -kGroundThickness * kHalf, 0.0f});
    ground.setLayer(GameLayers::kTerrain);
    const vec3 size{kGroundWidth, kGroundThickness, length_};
    ground.AddComponent<engine::BoxCollider>().setSize(size);
    AddBox(ground, vec3(0.0f), size, palette::asphalt);
    // Pale kerbs where the street meets the walls.
    for (int side = -1; side <= 1; side += 2)
        AddBox(ground, {static_cast<float>(side) * (kWallX - 0.9f), kHalf * kGroundThickness + 0.04f, 0.0f},
               {0.8f, 0.08f, length_}, palette::kerb);
}

void PieceBuilder::Rails() {
    // Visual only: the hero runs on the ground slab beneath.
    engine::GameObject& rails = Object("Rails", *root_, vec3(0.0f));
    constexpr float kSleeperStep = 2.5f;
    // Rounds down, so a length that is no multiple of 2.5 leaves a bare strip at the far end. A
    // length of 60 gives 24 sleepers, the first centred at -28.75 and the last at 28.75.
    const int sleepers = static_cast<int>(length_ / kSleeperStep);
    for (int lane = -1; lane <= 1; ++lane) {
        const float x = LaneX(lane);
        AddBox(rails, {x, 0.02f, 0.0f}, {3.4f, 0.04f, length_}, palette::ballast);
        for (int i = 0; i < sleepers; ++i) {
            const float z = -kHalf * length_ + (static_cast<float>(i) + kHalf) * kSleeperStep;
            AddBox(rails, {x, 0.06f, z}, {2.6f, 0.05f, 0.38f}, palette::sleeper);
        }
        for (int side = -1; side <= 1; side += 2)
            AddBox(rails, {x + static_cast<float>(side) * 0.75f, 0.12f, 0.0f}, {0.12f, 0.1f, length_},
                   palette::rail);
    }
}

void PieceBuilder::Walls() {
    for (int side = -1; side <= 1; side += 2) {
        const bool left = side < 0;
        engine::GameObject& wall = Object(left ? "WallLeft" : "WallRight", *root_,
                                          {static_cast<float>(side) * kWallX, kHalf * kWallHeight, 0.0f});
        wall.setLayer(GameLayers::kBarrier);
        // The collider has the full kWallHeight, while the drawn wall below has
        // kWallVisibleHeight. Both start at the street, which is at base in the wall's centred
        // space.
        wall.AddComponent<engine::BoxCollider>().setSize({kWallThickness, kWallHeight, length_});
        wall.AddComponent<BarrierInformation>([&](BarrierInformation& info) {
            info.neverDestroy = true;
            info.supportSkis = true; // a hoverboard rides it
            info.isWallLeft = left;
            info.isWallRight = !left;
        });
        const float base = -kHalf * kWallHeight;
        AddBox(wall, {0.0f, base + kHalf * kWallVisibleHeight, 0.0f},
               {kWallThickness, kWallVisibleHeight, length_}, palette::wall);
        AddBox(wall, {0.0f, base + kWallVisibleHeight + 0.06f, 0.0f}, {kWallThickness + 0.2f, 0.12f, length_},
               palette::wallCap);
        // A splash of paint on the inner face now and then.
        const float inner = -static_cast<float>(side) * (kHalf * kWallThickness + 0.01f);
        if (NextLook() % 3 != 0) {
            // The first factor runs from -0.5 to 0.49. For a length of 60 the centre falls between
            // -24 and 23.52, so the 5 long splash keeps at least 3.5 from either end. This needs a
            // piece longer than 12.
            const float z = (static_cast<float>(NextLook() % 100) / 100.0f - kHalf) * (length_ - 12.0f);
            AddBox(wall, {inner, base + 1.1f, z}, {0.02f, 1.1f, 5.0f},
                   NextLook() % 2 == 0 ? palette::graffitiPink : palette::graffitiTeal);
        }
    }
}

void PieceBuilder::Sides(SideStyle style) {
    sides_ = &Object("Sides", *root_, vec3(0.0f));
    info_->objectTwoSide = sides_;
    if (style == SideStyle::bare) return;
    const float start = -kHalf * length_;
    for (int side = -1; side <= 1; side += 2) {
        // Multiplying x by s mirrors the layout: s points away from the track and -s towards it,
        // as the lamp arms and house fronts use it.
        const float s = static_cast<float>(side);
        // A signal for the trains at the piece's middle, on the wall top of the right side (the yard's
        // signals show yellow between red and green).
        if (side > 0)
            tolvane::BuildSignalLamp(world_, sides_, {s * (kWallX + 0.2f), kWallVisibleHeight, start + kHalf * length_ + 5.0f},
                            style == SideStyle::yard);
        // Lamps on the wall tops, every 20.
        for (float z = start + 10.0f; z < kHalf * length_; z += 20.0f) {
            // With a length of 60 the posts stand at z = -20, 0 and 20 on each side.
            engine::GameObject& lamp =
                Object(NextName("Lamp"), *sides_, {s * (kWallX + 0.2f), kWallVisibleHeight, z});
            AddBox(lamp, {0.0f, 2.0f, 0.0f}, {0.16f, 4.0f, 0.16f}, palette::lampPost);
            AddBox(lamp, {-s * 0.6f, 4.0f, 0.0f}, {1.3f, 0.12f, 0.16f}, palette::lampPost);
            AddBall(lamp, {-s * 1.15f, 3.85f, 0.0f}, {0.4f, 0.3f, 0.4f}, palette::lampGlow);
        }
        float z = start;
        // Walks along the side, filling one plot after another. Stopping once 4 or less is left
        // keeps each plot longer than 4, so the parts below that are up to 2.4 shorter than the
        // plot still have a positive size; the remainder stays empty.
        while (z < kHalf * length_ - 4.0f) {
            const float rest = kHalf * length_ - z;
            // A plot is 8 to 14 long, cut to what is left so that nothing reaches into the next
            // piece.
            const float span = std::min(rest, 8.0f + static_cast<float>(NextLook() % 7));
            const float centre = z + kHalf * span;
            if (style == SideStyle::street) {
                if (NextLook() % 4 == 0) {
                    // A tree in a gap between houses.
                    engine::GameObject& tree = Object(NextName("Tree"), *sides_, {s * 11.5f, 0.0f, centre});
                    AddBox(tree, {0.0f, 1.2f, 0.0f}, {0.5f, 2.4f, 0.5f}, palette::treeTrunk);
                    AddBall(tree, {0.0f, 3.4f, 0.0f}, {3.0f, 2.8f, 3.0f}, palette::treeLeaves);
                    AddBall(tree, {0.4f, 4.4f, -0.3f}, {2.0f, 1.8f, 2.0f}, palette::treeLeaves);
                } else {
                    // Gives heights from 6 to 14. The row loop below then makes one row of windows
                    // at height 6 (y = 3.2) and four at height 14 (3.2, 5.8, 8.4 and 11).
                    const float height = 6.0f + static_cast<float>(NextLook() % 9);
                    const float depth = 8.0f;
                    engine::GameObject& house =
                        Object(NextName("House"), *sides_, {s * (10.5f + kHalf * depth), 0.0f, centre});
                    const float front = -s * kHalf * depth; // the face towards the track
                    AddBox(house, {0.0f, kHalf * height, 0.0f}, {depth, height, span - 0.8f},
                           HouseColour(NextLook()));
                    AddBox(house, {0.0f, height + 0.3f, 0.0f}, {depth + 0.3f, 0.6f, span - 0.5f},
                           palette::houseRoof);
                    for (float y = 3.2f; y < height - 1.0f; y += 2.6f)
                        AddBox(house, {front - s * 0.03f, y, 0.0f}, {0.06f, 1.1f, span - 2.4f},
                               palette::houseWindow);
                    AddBox(house, {front - s * 0.6f, 2.3f, 0.0f}, {1.2f, 0.15f, span - 2.0f},
                           palette::awning);
                    AddBox(house, {front - s * 0.03f, 1.0f, 0.0f}, {0.06f, 2.0f, 1.2f}, palette::treeTrunk);
                }
            } else {
                // The rail yard: stacks of containers behind a fence.
                engine::GameObject& stack =
                    Object(NextName("Containers"), *sides_, {s * 13.0f, 0.0f, centre});
                const int levels = 1 + static_cast<int>(NextLook() % 3);
                for (int level = 0; level < levels; ++level) {
                    // Levels are centred at 1.3, 3.9 and 6.5. The boxes are 2.5 high on a step of
                    // 2.6, which leaves a thin dark seam between them.
                    const float y = 1.3f + 2.6f * static_cast<float>(level);
                    AddBox(stack, {0.0f, y, 0.0f}, {4.8f, 2.5f, span - 1.0f}, ContainerColour(NextLook()));
                    AddBox(stack, {-s * 2.42f, y, 0.0f}, {0.04f, 2.0f, span - 1.6f}, palette::trainStripe);
                }
                AddBox(stack, {-s * 3.0f, 1.0f, 0.0f}, {0.08f, 2.0f, span}, palette::post);
            }
            z += span;
        }
    }
}

// --- obstacles -----------------------------------------------------------------------------------------

engine::GameObject& PieceBuilder::BarrierBox(const std::string& name, engine::GameObject& parent,
                                             const vec3& center, const vec3& size) {
    // Makes the solid part only. Callers add the BarrierInformation that says how a hit counts,
    // and the visible boxes, which are placed from the centre of this box.
    engine::GameObject& box = Object(name, parent, center);
    box.setLayer(GameLayers::kBarrier);
    box.AddComponent<engine::BoxCollider>().setSize(size);
    return box;
}

// Takes the near end, not the centre: zNear = -20 with a length of 30 puts the group at z = -5.
// The group sits at street level in its lane, so children use x = 0 for the lane's middle and y =
// 0 for the street. The length is also stored in lengthBarrier and has to match what the group
// holds.
BarrierController& PieceBuilder::Group(const std::string& name, engine::GameObject& parent, int lane,
                                       float zNear, float length) {
    // The group stands at the middle of what it holds: its near end is its z less half its length.
    engine::GameObject& group = Object(fmt::format("{}_{}", NextName(name), LaneName(lane)), parent,
                                       {LaneX(lane), 0.0f, zNear + kHalf * length});
    auto& barrier = group.AddComponent<BarrierController>();
    barrier.lengthBarrier = length;
    return barrier;
}

// Adds visible parts only; the collider is the train box the caller made. The length must be that
// box's length, since cars and face are placed from its ends.
void PieceBuilder::TrainBody(engine::GameObject& train, float length, int cars, const vec4& livery,
                             bool headlights) {
    // The box's origin is its centre; parts are placed from the rails up, in proportion to the height,
    // and the roof is flush with the top of the box: the hero's feet are where the roof is seen.
    constexpr float kH = kTrainHeight;
    const float base = -kHalf * kH;
    const auto at = [base](float fromRails) { return base + fromRails; };
    constexpr float kGear = 0.6f;
    constexpr float kRoof = 0.3f;
    // Two cars in a length of 30 get 15 each, centred at -7.5 and 7.5. Each body is 0.6 shorter
    // than its share, so a gap of 0.6 shows between the cars.
    const float car = length / static_cast<float>(cars);
    for (int i = 0; i < cars; ++i) {
        const float zc = -kHalf * length + (static_cast<float>(i) + kHalf) * car;
        const float body = car - 0.6f;
        // Gear, body and roof stack up to exactly kTrainHeight, so a change to one leaves no hole
        // and does not move the top.
        const float bodyHeight = kH - kGear - kRoof;
        AddBox(train, {0.0f, at(kGear + kHalf * bodyHeight), zc}, {kTrainWidth, bodyHeight, body}, livery);
        AddBox(train, {0.0f, at(kH - kHalf * kRoof), zc}, {kTrainWidth - 0.2f, kRoof, body - 0.4f},
               palette::trainRoof);
        // A hair taller than the roof it sits in, so the two top faces do not lie in one plane and
        // flicker.
        AddBox(train, {0.0f, at(kH - kHalf * kRoof), zc}, {1.0f, kRoof + 0.01f, 2.4f}, palette::post); // fan
        for (int side = -1; side <= 1; side += 2) {
            const float x = static_cast<float>(side) * (kHalf * kTrainWidth + 0.02f);
            AddBox(train, {x, at(0.66f * kH), zc}, {0.04f, 0.2f * kH, body - 2.0f}, palette::trainWindow);
            AddBox(train, {x, at(0.3f * kH), zc}, {0.04f, 0.25f, body}, palette::trainStripe);
            const float doorTop = 0.78f * kH;
            for (int door = -1; door <= 1; door += 2)
                AddBox(train,
                       {x, at(kHalf * (kGear + 0.1f + doorTop)), zc + static_cast<float>(door) * 0.3f * body},
                       {0.05f, doorTop - kGear - 0.1f, 1.4f}, palette::trainWindow);
        }
        for (int bogie = -1; bogie <= 1; bogie += 2)
            AddBox(train, {0.0f, at(kHalf * kGear), zc + static_cast<float>(bogie) * 0.32f * body},
                   {2.6f, kGear, 3.0f}, palette::trainGear);
    }
    // The cab's face towards the hero.
    const float face = -kHalf * length - 0.02f;
    AddBox(train, {0.0f, at(0.7f * kH), face}, {2.4f, 0.22f * kH, 0.04f}, palette::trainWindow);
    AddBox(train, {0.0f, at(0.3f * kH), face}, {kTrainWidth, 0.25f, 0.04f}, palette::trainStripe);
    // Unlit lamps for trains that stand still. A moving train passes true because MovingTrain puts
    // its own switchable lamps in the same place.
    if (!headlights) {
        for (int side = -1; side <= 1; side += 2)
            AddBox(train, {static_cast<float>(side) * 1.1f, at(kHeadlightHeight), face}, {0.4f, 0.3f, 0.05f},
                   palette::post);
    }
}

// The box is centred in the group and raised by half its height, so it stands on the street and
// spans the group from end to end.
BarrierController& PieceBuilder::ParkedTrain(int lane, float zNear, int cars, const vec4& livery) {
    engine::World::BuildScope scope(world_);
    const float length = kTrainCarLength * static_cast<float>(cars);
    BarrierController& group = Group("ParkedTrain", *obstacles_, lane, zNear, length);
    engine::GameObject& train = BarrierBox("Train", group.gameObject(), {0.0f, kHalf * kTrainHeight, 0.0f},
                                           {kTrainWidth, kTrainHeight, length});
    train.AddComponent<BarrierInformation>(); // normal: a runway on top, a crash at the front
    TrainBody(train, length, cars, livery, false);
    return group;
}

// The ramp comes first and the train right behind it, so zNear is the foot of the ramp and the
// group's length covers both.
BarrierController& PieceBuilder::RampTrain(int lane, float zNear, int cars, const vec4& livery) {
    engine::World::BuildScope scope(world_);
    const float trainLength = kTrainCarLength * static_cast<float>(cars);
    const float length = kRampLength + trainLength;
    BarrierController& group = Group("RampTrain", *obstacles_, lane, zNear, length);
    engine::GameObject& root = group.gameObject();
    const float nearEnd = -kHalf * length; // in the group's space

    // The ramp: a tilted slab whose top face runs from just under the street at its near end to the
    // train's top at its far end. Contact with it underfoot is always ground.
    const float rise = kTrainHeight + kRampDip;
    const float angle = std::atan2(rise, kRampLength);
    // The slab lies along the slope, so its own length is the hypotenuse, not kRampLength. A rise
    // of 3 over a run of 4 would need a slab of 5.
    const float slope = std::hypot(rise, kRampLength);
    // Midway between the two ends of the top face: the near end is at -kRampDip and the far end at
    // kTrainHeight, so the mean height is half their sum.
    const vec3 topCentre{0.0f, kHalf * kTrainHeight - kHalf * kRampDip, nearEnd + kHalf * kRampLength};
    // For a rise of 3 over a run of 4 this is (0, 0.8, -0.6), leaning back towards the hero. The
    // slab's centre lies half a thickness below the top face along this direction; going straight
    // down instead would leave the top face off the intended line.
    const vec3 up{0.0f, std::cos(angle), -std::sin(angle)}; // the top face's normal
    engine::GameObject& ramp = BarrierBox("Ramp", root, topCentre - up * (kHalf * kRampThickness),
                                          {kTrainWidth, kRampThickness, slope});
    // A positive turn about x would tip the far end down, so the angle is negated. This also turns
    // the slab's own y axis into the vector up used above.
    ramp.transform().setLocalRotation(glm::angleAxis(-angle, vec3(1.0f, 0.0f, 0.0f)));
    ramp.AddComponent<BarrierInformation>(
        [](BarrierInformation& info) { info.typeBarrier = TypeBarrier::neverFall; });
    // A kinematic body: physics learns how fast the slope comes at the hero from its moves and lifts the
    // hero with it, where a slope that only jumps from place to place would sink into the hero's box.
    ramp.AddComponent<engine::Rigidbody>([](engine::Rigidbody& body) {
        body.setIsKinematic(true);
        body.setUseGravity(false);
    });
    AddBox(ramp, vec3(0.0f), {kTrainWidth, kRampThickness, slope}, palette::ramp);
    // Yellow chevrons up the slope.
    for (int i = 0; i < 4; ++i) {
        // Spaces the stripes evenly in the slab's own space: a slope of 5 gives -1.875, -0.625,
        // 0.625 and 1.875. As children of the ramp they tilt with it.
        const float along = (static_cast<float>(i) + kHalf) / 4.0f * slope - kHalf * slope;
        AddBox(ramp, {0.0f, kHalf * kRampThickness + 0.01f, along}, {kTrainWidth - 0.6f, 0.02f, 0.5f},
               palette::stripeYellow);
    }
    // Trestles under the slab: nobody runs under a ramp.
    for (int i = 1; i <= 2; ++i) {
        const float t = static_cast<float>(i) / 3.0f;
        // The legs stand at one third and two thirds of the run. Taking off the slab's thickness
        // keeps their tops from poking through the slope, and t * kTrainHeight has to exceed that
        // thickness for a leg to have any height. They hang under root, not under the ramp, so
        // they stay upright.
        const float height = t * kTrainHeight - kRampThickness;
        for (int side = -1; side <= 1; side += 2) {
            const vec3 size{0.25f, height, 0.25f};
            engine::GameObject& leg = BarrierBox(
                NextName("Trestle"), root,
                {static_cast<float>(side) * 1.2f, kHalf * height, nearEnd + t * kRampLength}, size);
            leg.AddComponent<BarrierInformation>();
            AddBox(leg, vec3(0.0f), size, palette::post);
        }
    }

    // Starts where the ramp ends, so the top of the slope and the roof meet at kTrainHeight
    // without a step.
    engine::GameObject& train =
        BarrierBox("Train", root, {0.0f, kHalf * kTrainHeight, nearEnd + kRampLength + kHalf * trainLength},
                   {kTrainWidth, kTrainHeight, trainLength});
    train.AddComponent<BarrierInformation>();
    TrainBody(train, trainLength, cars, livery, false);
    return group;
}

BarrierController& PieceBuilder::MovingTrain(int lane, float zNear, int cars, const vec4& livery,
                                             float speedMove) {
    engine::World::BuildScope scope(world_);
    const float length = kTrainCarLength * static_cast<float>(cars);
    BarrierController& group = Group("MovingTrain", *obstacles_, lane, zNear, length);
    // Stored on the group, so the train box and its lights, both children of the group, travel
    // together.
    group.speedMove = speedMove;
    engine::GameObject& train = BarrierBox("Train", group.gameObject(), {0.0f, kHalf * kTrainHeight, 0.0f},
                                           {kTrainWidth, kTrainHeight, length});
    // Hit head-on by an oncoming train, the hero is thrown back towards the viewer.
    train.AddComponent<BarrierInformation>(
        [](BarrierInformation& info) { info.typeFalling = TypeFalling::backScene; });
    TrainBody(train, length, cars, livery, true);
    // Parented to the group, whose origin is on the street, so kHeadlightHeight is used as it is;
    // inside the centred train box it would need the offset TrainBody applies. The extra 0.06
    // brings the lamps in front of the cab's face.
    engine::GameObject& lights = Object("Lights", group.gameObject(), {0.0f, 0.0f, -kHalf * length - 0.06f});
    for (int side = -1; side <= 1; side += 2) {
        AddBox(lights, {static_cast<float>(side) * 1.1f, kHeadlightHeight, 0.0f}, {0.45f, 0.35f, 0.06f},
               palette::headLight);
        AddBall(lights, {static_cast<float>(side) * 1.1f, kHeadlightHeight, -0.4f}, {1.2f, 1.0f, 0.8f},
                palette::headLight);
    }
    lights.SetActive(false); // switched on with the horn
    group.listLights = &lights;
    return group;
}

BarrierController& PieceBuilder::LowBarrierIn(engine::GameObject& parent, int lane, float z) {
    engine::World::BuildScope scope(world_);
    const vec3 size = kLowBarrierSize;
    BarrierController& group = Group("LowBarrier", parent, lane, z - kHalf * size.z, size.z);
    engine::GameObject& box = BarrierBox("Barrier", group.gameObject(), {0.0f, kHalf * size.y, 0.0f}, size);
    // Tripping over it throws the hero forwards.
    box.AddComponent<BarrierInformation>(
        [](BarrierInformation& info) { info.typeFalling = TypeFalling::front; });
    // Two red-and-white boards on striped legs.
    const float base = -kHalf * size.y;
    AddBox(box, {0.0f, base + 0.95f, 0.0f}, {size.x, 0.4f, 0.18f}, palette::stripeRed);
    AddBox(box, {0.0f, base + 0.5f, 0.0f}, {size.x, 0.3f, 0.18f}, palette::stripeWhite);
    for (int i = -2; i <= 2; i += 2)
        AddBox(box, {static_cast<float>(i) * 0.4f, base + 0.95f, -0.1f}, {0.4f, 0.4f, 0.02f},
               palette::stripeWhite);
    for (int side = -1; side <= 1; side += 2) {
        AddBox(box, {static_cast<float>(side) * (kHalf * size.x - 0.15f), base + kHalf * size.y, 0.0f},
               {0.18f, size.y, 0.18f}, palette::post);
        AddBox(box, {static_cast<float>(side) * (kHalf * size.x - 0.15f), base + 0.05f, 0.0f},
               {0.3f, 0.1f, size.z}, palette::stripeBlack);
    }
    return group;
}

BarrierController& PieceBuilder::LowBarrier(int lane, float z) {
    return LowBarrierIn(*obstacles_, lane, z);
}

// The collider of the bar starts at kHighBarUnderside, leaving the space below open to pass
// through; z is the middle of the bar.
BarrierController& PieceBuilder::HighBar(int lane, float z) {
    engine::World::BuildScope scope(world_);
    BarrierController& group = Group("HighBar", *obstacles_, lane, z - kHalf * kHighBarDepth, kHighBarDepth);
    engine::GameObject& root = group.gameObject();
    const float height = kHighBarTop - kHighBarUnderside;
    const vec3 size{kHighBarWidth, height, kHighBarDepth};
    engine::GameObject& board =
        BarrierBox("Bar", root, {0.0f, kHighBarUnderside + kHalf * height, 0.0f}, size);
    board.AddComponent<BarrierInformation>(); // standing into it is a crash
    // Yellow and black chevrons along the bar, the sign board above with its red band.
    const float bar = -kHalf * height + kHalf * kHighBarThickness;
    for (int i = 0; i < 6; ++i) {
        // For a width of 3 the six blocks are 0.5 wide and centred at -1.25, -0.75 and so on up to
        // 1.25, which fills the bar with no gap.
        const float x = (static_cast<float>(i) + kHalf) / 6.0f * kHighBarWidth - kHalf * kHighBarWidth;
        AddBox(board, {x, bar, 0.0f}, {kHighBarWidth / 6.0f, kHighBarThickness, kHighBarDepth + 0.02f},
               i % 2 == 0 ? palette::stripeYellow : palette::stripeBlack);
    }
    const float sign = height - kHighBarThickness;
    AddBox(board, {0.0f, kHalf * height - kHalf * sign, 0.0f}, {kHighBarWidth, sign, 0.2f},
           palette::stripeWhite);
    AddBox(board, {0.0f, kHalf * height - kHalf * sign, -0.11f}, {kHighBarWidth - 0.6f, 0.7f, 0.02f},
           palette::stripeRed);
    AddBox(board, {0.0f, kHalf * height - 0.2f, -0.11f}, {kHighBarWidth, 0.2f, 0.02f}, palette::stripeRed);
    // The posts stand between the lanes: a lane change right through them is a bump.
    for (int side = -1; side <= 1; side += 2) {
        // Half the bar plus half a post puts the post's inner face against the end of the bar, so
        // the two colliders touch without overlapping.
        const float x = static_cast<float>(side) * (kHalf * kHighBarWidth + kHalf * kHighBarPostWidth);
        const vec3 postSize{kHighBarPostWidth, kHighBarTop, kHighBarPostWidth};
        engine::GameObject& postBox = BarrierBox(fmt::format("Post{}", side < 0 ? "Left" : "Right"), root,
                                                 {x, kHalf * kHighBarTop, 0.0f}, postSize);
        postBox.AddComponent<BarrierInformation>();
        AddBox(postBox, vec3(0.0f), postSize, palette::post);
    }
    return group;
}

// --- variation -----------------------------------------------------------------------------------------

void PieceBuilder::Sometimes(BarrierController& barrier, int percent, engine::GameObject* other) {
    barrier.percentShow = percent;
    barrier.objectOther = other;
}

engine::GameObject& PieceBuilder::AlternateLowBarrier(int lane, float z) {
    return LowBarrierIn(*alternates_, lane, z).gameObject();
}

// The same row as CoinRow, but under the alternates container, so it is meant to be handed to
// Sometimes as the replacement.
engine::GameObject& PieceBuilder::AlternateCoinRow(int lane, float zFrom, float zTo, float surfaceY) {
    engine::World::BuildScope scope(world_);
    engine::GameObject& group = CoinGroup(*coinsAlternate_, fmt::format("CoinRow_{}", LaneName(lane)));
    // The small tolerance keeps the last coin when repeated adding lands slightly beyond zTo. If
    // zTo lies before zFrom, the group comes back empty.
    for (float z = zFrom; z <= zTo + 1e-3f; z += kCoinSpacing)
        Coin(group, LaneX(lane), surfaceY + kPickupHeight, z);
    return group;
}

// --- coins -----------------------------------------------------------------------------------------------

engine::GameObject& PieceBuilder::CoinGroup(engine::GameObject& parent, const std::string& name) {
    // The group stays at the origin of its parent, so coins inside it can be given positions in
    // the piece's space.
    return Object(NextName(name), parent, vec3(0.0f));
}

// The box is a trigger, so the hero passes through it instead of bumping into it. It sits on the
// coin object, and meshShow points at the visible model built for that coin.
void PieceBuilder::Coin(engine::GameObject& group, float x, float y, float z) {
    engine::GameObject& coin = Object("Coin", group, {x, y, z});
    coin.AddComponent<engine::BoxCollider>([](engine::BoxCollider& box) {
        box.setSize(kCoinTrigger);
        box.setIsTrigger(true);
    });
    auto& item = coin.AddComponent<ItemInformation>();
    item.typeItem = TypeItems::coin;
    item.meshShow = &BuildCoinModel(world_, coin);
}

engine::GameObject& PieceBuilder::CoinRow(int lane, float zFrom, float zTo, float surfaceY) {
    engine::World::BuildScope scope(world_);
    engine::GameObject& group = CoinGroup(*coins_, fmt::format("CoinRow_{}", LaneName(lane)));
    for (float z = zFrom; z <= zTo + 1e-3f; z += kCoinSpacing)
        Coin(group, LaneX(lane), surfaceY + kPickupHeight, z);
    return group;
}

engine::GameObject& PieceBuilder::CoinRamp(int lane, float zNear) {
    engine::World::BuildScope scope(world_);
    engine::GameObject& group = CoinGroup(*coins_, fmt::format("CoinRamp_{}", LaneName(lane)));
    // The first coin is 2 in from the foot of the ramp, and the strict comparison leaves none on
    // the edge of the roof.
    for (float along = 2.0f; along < kRampLength; along += kCoinSpacing) {
        // The same straight line as the top face in RampTrain, so lane and zNear have to be those
        // of the ramp. With a length of 10, a height of 4 and a dip of 0.5, the coin at 5 has a
        // surface of 1.75, the mean of -0.5 and 4.
        const float surface = -kRampDip + along / kRampLength * (kTrainHeight + kRampDip);
        Coin(group, LaneX(lane), surface + kPickupHeight, zNear + along);
    }
    return group;
}

engine::GameObject& PieceBuilder::CoinArc(int lane, float zCentre, float surfaceY) {
    engine::World::BuildScope scope(world_);
    engine::GameObject& group = CoinGroup(*coins_, fmt::format("CoinArc_{}", LaneName(lane)));
    constexpr int kCoins = 9;
    for (int i = 0; i < kCoins; ++i) {
        // Spreads the nine coins evenly over -1 to 1, and 1 - t * t bends them into a parabola:
        // the end coins get no extra height, the third (t = -0.5) gets three quarters of
        // kArcHeight and the fifth gets all of it.
        const float t = static_cast<float>(i) / static_cast<float>(kCoins - 1) * 2.0f - 1.0f; // -1 .. 1
        Coin(group, LaneX(lane), surfaceY + kPickupHeight + kArcHeight * (1.0f - t * t),
             zCentre + t * kHalf * kArcLength);
    }
    return group;
}

engine::GameObject& PieceBuilder::CoinSwitch(int laneFrom, int laneTo, float zFrom, float zTo) {
    engine::World::BuildScope scope(world_);
    engine::GameObject& group = CoinGroup(*coins_, fmt::format("CoinSwitch_{}", LaneName(laneTo)));
    const float middle = kHalf * (zFrom + zTo);
    for (float z = zFrom; z <= zTo + 1e-3f; z += kCoinSpacing) {
        // Halfway along the row slides across in the space of three coins.
        const float t = std::clamp((z - middle) / (3.0f * kCoinSpacing) + kHalf, 0.0f, 1.0f);
        const float x = LaneX(laneFrom) + t * (LaneX(laneTo) - LaneX(laneFrom));
        Coin(group, x, kPickupHeight, z);
    }
    return group;
}

// What a power-up spot holds, in the order it tries them: each kind with its chance out of a hundred
// laid pieces. Whatever is left over (twelve in a hundred) leaves the spot empty.
struct PowerUpShare {
    TypeItems kind;
    // A share of the whole, not the chance rolled for this kind; PowerUpSpot converts it.
    int percent;
};
// The shares add up to 88 and must never pass 100, or the remainder that PowerUpSpot divides by
// would reach zero or go negative. Order matters little for the odds, since each chance is worked
// out from what is left.
constexpr PowerUpShare kPowerUpMix[] = {
    {TypeItems::magnet, 16},     {TypeItems::sneaker, 14},    {TypeItems::jetpack, 12},
    {TypeItems::xpoint, 12},     {TypeItems::trampoline, 8},  {TypeItems::hoverbike, 8},
    {TypeItems::hoverboard, 8},  {TypeItems::balloon, 4},     {TypeItems::headStart, 3},
    {TypeItems::scoreBooster, 3},
};

// The group should sit at the piece's origin, as those from CoinGroup do, because the position is
// in the piece's space and must match that of the alternates.
void PieceBuilder::PowerUpSpot(engine::GameObject& group, int lane, float z, float surfaceY) {
    engine::World::BuildScope scope(world_);
    const vec3 at{LaneX(lane), surfaceY + kPickupHeight, z};
    // The spot is the first kind; each kind that does not show hands over to the next one, which waits
    // among the hidden alternates of the piece. A kind's own chance is its share of what is still left.
    engine::GameObject& alternates = CoinGroup(*coinsAlternate_, "PowerUpAlternates");
    ItemInformation* previous = nullptr;
    int left = 100;
    for (const PowerUpShare& share : kPowerUpMix) {
        // The magnet rolls 16 of 100. The sneaker is tried in the other 84, so it needs 14 / 84,
        // rounded to 17 percent, to come out near 14 overall. The last kind rolls 3 of 15, or 20
        // percent. Rounding to whole percents shifts the true shares slightly.
        const int percent = static_cast<int>(std::lround(100.0 * share.percent / left));
        ItemInformation& item = PickupAt(previous == nullptr ? group : alternates, share.kind, at, percent);
        // Links the kinds into a chain. The last one gets no successor here, so when it does not
        // show either, the spot stays empty.
        if (previous != nullptr) previous->objectOther = &item.gameObject();
        previous = &item;
        left -= share.percent;
    }
}

// --- pick-up spots ---------------------------------------------------------------------------------------

ItemInformation& PieceBuilder::Pickup(TypeItems kind, int lane, float z, int percentShow, float surfaceY) {
    engine::World::BuildScope scope(world_);
    return PickupAt(*pickups_, kind, {LaneX(lane), surfaceY + kPickupHeight, z}, percentShow);
}

// Shared by Pickup, which uses the pickups container, and PowerUpSpot, which spreads one chain
// over two parents.
ItemInformation& PieceBuilder::PickupAt(engine::GameObject& parent, TypeItems kind, const vec3& at, int percentShow) {
    // The name is a label for the object; typeItem below carries the actual kind, so kinds without
    // a case of their own just share "PowerUp".
    const char* name = "Pickup";
    switch (kind) {
    case TypeItems::key: name = "Key"; break;
    case TypeItems::mysteryBox: name = "MysteryBox"; break;
    case TypeItems::missions: name = "MissionToken"; break;
    case TypeItems::challenge: name = "ChallengeToken"; break;
    default: name = "PowerUp"; break;
    }
    engine::GameObject& spot = Object(name, parent, at);
    spot.AddComponent<engine::BoxCollider>([](engine::BoxCollider& box) {
        box.setSize(kItemTrigger);
        box.setIsTrigger(true);
    });
    auto& item = spot.AddComponent<ItemInformation>();
    item.typeItem = kind;
    item.percentShow = percentShow;
    item.speedRotate = kItemSpin;
    // Mission and challenge tokens take their model from the hub's lists when they are armed.
    if (kind != TypeItems::missions && kind != TypeItems::challenge)
        item.meshShow = &BuildItemModel(world_, spot, kind);
    return item;
}

// --- structures ------------------------------------------------------------------------------------------

engine::GameObject& PieceBuilder::Marker(const std::string& name, TypeItems kind, float z) {
    // Raised by half the trigger's height so that the box stands on the street, and centred across
    // the lanes. It has no model of its own.
    engine::GameObject& marker = Object(name, *root_, {0.0f, kHalf * kMarkerTrigger.y, z});
    marker.AddComponent<engine::BoxCollider>([](engine::BoxCollider& box) {
        box.setSize(kMarkerTrigger);
        box.setIsTrigger(true);
    });
    marker.AddComponent<ItemInformation>().typeItem = kind;
    // Markers hang directly under the root, outside the pickups container, so each needs its own
    // entry in this list.
    info_->listObjectChilds.emplace_back(&marker);
    return marker;
}

// Needs zFrom below zTo, as the difference becomes the size of the colliding roof. The tunnel's
// visible parts are children of the roof, so their heights count from its middle.
void PieceBuilder::Tunnel(float zFrom, float zTo) {
    engine::World::BuildScope scope(world_);
    const float length = zTo - zFrom;
    const float centre = kHalf * (zFrom + zTo);
    const float roofY = kTunnelRoofUnderside + kHalf * kTunnelRoofThickness;
    const float roofWidth = 2.0f * kWallX + kWallThickness;
    engine::GameObject& roof = Object("TunnelRoof", *root_, {0.0f, roofY, centre});
    roof.setLayer(GameLayers::kTerrain); // a ceiling: no hoverbike under it
    roof.AddComponent<engine::BoxCollider>().setSize({roofWidth, kTunnelRoofThickness, length});
    AddBox(roof, vec3(0.0f), {roofWidth, kTunnelRoofThickness, length}, palette::tunnel);
    // The inner walls up to the roof, with a row of lamps (visual; the side walls are the colliders).
    const float wallHeight = kTunnelRoofUnderside - kWallVisibleHeight;
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        AddBox(roof, {s * kWallX, -kHalf * kTunnelRoofThickness - kHalf * wallHeight, 0.0f},
               {kWallThickness, wallHeight, length}, palette::tunnel);
        // Lamps start 5 in from the mouth and repeat every 10, so a tunnel of 40 has them at -15,
        // -5, 5 and 15.
        for (float z = -kHalf * length + 5.0f; z < kHalf * length; z += 10.0f)
            AddBox(roof, {s * (kWallX - 0.55f), -kHalf * kTunnelRoofThickness - 1.0f, z}, {0.1f, 0.3f, 1.6f},
                   palette::tunnelLamp);
    }
    // The two portals: a brick face over the mouth and its pillars beyond the walls.
    for (int end = -1; end <= 1; end += 2) {
        const float z = end < 0 ? -kHalf * length : kHalf * length;
        // Centre and height are chosen so that the lower edge is level with the roof's underside,
        // whatever the roof's thickness, and the face never hangs into the opening.
        AddBox(roof, {0.0f, 2.0f, z}, {roofWidth + 4.0f, 4.0f + kTunnelRoofThickness, 1.2f},
               palette::tunnelMouth);
        for (int side = -1; side <= 1; side += 2)
            AddBox(roof,
                   {static_cast<float>(side) * (kWallX + 2.0f),
                    -kHalf * kTunnelRoofThickness - kHalf * kTunnelRoofUnderside, z},
                   {3.0f, kTunnelRoofUnderside, 1.2f}, palette::tunnelMouth);
    }
    Marker("TunnelEntry", TypeItems::startTunner, zFrom);
    Marker("TunnelExit", TypeItems::endTunner, zTo);
}

// The arch spans the piece at z, while the trigger and the camera point belong to a marker in
// front of it.
void PieceBuilder::Gate(float z) {
    engine::World::BuildScope scope(world_);
    // The arch stands beyond the walls and high over the lanes: nothing in it can be touched. It is a
    // landmark, not decoration, so it stays at the lowest effects level too.
    engine::GameObject& arch = Object("GateArch", *root_, {0.0f, 0.0f, z});
    constexpr float kPillarX = 10.0f;
    constexpr float kBeamY = 11.0f;
    for (int side = -1; side <= 1; side += 2) {
        AddBox(arch, {static_cast<float>(side) * kPillarX, kHalf * kBeamY, 0.0f}, {1.4f, kBeamY, 1.4f},
               palette::gate);
        AddBall(arch, {static_cast<float>(side) * kPillarX, kBeamY + 1.3f, 0.0f}, {1.6f, 1.6f, 1.6f},
                palette::gateLight);
    }
    AddBox(arch, {0.0f, kBeamY + 0.6f, 0.0f}, {2.0f * kPillarX + 1.4f, 1.2f, 1.4f}, palette::gate);
    for (int i = -4; i <= 4; ++i)
        AddBall(arch, {static_cast<float>(i) * 2.2f, kBeamY - 0.1f, -0.6f}, {0.5f, 0.5f, 0.5f},
                palette::gateLight);

    engine::GameObject& marker = Marker("GateMarker", TypeItems::nextGate, z - kGateMarkerLead);
    // The marker's origin is half a trigger height above the street, so that much is taken off to
    // keep the point 2.5 above the street. With a trigger 4 high, the local y is 0.5. In the
    // piece's space the point lies at z - 9: 6 for the marker's lead and 3 more behind it.
    engine::GameObject& point =
        Object("CameraPoint", marker, kGateCameraPoint - vec3(0.0f, kHalf * kMarkerTrigger.y, 0.0f));
    // Marker has just added this component, so the lookup finds it.
    marker.GetComponent<ItemInformation>()->pointFllow = &point;
}
