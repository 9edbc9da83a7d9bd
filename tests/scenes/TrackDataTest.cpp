// The track's scene data holds together: sequences name pieces that exist, substitutes can be laid, the
// guide's pieces suit the menu, obstacles stand inside their pieces where their groups say, every solid
// can be seen, and the tuning gives the run its pace.
#include "core/GameLayers.h"
#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"
#include "run/contacts/BarrierController.h"
#include "run/contacts/BarrierInformation.h"
#include "run/pickups/ItemInformation.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/track/TrackLayout.h"
#include "scenes/track/TrackPool.h"
#include "scenes/track/TrackTuning.h"
#include "track/streaming/CreatePoolTerrains.h"
#include "track/streaming/TerrainController.h"
#include "track/streaming/TerrainInformation.h"
#include "TrackBench.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>

namespace {

using track_layout::kEndMargin;

// The z range of a collider's world box.
std::pair<float, float> ZRange(const engine::BoxCollider& box) {
    // A tilted box, such as a ramp, can have its furthest point at a different corner from an
    // upright one, so all eight corners go through the transform instead of only the centre plus
    // or minus half the size.
    const engine::Transform& t = box.gameObject().transform();
    const engine::Collider::LocalBox local = box.localBox();
    // Starting from an inverted, infinite range lets the first corner replace both ends without a
    // special case.
    float low = std::numeric_limits<float>::infinity(), high = -low;
    // The three low bits of i choose the sign on x, y and z: i = 5 (binary 101) gives the corner
    // (0.5, -0.5, 0.5) of a unit box, which is then scaled by the box's size and shifted by its
    // centre.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
        const float z = t.TransformPoint(local.center + local.size * corner).z;
        low = std::min(low, z);
        high = std::max(high, z);
    }
    return {low, high};
}

// Looks only at the object itself, so a solid that hangs below a wall object does not count as a
// wall. An object without BarrierInformation is not one either.
bool IsWall(const engine::GameObject& object) {
    const auto* info = object.GetComponent<BarrierInformation>();
    return info != nullptr && (info->isWallLeft || info->isWallRight);
}

// Templates are switched off, so the search has to ask for inactive objects too (the true);
// without it the tests that loop over a template's solids would have nothing to look at. Triggers
// are left out because they do not stop the hero.
std::vector<const engine::BoxCollider*> Solids(const engine::GameObject& piece) {
    std::vector<const engine::BoxCollider*> solids;
    for (const engine::BoxCollider* box : piece.GetComponentsInChildren<engine::BoxCollider>(true))
        if (!box->isTrigger()) solids.push_back(box);
    return solids;
}

// GoogleTest builds a new fixture for each test, so copies laid or scenes changed in one test are
// not seen by the next through the bench.
class TrackData : public ::testing::Test {
protected:
    // The pieces that can end up in a slot naming this code: the code itself first, then its
    // direct substitutes. Substitutes of substitutes are not followed. A code without a template
    // comes back alone, before Info is asked about it, so that the caller can report it by name.
    std::vector<std::string> Options(const std::string& code) {
        std::vector<std::string> options{code};
        if (bench.Template(code) == nullptr) return options;
        for (const std::string& other : bench.Info(code).listTerrainRan)
            options.push_back(other);
        return options;
    }
    const std::vector<ListCodeTerrain>& scenes() { return bench.pool().listSceneTerrain; }
    // Compares by scene index, since the tuning lists name scenes by their place in
    // listSceneTerrain.
    bool IsNormal(std::size_t scene) {
        const auto& normal = TrackTuning::listIndexScenesNormal;
        return std::find(normal.begin(), normal.end(), static_cast<int>(scene)) != normal.end();
    }

    TrackBench bench;
};

TEST_F(TrackData, TheCatalogueHoldsTwentyOrMorePieceTypesAsInactiveTemplates) {
    EXPECT_GE(bench.codes().size(), 20u);
    // A set keeps one copy of a repeated code, so the sizes match only when no code occurs twice.
    EXPECT_EQ(std::set<std::string>(bench.codes().begin(), bench.codes().end()).size(), bench.codes().size())
        << "two templates share a code";
    const engine::GameObject* holder = bench.poolObject().FindChild(kTrackTemplatesName);
    ASSERT_NE(holder, nullptr);
    for (const std::string& code : bench.codes()) {
        const engine::GameObject& piece = *bench.Template(code);
        SCOPED_TRACE(code);
        EXPECT_FALSE(piece.activeSelf());
        EXPECT_EQ(piece.parentObject(), holder);
        const TerrainInformation& info = bench.Info(code);
        EXPECT_GT(info.lengthTerrain, 0.0f);
        // The containers the streamer resets; the coin ones are required, all lie inside the piece.
        ASSERT_TRUE(info.coinDisplays);
        ASSERT_TRUE(info.coinInsteads);
        // These are pointers to the handles, so an optional container that is empty can be passed
        // over in the same loop as the two coin containers, which were already required above.
        for (const auto* container : {&info.containDisplays, &info.containInsteads, &info.coinDisplays,
                                      &info.coinInsteads, &info.objectTwoSide})
            if (*container) {
                EXPECT_TRUE((*container)->IsDescendantOf(piece));
            }
        for (const auto& entry : info.listObjectChilds) {
            ASSERT_TRUE(entry);
            EXPECT_TRUE(entry->IsDescendantOf(piece));
        }
    }
}

TEST_F(TrackData, TheTemplatesOutliveASceneChange) {
    engine::World& world = bench.world().world();
    // The pool object has to be marked before the load. The scene it changes to builds nothing, so
    // a reference that still holds afterwards must lead to a template carried over with the pool,
    // not to a fresh one.
    world.KeepOnSceneChange(bench.poolObject());
    world.RegisterScene("Elsewhere", [](engine::World&) {});
    world.LoadSceneNow("Elsewhere");
    for (const auto& piece : bench.pool().listTypeTerrain)
        EXPECT_TRUE(piece);
}

TEST_F(TrackData, EveryCodeInASequenceOrSubstituteListNamesATemplate) {
    for (const ListCodeTerrain& scene : scenes())
        for (const std::string& code : scene.listTerrain) {
            EXPECT_NE(bench.Template(code), nullptr) << code;
            // Options also returns the code itself, so a missing code is reported here a second
            // time, while its substitutes are only looked up once the code has a template.
            for (const std::string& other : Options(code))
                EXPECT_NE(bench.Template(other), nullptr) << other;
        }
}

TEST_F(TrackData, ASubstituteStandsInTheSameSceneOutsideTheStretchOnTheTrack) {
    // The streamer takes a substitute from a free slot of the same scene, before the current slot or
    // maxShowTerrainFront beyond it; a substitute found nowhere else would never be laid.
    const int ahead = TrackTuning::maxShowTerrainFront;
    for (std::size_t s = 0; s < scenes().size(); ++s) {
        const auto& codes = scenes()[s].listTerrain;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            // A missing template has no substitute list to read, and the test on template names
            // already reports it.
            if (bench.Template(codes[i]) == nullptr) continue;
            for (const std::string& other : bench.Info(codes[i]).listTerrainRan) {
                bool found = false;
                // With ahead = 4 and i = 5, slots 0 to 4 and 9 onwards can supply the substitute,
                // while slots 5 to 8 are on the track and cannot. The search stays within this
                // scene and does not wrap round its end.
                for (std::size_t j = 0; j < codes.size() && !found; ++j)
                    found = codes[j] == other && (j < i || j >= i + static_cast<std::size_t>(ahead));
                EXPECT_TRUE(found) << "scene " << s << " slot " << i << " (" << codes[i] << ") cannot get "
                                   << other;
            }
        }
    }
}

TEST_F(TrackData, ThereAreThreeNormalAndTwoBonusScenesOfSixteenSlotsOrMore) {
    // Sets drop repeated indices, so naming one scene twice does not help to reach the required
    // number.
    std::set<int> normal(TrackTuning::listIndexScenesNormal.begin(),
                         TrackTuning::listIndexScenesNormal.end());
    std::set<int> bonus(TrackTuning::listIndexScenesBonus.begin(), TrackTuning::listIndexScenesBonus.end());
    EXPECT_GE(normal.size(), 3u);
    EXPECT_GE(bonus.size(), 2u);
    for (const int scene : normal)
        EXPECT_EQ(bonus.count(scene), 0u) << scene;
    for (const std::set<int>* list : {&normal, &bonus})
        for (const int scene : *list) {
            // The range is asserted, not just expected, because the index is used on the next
            // lines. The sign is checked first, since a negative index turned into size_t would
            // become a huge number.
            ASSERT_GE(scene, 0);
            ASSERT_LT(static_cast<std::size_t>(scene), scenes().size());
            EXPECT_GE(scenes()[static_cast<std::size_t>(scene)].listTerrain.size(), 16u) << "scene " << scene;
        }
}

TEST_F(TrackData, NormalScenesHoldNoBonusRoad) {
    for (std::size_t s = 0; s < scenes().size(); ++s) {
        if (!IsNormal(s)) continue;
        // Substitutes are searched as well as the named codes, because the streamer may lay one in
        // a slot of this scene.
        for (const std::string& code : scenes()[s].listTerrain)
            for (const std::string& option : Options(code))
                for (const ItemInformation* item :
                     bench.Template(option)->GetComponentsInChildren<ItemInformation>(true))
                    EXPECT_TRUE(item->typeItem != TypeItems::roadBonus &&
                                item->typeItem != TypeItems::boxBonus)
                        << option << " " << item->gameObject().path();
    }
}

TEST_F(TrackData, TheGuideLoopsOverPiecesThatSupportTheMenu) {
    for (const int scene : TrackTuning::listIndexScenesNormal) {
        const auto& codes = scenes()[static_cast<std::size_t>(scene)].listTerrain;
        // Takes the first maxShowTerrainFront slots of the scene, counted from slot 0. A
        // substitute can stand in any of them, so it has to support the menu just as the named
        // piece does.
        for (int slot = 0; slot < TrackTuning::maxShowTerrainFront; ++slot)
            for (const std::string& code : Options(codes[static_cast<std::size_t>(slot)]))
                EXPECT_TRUE(bench.Info(code).supportMenu)
                    << "scene " << scene << " slot " << slot << " " << code;
    }
}

TEST_F(TrackData, PiecesWithTrainsOrRoofsDoNotStandUnderTheMenu) {
    // A long solid other than the ground and the walls is a train (with its ramp) or a roof: the hero
    // standing in the menu must not be inside one or under one.
    for (const std::string& code : bench.codes()) {
        const engine::GameObject& piece = *bench.Template(code);
        bool long_ = false;
        for (const engine::BoxCollider* box : Solids(piece)) {
            // The layer alone does not settle it: a solid on the terrain layer counts as ground
            // only when its position is below zero, so a raised one, such as a roof, is still
            // measured.
            const bool ground = box->gameObject().layer() == GameLayers::kTerrain &&
                                box->gameObject().transform().position().y < 0.0f;
            if (ground || IsWall(box->gameObject())) continue;
            const auto [low, high] = ZRange(*box);
            // One solid is enough to mark the piece, and it has to be longer than 10: a length of
            // 12 marks it, a length of exactly 10 does not.
            long_ = long_ || high - low > 10.0f;
        }
        // The rule runs one way. A piece without a long solid may support the menu or not, and
        // nothing is checked for it here.
        if (long_) {
            EXPECT_FALSE(bench.Info(code).supportMenu) << code;
        }
    }
}

TEST_F(TrackData, SolidsStayInsideTheirPieceAndObstaclesClearOfItsEnds) {
    for (const std::string& code : bench.codes()) {
        const engine::GameObject& piece = *bench.Template(code);
        // The template is taken to stand with its centre at z = 0, so its world range can be
        // compared directly with half its length: a piece 60 long has to hold its solids between
        // -30 and 30.
        const float half = 0.5f * bench.Length(code);
        for (const engine::BoxCollider* box : Solids(piece)) {
            const auto [low, high] = ZRange(*box);
            const bool obstacle =
                box->gameObject().layer() == GameLayers::kBarrier && !IsWall(box->gameObject());
            // Walls and ground may run right up to the ends, where the next piece joins on.
            // Obstacles have to stop kEndMargin short, so two of them in neighbouring pieces are
            // at least twice that apart. The 0.001 below absorbs float rounding.
            const float margin = obstacle ? kEndMargin : 0.0f;
            EXPECT_GE(low, -half + margin - 1e-3f) << box->gameObject().path();
            EXPECT_LE(high, half - margin + 1e-3f) << box->gameObject().path();
        }
    }
}

TEST_F(TrackData, ObstacleGroupsStandAtTheMiddleOfWhatTheyHold) {
    // An obstacle's near end is its group's z less half its length: that decides when it is hidden,
    // when it starts to drive and when it sounds its horn.
    for (const std::string& code : bench.codes())
        for (const BarrierController* group :
             bench.Template(code)->GetComponentsInChildren<BarrierController>(true)) {
            // The range is the union over the solids below the group, so a train made of several
            // boxes is measured as one length.
            float low = std::numeric_limits<float>::infinity(), high = -low;
            for (const engine::BoxCollider* box : Solids(group->gameObject())) {
                const auto [a, b] = ZRange(*box);
                low = std::min(low, a);
                high = std::max(high, b);
            }
            // With no solid found, low is still plus infinity and high minus infinity, so this
            // also catches an empty group before its middle is worked out.
            ASSERT_LT(low, high) << group->gameObject().path() << " holds no solid";
            // For solids from z = -4 to 8 the group must stand at 2 and give its length as 12; its
            // near end then comes out as 2 - 6 = -4, which is where the first solid really begins.
            EXPECT_NEAR(group->transform().position().z, 0.5f * (low + high), 1e-3f)
                << group->gameObject().path();
            EXPECT_NEAR(group->lengthBarrier, high - low, 1e-3f) << group->gameObject().path();
        }
}

TEST_F(TrackData, AnObstacleThatShowsOnlySometimesHasItsAlternateHiddenUntilThen) {
    // The alternate is an instead of its piece (a group of coins: each coin), so it is out of sight
    // whenever the piece is laid, and only the obstacle's own choice brings it out.
    int varying = 0;
    for (const std::string& code : bench.codes()) {
        // A laid copy is used because the piece collects its list of insteads itself; the template
        // is not the place to read it.
        engine::GameObject& piece = bench.Lay(code, 0, 0.0f);
        const auto& insteads = piece.GetComponent<TerrainInformation>()->listInsteads;
        // Looks for the very same object in the piece's list, by address. It tells whether the
        // piece will hide the object, not whether the object is active at this moment.
        const auto hidden = [&](const engine::GameObject* object) {
            return std::find_if(insteads.begin(), insteads.end(), [&](const auto& instead) {
                       return instead.get() == object;
                   }) != insteads.end();
        };
        for (const BarrierController* barrier : TrackBench::Chances(piece)) {
            ++varying;
            SCOPED_TRACE(barrier->gameObject().path());
            ASSERT_TRUE(barrier->objectOther);
            const engine::GameObject& other = *barrier->objectOther;
            // An alternate that is itself an obstacle is hidden as a whole, so the object must be
            // in the list. For a coin group the list has to hold the children instead, and the
            // group object is not looked for.
            if (other.GetComponent<BarrierController>() != nullptr) {
                EXPECT_TRUE(hidden(&other));
            } else {
                // An empty group would pass the loop below without checking anything, and the
                // obstacle would have nothing to show in its place.
                ASSERT_GT(other.childCount(), 0u);
                for (const engine::GameObject* child : other.children())
                    EXPECT_TRUE(hidden(child));
            }
        }
    }
    // Guards against the test passing because no piece had a varying obstacle left to check.
    EXPECT_GE(varying, 3);
}

TEST_F(TrackData, EverySolidIsSeenWithItsTopWhereTheHeroStands) {
    // The walls are seen only as high as a wall is drawn; above that they are the track's edge in the air.
    for (const std::string& code : bench.codes())
        for (const engine::BoxCollider* box : Solids(*bench.Template(code))) {
            const engine::GameObject& object = box->gameObject();
            const std::vector<engine::MeshRenderer*> parts = object.GetComponents<engine::MeshRenderer>();
            EXPECT_FALSE(parts.empty()) << object.path();
            // A wall has to be drawn, as checked above, but its top need not match the drawing.
            if (IsWall(object)) continue;
            // Both heights are measured in the object's own space, where the box and its renderers
            // sit side by side, so no transform is needed. A box centred at y = 1 with size 2 has
            // its top at 2; a part with offset 1.5 and size 0.94 ends at 1.97, within the 0.05
            // allowed.
            const float top = box->center().y + 0.5f * box->size().y;
            const bool level = std::any_of(parts.begin(), parts.end(), [&](const engine::MeshRenderer* part) {
                return std::abs(part->offset.y + 0.5f * part->size.y - top) <= 0.05f;
            });
            EXPECT_TRUE(level) << object.path() << ": no part is level with its top";
        }
}

TEST_F(TrackData, EveryPieceIsWalledOnBothSidesAlongItsLength) {
    for (const std::string& code : bench.codes()) {
        bool left = false, right = false;
        for (const engine::BoxCollider* box : Solids(*bench.Template(code))) {
            const auto* info = box->gameObject().GetComponent<BarrierInformation>();
            if (info == nullptr || !(info->isWallLeft || info->isWallRight)) continue;
            const auto [low, high] = ZRange(*box);
            // Only a single wall as long as the piece satisfies its side; several short ones in a
            // row do not add up. Short walls still have to meet the distance and neverDestroy
            // checks.
            const bool full = high - low >= bench.Length(code) - 1e-3f;
            EXPECT_TRUE(info->neverDestroy) << code;
            const float x = box->gameObject().transform().position().x;
            // Beyond the edge lanes, close enough that a move past an edge lane meets it.
            EXPECT_GT(std::abs(x), track_layout::kLaneWidth + 1.0f) << code;
            // Together with the check above, a lane width of 5 would place the wall's position
            // strictly between 6 and 10 from the middle.
            EXPECT_LT(std::abs(x), 2.0f * track_layout::kLaneWidth) << code;
            // The flag and the side of the track must agree: a wall marked left counts only at
            // negative x, one marked right only at positive x.
            left = left || (info->isWallLeft && x < 0.0f && full);
            right = right || (info->isWallRight && x > 0.0f && full);
        }
        EXPECT_TRUE(left && right) << code;
    }
}

TEST_F(TrackData, PickUpsAreTriggersWithTheirModels) {
    for (const std::string& code : bench.codes()) {
        const engine::GameObject& piece = *bench.Template(code);
        for (const ItemInformation* item : piece.GetComponentsInChildren<ItemInformation>(true)) {
            const engine::GameObject& object = item->gameObject();
            SCOPED_TRACE(object.path());
            const auto* box = object.GetComponent<engine::BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isTrigger());
            switch (item->typeItem) {
            case TypeItems::missions:
            case TypeItems::challenge:
                // Their model is copied in from the hub's lists when they are armed.
                EXPECT_FALSE(item->meshShow);
                EXPECT_EQ(object.childCount(), 0u);
                break;
            case TypeItems::nextGate:
                ASSERT_TRUE(item->pointFllow);
                // The point may sit at any depth below the gate, unlike an ordinary pick-up's
                // model, which must be a direct child.
                EXPECT_TRUE(item->pointFllow->IsDescendantOf(object));
                break;
            // Tunnel markers only mark a place, so beyond the trigger box there is no model to ask
            // for.
            case TypeItems::startTunner:
            case TypeItems::endTunner:
                break;
            default:
                ASSERT_TRUE(item->meshShow);
                EXPECT_EQ(item->meshShow->parentObject(), &object);
                // The renderer is looked for on the model object itself, not on objects below it.
                EXPECT_FALSE(item->meshShow->GetComponents<engine::MeshRenderer>().empty());
                break;
            }
        }
    }
}

TEST_F(TrackData, CoinGroupsHoldCoinsAndPowerUpSpotsThatOfferEveryPowerUpByItsShare) {
    int spots = 0;
    for (const std::string& code : bench.codes()) {
        const TerrainInformation& info = bench.Info(code);
        // Coins sit two levels down: the container holds groups, and a group holds the spots. The
        // alternates under coinInsteads follow the same layout, which the holder check below
        // relies on.
        for (const engine::GameObject* group : info.coinDisplays->children())
            for (const engine::GameObject* spot : group->children()) {
                const auto* item = spot->GetComponent<ItemInformation>();
                ASSERT_NE(item, nullptr) << spot->path();
                if (item->typeItem == TypeItems::coin) continue;
                ++spots;
                // Follow the spot's chain of alternates: each kind's share of the laid pieces is its own
                // chance of what the kinds before it left over.
                std::map<TypeItems, double> share;
                // The part of the laid pieces not yet claimed by any kind in the chain; whatever
                // remains at its end is the chance that the spot stays empty.
                double left = 1.0;
                for (const ItemInformation* kind = item; kind != nullptr;) {
                    SCOPED_TRACE(kind->gameObject().path());
                    EXPECT_EQ(share.count(kind->typeItem), 0u) << "each kind once";
                    // The first kind is the visible spot itself and lives under coinDisplays, so
                    // only the kinds after it must be found among the alternates.
                    if (kind != item) {
                        const engine::GameObject* holder = kind->gameObject().parent().get();
                        EXPECT_TRUE(holder != nullptr && holder->parent() == info.coinInsteads.get())
                            << "an alternate waits hidden among the piece's alternates";
                    }
                    // If the first kind shows at 16 percent, it takes 0.16 and leaves 0.84; a
                    // second kind at 25 percent then takes 0.84 * 0.25 = 0.21 and leaves 0.63.
                    // Hence a later kind needs a higher percentShow to get an equal share.
                    share[kind->typeItem] = left * kind->percentShow / 100.0;
                    left *= 1.0 - kind->percentShow / 100.0;
                    const engine::GameObject* next = kind->objectOther.get();
                    // The chain ends where there is no alternate, or where the alternate carries
                    // no ItemInformation.
                    kind = next != nullptr ? next->GetComponent<ItemInformation>() : nullptr;
                    ASSERT_LT(share.size(), 20u);
                }
                // Reading the map adds a share of zero for a kind the chain never reached, so a
                // forgotten power-up fails here instead of being passed over.
                for (TypeItems kind : {TypeItems::sneaker, TypeItems::magnet, TypeItems::jetpack, TypeItems::trampoline,
                                       TypeItems::xpoint, TypeItems::hoverboard, TypeItems::hoverbike, TypeItems::balloon})
                    EXPECT_GT(share[kind], 0.03) << static_cast<int>(kind);
                EXPECT_NEAR(share[TypeItems::magnet], 0.16, 0.01);
                EXPECT_NEAR(left, 0.12, 0.02) << "now and then a spot stays empty";
            }
        for (const engine::GameObject* group : info.coinInsteads->children())
            for (const engine::GameObject* spot : group->children())
                EXPECT_NE(spot->GetComponent<ItemInformation>(), nullptr) << spot->path();
    }
    EXPECT_GE(spots, 5);
}

TEST_F(TrackData, TunnelsAreMarkedAtBothEndsUnderTheirRoof) {
    int tunnels = 0;
    for (const std::string& code : bench.codes()) {
        const engine::GameObject& piece = *bench.Template(code);
        std::vector<float> entries, exits;
        for (const ItemInformation* item : piece.GetComponentsInChildren<ItemInformation>(true)) {
            if (item->typeItem == TypeItems::startTunner) entries.push_back(item->transform().position().z);
            if (item->typeItem == TypeItems::endTunner) exits.push_back(item->transform().position().z);
        }
        // Only a piece with neither marker is skipped. One with a single marker goes on and fails
        // the counts below.
        if (entries.empty() && exits.empty()) continue;
        ++tunnels;
        SCOPED_TRACE(code);
        ASSERT_EQ(entries.size(), 1u);
        ASSERT_EQ(exits.size(), 1u);
        EXPECT_LT(entries[0], exits[0]);
        EXPECT_FALSE(bench.Info(code).supportMenu);
        // A roof over the whole stretch between the markers, above a jump from the street.
        bool roofed = false;
        for (const engine::BoxCollider* box : Solids(piece)) {
            const auto [low, high] = ZRange(*box);
            // Takes the object's position as the middle of its box: a roof at y = 11 with a size
            // of 1 has its underside at 10.5.
            const float underside = box->gameObject().transform().position().y - 0.5f * box->size().y;
            // One solid has to cover the stretch from entry to exit alone; two roofs that each
            // cover half do not count. It may reach past the markers on either side.
            roofed = roofed || (low <= entries[0] + 1e-3f && high >= exits[0] - 1e-3f &&
                                underside > track_layout::kTunnelRoofUnderside - 1e-3f &&
                                box->gameObject().layer() != GameLayers::kDefault);
        }
        EXPECT_TRUE(roofed);
    }
    EXPECT_GE(tunnels, 1);
}

TEST_F(TrackData, OncomingTrainsDriveAtTheHeroOnceArmedWithTheirLightsOff) {
    engine::GameObject& piece = bench.Lay("M01", 0, 80.0f);
    // These are static and keep what an earlier test left in them, so both are set here before an
    // obstacle is armed.
    Modules::statusGame = StatusGame::play;
    Modules::gameGuide = "NO";
    int oncoming = 0;
    for (BarrierController* barrier : piece.GetComponentsInChildren<BarrierController>()) {
        // A speed of zero marks an obstacle that stands still, so only the driving ones are
        // examined.
        if (barrier->speedMove == 0.0f) continue;
        ++oncoming;
        // The hero runs towards rising z, so a train that comes at the hero has a negative speed.
        EXPECT_LT(barrier->speedMove, 0.0f);
        ASSERT_TRUE(barrier->listLights);
        EXPECT_TRUE(barrier->listLights->IsDescendantOf(barrier->gameObject()));
        EXPECT_FALSE(barrier->listLights->activeSelf());
        // Read before the train is armed, so that the movement measured is what CallStart sets
        // off. After half a second of world time it must have come more than 1 unit closer.
        const float before = barrier->transform().localPosition().z;
        barrier->CallStart();
        bench.world().Seconds(0.5);
        EXPECT_LT(barrier->transform().localPosition().z, before - 1.0f);
    }
    EXPECT_EQ(oncoming, 1);
}

TEST_F(TrackData, ThreePiecesAheadGiveTimeToReadTheTrackAtTopSpeed) {
    // Just before a piece is recycled, the pieces after the oldest lie ahead of the hero, less the
    // stretch kept behind. That must last 2.5 s at the top speed, with the shortest substitutes too.
    const float topSpeed = TrackTuning::TrackSpeed(Modules::maxSpeedGame);
    // One less than the number of pieces shown, because the oldest is the one about to be recycled
    // and gives no view ahead.
    const int ahead = TrackTuning::maxShowTerrainFront - 1;
    for (std::size_t s = 0; s < scenes().size(); ++s) {
        const auto& codes = scenes()[s].listTerrain;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            // Begins below zero to take off the stretch kept behind. With three pieces of 60 and
            // 30 kept behind, 180 - 30 = 150 remain; at a speed of 50 that is 3 s, which passes
            // the 2.5 s limit.
            float length = -TrackTuning::destanShowMore;
            for (int k = 0; k < ahead; ++k) {
                // Takes the shortest piece that could fill the slot, which gives the least
                // warning. The slot index wraps, so in a scene of 16 slots the one after slot 15
                // is slot 0.
                float shortest = std::numeric_limits<float>::infinity();
                for (const std::string& code :
                     Options(codes[(i + static_cast<std::size_t>(k)) % codes.size()]))
                    shortest = std::min(shortest, bench.Length(code));
                length += shortest;
            }
            EXPECT_GE(length / topSpeed, 2.5f) << "scene " << s << " from slot " << i;
        }
    }
}

TEST(TrackTuningTest, TheRunOpensAtThirtyAndReachesTopSpeedInAFewMinutes) {
    TestWorld world;
    // Switched off: only the scene values are looked at, the streamer never runs.
    engine::GameObject& camera = world.world().CreateObject("MainCamera");
    // Comes before the component is added, so that the controller is never attached to an active
    // object.
    camera.SetActive(false);
    auto& terrain = camera.AddComponent<TerrainController>();
    ApplyTrackTuning(terrain);
    // The speed in play is the game's speed value times numEditSpeed, so the opening pace depends
    // on both and a change to either one shows up here.
    const float opening = terrain.numEditSpeed * Modules::speedGameStart;
    EXPECT_NEAR(opening, 30.0f, 1.0f);
    // The number of steps up to the top speed times the seconds between steps. Going from 10 to 30
    // in steps of 0.5, one every 5 s, takes 40 steps and 200 s, inside the 120 to 300 allowed.
    const float rampSeconds =
        (Modules::maxSpeedGame - Modules::speedGameStart) / terrain.stepSpeedMove * terrain.timeChangeSpeed;
    EXPECT_GE(rampSeconds, 120.0f);
    EXPECT_LE(rampSeconds, 300.0f);
    // With the same numbers a minute holds 12 steps, adding 6 to the opening 10; the ratio of 1.6
    // clears the 1.2 asked for. numEditSpeed would cancel out of this ratio, so it is left out.
    const float afterAMinute =
        Modules::speedGameStart + 60.0f / terrain.timeChangeSpeed * terrain.stepSpeedMove;
    EXPECT_GE(afterAMinute / Modules::speedGameStart, 1.2f) << "visibly faster within the first minute";
    // Checks that ApplyTrackTuning carried the values over to the controller. For the two scene
    // lists only the lengths are compared, not the indices in them.
    EXPECT_EQ(terrain.listIndexScenesNormal.size(), TrackTuning::listIndexScenesNormal.size());
    EXPECT_EQ(terrain.listIndexScenesBonus.size(), TrackTuning::listIndexScenesBonus.size());
    EXPECT_EQ(terrain.maxShowTerrainFront, TrackTuning::maxShowTerrainFront);
    EXPECT_EQ(terrain.destanShowMore, TrackTuning::destanShowMore);
}

} // namespace
