/*
 * Dresses a real hero rig with copies of the wearable templates and checks where a copy lands,
 * what it carries and how it comes off again. The fixture builds the hero, the ground and the
 * templates, and the tests go through the static functions of Modules to wear, hide or remove a
 * copy by name. A template has to stay hidden under its holder, so several tests look at the
 * template as well as the copy. Effects that need updates, such as the spare board, the magnet's
 * pull and the streaks, show only once the test world has been stepped.
 */
#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "run/hero/HeroController.h"
#include "run/pickups/ItemInformation.h"
#include "run/pickups/MagnetController.h"
#include "run/pickups/MoveToMagnet.h"
#include "run/powerups/AddChangeMesh.h"
#include "run/powerups/CheckUseSkis.h"
#include "run/powerups/ItemAddHero.h"
#include "run/powerups/PlaySparksSkis.h"
#include "run/powerups/WornNames.h"
#include "scenes/characters/CharacterRig.h"
#include "scenes/powerups/WornItems.h"
#include "platform/render/MeshRenderer.h"
#include "TestWorld.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

// The worn models on the real hero (its rig built by BuildHero): the templates of the power-ups and the
// hoverboard under a holder, as the scene keeps them, and the hub's wearing, removing and hiding by name.
class WornModelsTest : public ::testing::Test {
protected:
    WornModelsTest() : hero(tw.AddHero()), templates(world().CreateObject("WornTemplates")) {
        // The body runs after hero and templates are bound, so the builders can hang their models
        // under the holder. The board's builder returns it, while the tests read the other
        // templates back through the handles in Modules.
        tw.AddGround(-20.0f, 20.0f);
        tolvane::BuildWornItems(world(), templates);
        board = &tolvane::BuildWornHoverboard(world(), templates);
    }
    // The hub's state is static and outlasts a test, so the stock, the status and the handles set
    // here would leak into the next one. This body runs before the members are destroyed, while
    // the world still exists.
    ~WornModelsTest() override { Modules::RestoreInitialValues(); }

    engine::World& world() { return tw.world(); }
    engine::GameObject& Hero() { return hero.gameObject(); }
    engine::GameObject* Bone(std::string_view name) { return Hero().FindDescendant(name); }
    // Returns the worn copy, or null when nothing could be worn. The default body has to lead to
    // the same setup as hero.codeBody, because the first test wears with the default and compares
    // the result with the setup for codeBody.
    engine::GameObject* Wear(engine::GameObject* item, std::string_view name, bool autoScale = true,
                             std::string_view body = "N01") {
        return Modules::SetModelUseItem(hero.transform(), body, item, name, autoScale);
    }
    // Counts everything below the object but not the object itself: one child that has two
    // children of its own gives 1 + 2 = 3.
    static std::size_t Descendants(const engine::GameObject& object) {
        std::size_t count = object.childCount();
        for (const engine::GameObject* child : object.children())
            count += Descendants(*child);
        return count;
    }
    // Turns the angles into a rotation through a real transform, so the expected value follows the
    // engine's own angle order. The result is returned by value and outlives the scratch world.
    static glm::quat FromEuler(const glm::vec3& degrees) {
        engine::World scratch;
        engine::GameObject& object = scratch.CreateObject("Turn");
        object.transform().setLocalEulerAngles(degrees);
        return object.transform().localRotation();
    }
    // A quaternion and its negative describe the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the turns, so this limit accepts a
    // difference of about half a degree.
    static bool SameTurn(const glm::quat& a, const glm::quat& b) {
        return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
    }

    // Has to stay the first member: hero and templates are initialised from it, in declaration
    // order, and it is destroyed after them.
    TestWorld tw;
    HeroController& hero;
    engine::GameObject& templates;
    engine::GameObject* board = nullptr;
};

namespace {

// The tolerance is absolute and applies per component; the trace label tells which of several
// vectors failed.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

} // namespace

// Every template is worn twice, first at its own scale and then fitted, and taken off in between
// so that the second pass starts without a model of that name.
TEST_F(WornModelsTest, EachTemplateIsWornOnItsBoneWithItsSetup) {
    struct WornCase {
        std::string_view name;
        engine::GameObject* item;
        std::string_view bone;
        // Empty for a model that must not carry a MagnetController at all.
        std::optional<TypeMagnet> catcher;
        // Where the worn model's origin lands on the hero standing at the origin in its rest pose.
        glm::vec3 low, high;
    };
    using namespace rig_bones;
    // The boxes are ranges rather than exact points, so small changes to the rig or a setup still
    // pass. The shoes' boxes mirror each other in x, which catches a left shoe on the right foot.
    const WornCase cases[] = {
        {worn::kShoeLeft,
         Modules::itemShoeLeft.get(),
         kFootLeft,
         TypeMagnet::sneaker,
         {-0.4f, 0.0f, -0.2f},
         {-0.1f, 0.4f, 0.2f}},
        {worn::kShoeRight,
         Modules::itemShoeRight.get(),
         kFootRight,
         TypeMagnet::sneaker,
         {0.1f, 0.0f, -0.2f},
         {0.4f, 0.4f, 0.2f}},
        {worn::kMagnet,
         Modules::itemMagnet.get(),
         kHandRight,
         TypeMagnet::magnet,
         {0.3f, 0.6f, -0.2f},
         {0.9f, 1.4f, 0.4f}},
        // Behind the torso, whose back is a quarter of a unit behind the hips.
        {worn::kRocket,
         Modules::itemRocket.get(),
         kBody,
         std::nullopt,
         {-0.1f, 1.2f, -0.8f},
         {0.1f, 2.0f, -0.3f}},
        {worn::kCable,
         Modules::itemCable.get(),
         kCableBone,
         std::nullopt,
         {-0.1f, -0.3f, -0.3f},
         {0.1f, 0.05f, 0.3f}},
        {worn::kSkis, board, kSkisBone, TypeMagnet::hoverboard, {-0.1f, -0.1f, -0.3f}, {0.1f, 0.1f, 0.3f}},
    };
    for (const WornCase& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        ASSERT_NE(c.item, nullptr);
        EXPECT_FALSE(c.item->activeSelf()) << "a template waits hidden";
        const auto* wearable = c.item->GetComponent<ItemAddHero>();
        ASSERT_NE(wearable, nullptr);
        const SetupItemBody* setup = wearable->SetupFor(hero.codeBody);
        ASSERT_NE(setup, nullptr);
        // Ties the table to the template's own setup first, so a later parent mismatch points at
        // the wearing and not at the table.
        ASSERT_EQ(setup->nameBoneAdd, c.bone);
        // Read from the template before wearing, as the base of both expected scales.
        const glm::vec3 ownScale = c.item->transform().localScale();

        for (const bool autoScale : {false, true}) {
            SCOPED_TRACE(autoScale ? "fitted" : "own scale");
            engine::GameObject* worn = Wear(c.item, c.name, autoScale);
            ASSERT_NE(worn, nullptr);
            EXPECT_NE(worn, c.item);
            EXPECT_EQ(worn->name(), c.name);
            EXPECT_EQ(worn->parentObject(), Bone(c.bone));
            // The source is inactive, so wearing has to switch the copy on.
            EXPECT_TRUE(worn->activeInHierarchy());
            ExpectNear(worn->transform().localPosition(), setup->localPoint, "place");
            EXPECT_TRUE(SameTurn(worn->transform().localRotation(), FromEuler(setup->localAngle)));
            // Fitting multiplies the template's scale by the setup's, axis by axis; without it the
            // setup's scale is ignored, while its place and angle still apply.
            ExpectNear(worn->transform().localScale(), autoScale ? ownScale * setup->localScale : ownScale,
                       "scale");
            EXPECT_FALSE(worn->GetComponentsInChildren<engine::MeshRenderer>().empty()) << "it has a look";

            const auto* catcher = worn->GetComponent<MagnetController>();
            // Checks both directions: a missing catcher fails, and so does an unexpected one on
            // the rocket or the cable.
            ASSERT_EQ(catcher != nullptr, c.catcher.has_value());
            if (catcher != nullptr) {
                EXPECT_EQ(catcher->typeMagnet, *c.catcher);
            }

            if (autoScale) {
                // This is a world position, comparable with the boxes because the hero stands at
                // the origin. No frame is stepped between wearing and measuring, so no clip can
                // move the bone meanwhile.
                const glm::vec3 at = worn->transform().position();
                for (int axis = 0; axis < 3; ++axis) {
                    EXPECT_GE(at[axis], c.low[axis]) << "axis " << axis;
                    EXPECT_LE(at[axis], c.high[axis]) << "axis " << axis;
                }
            }
            Modules::RemoveModelUseItem(hero.transform(), c.name);
            EXPECT_EQ(Hero().FindDescendant(c.name), nullptr);
        }
        // Two rounds of wearing and removing must leave the template itself untouched, still
        // hidden and still under its holder.
        EXPECT_FALSE(c.item->activeSelf());
        EXPECT_EQ(c.item->parentObject(), &templates);
    }
}

// A model of its own scale with setups for two bodies, the first of them for another body, and two
// bones of the name its setup asks for: one deep in the left arm, one straight on the root after it.
TEST_F(WornModelsTest, TheFirstSetupOfTheBodyAndTheFirstBoneOfItsNameAreUsedAndTheFitMultiplies) {
    // The search has to go depth first: this hook lies deeper but in an earlier branch than the
    // one on the root, so a search level by level would return the other.
    engine::GameObject& hookDeep = world().CreateObject("Hook", Bone(rig_bones::kHandLeft));
    engine::GameObject& hookRoot = world().CreateObject("Hook", &Hero());
    engine::GameObject& badge = world().CreateObject("Badge", &templates);
    badge.SetActive(false);
    badge.transform().setLocalScale({2.0f, 1.0f, 0.5f});
    auto& wearable = badge.AddComponent<ItemAddHero>();
    // The first entry must be skipped because of its body, and the second must win over the third,
    // which fits the body too but would put the badge on the right hand.
    wearable.setupItem = {
        {"N02", std::string(rig_bones::kHead), glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(1.0f)},
        {"N01", "Hook", {0.1f, 0.2f, 0.3f}, {0.0f, 90.0f, 0.0f}, {1.5f, 2.0f, 3.0f}},
        {"N01", std::string(rig_bones::kHandRight), glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(1.0f)},
    };

    engine::GameObject* fitted = Wear(&badge, "Badge", true);
    ASSERT_NE(fitted, nullptr);
    EXPECT_EQ(fitted->parentObject(), &hookDeep);
    EXPECT_EQ(hookRoot.childCount(), 0u);
    ExpectNear(fitted->transform().localPosition(), {0.1f, 0.2f, 0.3f}, "place");
    EXPECT_TRUE(SameTurn(fitted->transform().localRotation(), FromEuler({0.0f, 90.0f, 0.0f})));
    // The product per axis is 2 × 1.5 = 3, 1 × 2 = 2 and 0.5 × 3 = 1.5. Three different results
    // expose swapped axes or a fit that replaces the scale.
    ExpectNear(fitted->transform().localScale(), {3.0f, 2.0f, 1.5f}, "fitted scale");

    engine::GameObject* own = Wear(&badge, "Badge2", false);
    ASSERT_NE(own, nullptr);
    ExpectNear(own->transform().localScale(), {2.0f, 1.0f, 0.5f}, "own scale");

    // The entry skipped above is picked once its body is asked for, so the choice depends on the
    // body and not on the position in the list.
    engine::GameObject* other = Wear(&badge, "Badge3", true, "N02");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->parentObject(), Bone(rig_bones::kHead));
}

TEST_F(WornModelsTest, WithoutASetupForTheBodyOrItsBoneNothingIsWorn) {
    engine::GameObject& tail = world().CreateObject("Tail", &templates);
    tail.AddComponent<ItemAddHero>().setupItem = {
        {"N01", "Tail", glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(1.0f)}}; // the runner has no tail bone
    engine::GameObject& plain = world().CreateObject("Plain", &templates);
    struct MissCase {
        const char* what;
        engine::GameObject* item;
        std::string_view body;
    };
    const MissCase cases[] = {
        {"a body the magnet has no setup for", Modules::itemMagnet.get(), "N09"},
        {"a bone the hero does not have", &tail, "N01"},
        {"a model that is not wearable", &plain, "N01"},
        {"no model", nullptr, "N01"},
    };
    // A null result alone would not reveal a copy that was made and left on the hero, so the
    // number of objects under it is compared too.
    const std::size_t before = Descendants(Hero());
    for (const MissCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Wear(c.item, "Worn", true, c.body), nullptr);
        EXPECT_EQ(Descendants(Hero()), before);
    }
}

TEST_F(WornModelsTest, RemoveAndHideTakeTheFirstModelOfTheName) {
    engine::GameObject* first = Wear(Modules::itemMagnet.get(), worn::kMagnet);
    engine::GameObject* second = Wear(Modules::itemMagnet.get(), worn::kMagnet);
    engine::GameObject* shoe = Wear(Modules::itemShoeLeft.get(), worn::kShoeLeft);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(shoe, nullptr);

    // Both magnets hang on the same bone under the same name, and the one worn first is taken.
    // Hiding only deactivates it and hands it back; an unknown name gives null.
    EXPECT_EQ(Modules::HideModelUseItem(hero.transform(), worn::kMagnet), first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->parentObject(), Bone(rig_bones::kHandRight)) << "a hidden model stays worn";
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(Modules::HideModelUseItem(hero.transform(), "Parasol"), nullptr);

    // The object is destroyed by the next frame, after which the raw pointer must not be followed.
    // The handle can still be asked and then reads as empty.
    const engine::Handle<engine::GameObject> gone = first;
    // The first magnet is hidden by now and is still the one removed, so the search by name does
    // not pass over inactive models.
    Modules::RemoveModelUseItem(hero.transform(), worn::kMagnet);
    // Off the hero at once: the next search by name, in the same frame, finds the second.
    EXPECT_FALSE(first->IsDescendantOf(Hero()));
    EXPECT_EQ(Hero().FindDescendant(worn::kMagnet), second);
    // Removing a name that nobody wears must leave the second magnet and the shoe alone.
    Modules::RemoveModelUseItem(hero.transform(), "Parasol");
    tw.Frames(1);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_TRUE(shoe->activeSelf());
    EXPECT_EQ(shoe->parentObject(), Bone(rig_bones::kFootLeft));
}

TEST_F(WornModelsTest, TheSpareBoardShowsWhileBoardsAreInStockAndNoneIsWorn) {
    const auto* watch = Hero().GetComponent<CheckUseSkis>();
    ASSERT_NE(watch, nullptr);
    engine::GameObject* spare = watch->meshShowSkis.get();
    ASSERT_NE(spare, nullptr);
    EXPECT_FALSE(spare->activeSelf()) << "hidden when built";
    EXPECT_TRUE(spare->IsDescendantOf(*Bone(rig_bones::kBody)));
    EXPECT_EQ(watch->boneControllSkis.get(), Bone(rig_bones::kSkisBone));
    EXPECT_EQ(Bone(rig_bones::kSkisBone)->parentObject(), &Hero()) << "clips do not swing the board";
    EXPECT_EQ(Bone(rig_bones::kSkisBone)->childCount(), 0u);

    // A board hidden in flight is inactive but still hangs on its bone, which is different from
    // one that was removed.
    enum class Board { none, worn, hiddenInFlight, wornThenRemoved };
    struct SpareCase {
        const char* what;
        int stock;
        Board board;
        bool shown;
    };
    // The spare is expected only with stock above zero and no board on the bone. A hidden board
    // still counts as worn, so a stock of 3 during a flight shows no spare.
    const SpareCase cases[] = {
        {"boards in stock, none worn", 3, Board::none, true},
        {"no board left", 0, Board::none, false},
        {"a board worn", 3, Board::worn, false},
        {"the worn board hidden for a flight", 3, Board::hiddenInFlight, false},
        {"no board left and the last one worn", 0, Board::worn, false},
        {"the board has just ended", 1, Board::wornThenRemoved, true},
    };
    for (const SpareCase& c : cases) {
        SCOPED_TRACE(c.what);
        Modules::totalSkis = c.stock;
        spare->SetActive(!c.shown); // the watch has to change it
        if (c.board != Board::none) {
            ASSERT_NE(Wear(board, worn::kSkis), nullptr);
        }
        if (c.board == Board::hiddenInFlight) Modules::HideModelUseItem(hero.transform(), worn::kSkis);
        if (c.board == Board::wornThenRemoved) {
            // The spare has to stay hidden while the board is on, so that its appearance
            // afterwards can only come from the removal.
            tw.Frames(2);
            ASSERT_FALSE(spare->activeSelf());
            Modules::RemoveModelUseItem(hero.transform(), worn::kSkis);
        }
        tw.Frames(2);
        EXPECT_EQ(spare->activeSelf(), c.shown);
        // Clears the bone for the next case; removal takes the board off at once, and the cases
        // without one are unaffected.
        Modules::RemoveModelUseItem(hero.transform(), worn::kSkis);
    }

    // Each run's hero is a copy of the built one: its watch looks at its own bone and board.
    engine::GameObject& copy = world().Instantiate(Hero());
    const auto* copied = copy.GetComponent<CheckUseSkis>();
    ASSERT_NE(copied, nullptr);
    // The handles have to be redirected to the copy's own children. Copied as they are, they would
    // still point into the first hero.
    EXPECT_TRUE(copied->boneControllSkis->IsDescendantOf(copy));
    EXPECT_TRUE(copied->meshShowSkis->IsDescendantOf(copy));
}

TEST_F(WornModelsTest, TheBoardsSparksRestartOnlyOnTheSideAsked) {
    engine::GameObject* worn = Wear(board, worn::kSkis);
    ASSERT_NE(worn, nullptr);
    auto* sparks = worn->GetComponent<PlaySparksSkis>();
    ASSERT_NE(sparks, nullptr);
    // The handles are checked before they are followed below.
    ASSERT_TRUE(sparks->parLeft && sparks->parRight);
    EXPECT_TRUE(sparks->parLeft->IsDescendantOf(*worn)) << "the worn board's own sparks, not the template's";
    EXPECT_TRUE(sparks->parRight->IsDescendantOf(*worn));
    EXPECT_LT(sparks->parLeft->transform().localPosition().x, 0.0f) << "left is -x";
    EXPECT_GT(sparks->parRight->transform().localPosition().x, 0.0f);
    auto& left = *sparks->parLeft->GetComponent<engine::ParticleSystem>();
    auto& right = *sparks->parRight->GetComponent<engine::ParticleSystem>();
    EXPECT_FALSE(left.isPlaying());
    EXPECT_FALSE(right.isPlaying());

    // True asks for the left side and false for the right.
    sparks->PlayParticle(true);
    EXPECT_TRUE(left.isEmitting());
    EXPECT_FALSE(right.isPlaying());
    tw.Seconds(0.1);
    const float leftTime = left.time();
    ASSERT_GT(leftTime, 0.05f);
    const std::size_t burst = static_cast<std::size_t>(left.burst);
    // A count above the initial burst proves that particles were added during the tenth of a
    // second, which the later comparison with the burst alone depends on.
    ASSERT_GT(left.particles().size(), burst) << "it went on emitting";

    sparks->PlayParticle(false);
    EXPECT_TRUE(right.isEmitting());
    // Exact equality is fine here, since no frame runs between the two readings.
    EXPECT_EQ(left.time(), leftTime) << "the other side runs on";

    // Stopped first: the restart throws its burst alone, not on top of the last spray.
    sparks->PlayParticle(true);
    EXPECT_EQ(left.time(), 0.0f);
    EXPECT_EQ(left.particles().size(), burst);
}

TEST_F(WornModelsTest, TheWornMagnetPullsACoinInRangeTowardsItself) {
    Modules::statusGame = StatusGame::play;
    engine::GameObject* coin = nullptr;
    {
        // The coin is put together inside this scope, which closes before any time is stepped. The
        // pointer is declared outside because the checks below still need it.
        engine::World::BuildScope build(world());
        coin = &world().CreateObject("Coin");
        coin->transform().setPosition({2.0f, 1.0f, 6.0f});
        coin->AddComponent<engine::BoxCollider>().setIsTrigger(true);
        world().CreateObject("Face", coin); // shown, so the magnet may take it
        coin->AddComponent<ItemInformation>().typeItem = TypeItems::coin;
    }
    // The control half: the same wait with only the hidden template present must leave the coin
    // alone, so the later pull can be credited to the worn copy.
    tw.Seconds(0.15);
    ASSERT_EQ(coin->GetComponent<MoveToMagnet>(), nullptr) << "the hidden template catches nothing";

    engine::GameObject* magnet = Wear(Modules::itemMagnet.get(), worn::kMagnet);
    ASSERT_NE(magnet, nullptr);
    // Makes sure the coin is within reach before waiting. With the hand in its rest pose box from
    // the first test, the distance is roughly 5.7 to 6.4, mostly along z.
    ASSERT_LT(glm::length(coin->transform().position() - magnet->transform().position()),
              magnet->GetComponent<MagnetController>()->radiusMagnet);
    tw.Seconds(0.15);
    const auto* pull = coin->GetComponent<MoveToMagnet>();
    ASSERT_NE(pull, nullptr);
    // The pull has to follow the copy on the hand, not the template it was made from.
    EXPECT_EQ(pull->myMagnet.get(), magnet);
}

TEST_F(WornModelsTest, TheSpeedStreaksStreamPastTheHeroForTheWholeFlight) {
    engine::GameObject& streaks = tolvane::BuildSpeedStreaks(world());
    const auto systems = streaks.GetComponentsInChildren<engine::ParticleSystem>(true);
    ASSERT_FALSE(systems.empty());
    for (const engine::ParticleSystem* system : systems) {
        EXPECT_TRUE(system->loop);
        EXPECT_FALSE(system->isPlaying()) << "idle when built";
    }
    // Stepping without a flight shows that the streaks do not start by themselves.
    tw.Frames(5);
    for (const engine::ParticleSystem* system : systems)
        EXPECT_FALSE(system->isPlaying());

    // The hero is not given the streaks directly, so the hub has to know them before the effect is
    // created.
    Modules::parSpeedFly = &streaks;
    hero.CreateEffectItemFly(1.0f);
    // Past the first round of emission: a flight outlasts it.
    tw.Seconds(2.5);
    for (const engine::ParticleSystem* system : systems) {
        EXPECT_TRUE(system->isEmitting());
        ASSERT_FALSE(system->particles().empty());
        for (const engine::Particle& particle : system->particles()) {
            // Particles simulated in local space store a local velocity, which is turned into
            // world space before its direction is judged.
            const glm::vec3 velocity = system->worldSpace
                                           ? particle.velocity
                                           : system->transform().TransformDirection(particle.velocity);
            // Backward speed must exceed sideways speed: x = 3 with z = -10 passes, x = 3 with z =
            // -2 does not. Height is left out.
            EXPECT_LT(velocity.z, -std::abs(velocity.x)) << "streaks rush back past the hero";
        }
    }

    // Ending the flight has to clear the living particles as well as stop the emission, at once
    // and without another frame.
    hero.RemoveEffectItemFly();
    for (const engine::ParticleSystem* system : systems) {
        EXPECT_FALSE(system->isPlaying());
        EXPECT_TRUE(system->particles().empty());
    }
}

// A board's look shared by the holders that show it: each holder puts one shown copy of it under itself
// when it starts, and only then.
TEST_F(WornModelsTest, AHolderPutsOneShownCopyOfTheSharedLookUnderItself) {
    engine::GameObject& holder = world().CreateObject("BoardDisplay");
    holder.AddComponent<AddChangeMesh>().objectCheck = board;
    // Assigning the shared look adds nothing yet; the copy appears once frames run.
    EXPECT_EQ(holder.childCount(), 0u);
    tw.Frames(3);
    // Still a single copy after three frames, so it is not added again on every update.
    ASSERT_EQ(holder.childCount(), 1u);
    const engine::GameObject* copy = holder.child(0);
    EXPECT_NE(copy, board);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_NE(copy->GetComponent<PlaySparksSkis>(), nullptr);
    EXPECT_FALSE(board->activeSelf()) << "the shared look stays hidden";
    EXPECT_EQ(board->parentObject(), &templates);
}
