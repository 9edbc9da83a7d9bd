// The cast and its catalogue: seven characters and ten hoverboards in code order, each worn model fitted
// to every body, and every character playable in the whole game on the board chosen for it.
#include "core/Modules.h"
#include "HeadlessGame.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "run/boards/ListCharacterUse.h"
#include "run/boards/RotateZModels.h"
#include "run/boards/SkisController.h"
#include "run/hero/HeroController.h"
#include "run/powerups/ItemAddHero.h"
#include "scenes/boards/Hoverboards.h"
#include "scenes/characters/CharacterCast.h"
#include "scenes/characters/CharacterCatalogue.h"
#include "scenes/characters/CharacterRig.h"
#include "scenes/powerups/WornItems.h"
#include "TestWorld.h"
#include "ui/main/PageMainGame.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using engine::GameObject;

// The box around an object's own primitives (not its children's), in the space of `frame`.
struct Bounds {
    // Starts inside out, with low above high, so the first point taken in replaces both. A box
    // that never met a point stays that way, and empty() recognises it by this.
    glm::vec3 low{1e9f}, high{-1e9f};
    bool empty() const { return low.x > high.x; }
    glm::vec3 center() const { return 0.5f * (low + high); }
};

// Takes the eight corners of each primitive through world space into the frame, so turns and
// scales on the way are included. The result is aligned to the frame's axes and can be larger than
// a part that is turned within it.
Bounds OwnBounds(const GameObject& object, const engine::Transform& frame, bool withChildren = false) {
    Bounds box;
    std::vector<const GameObject*> todo{&object};
    while (!todo.empty()) {
        const GameObject* at = todo.back();
        todo.pop_back();
        for (const engine::MeshRenderer* part : at->GetComponents<engine::MeshRenderer>())
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the counter choose the sides: corner 5 is binary 101, which
                // gives +0.5 in x, -0.5 in y and +0.5 in z.
                const glm::vec3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                                     corner & 4 ? 0.5f : -0.5f};
                const glm::vec3 world = at->transform().TransformPoint(part->offset + sign * part->size);
                const glm::vec3 local = frame.InverseTransformPoint(world);
                box.low = glm::min(box.low, local);
                box.high = glm::max(box.high, local);
            }
        // Without this flag nothing is added to the list, and the walk ends after the object
        // itself.
        if (withChildren)
            for (const GameObject* child : at->children())
                todo.push_back(child);
    }
    return box;
}

// One look signature per board: every primitive's shape, place, size and colour.
using Signature =
    std::vector<std::tuple<const void*, float, float, float, float, float, float, float, float, float>>;
// Meshes are compared by address, so the same shape from two separate mesh objects counts as
// different. The primitives are kept in component order, and tuples in a vector can be ordered,
// which lets the looks go into a std::set.
Signature LookOf(const GameObject& board) {
    Signature look;
    for (const engine::MeshRenderer* part : board.GetComponents<engine::MeshRenderer>())
        look.emplace_back(part->mesh.get(), part->offset.x, part->offset.y, part->offset.z, part->size.x,
                          part->size.y, part->size.z, part->material->color.r, part->material->color.g,
                          part->material->color.b);
    return look;
}

// Pads with zeros to three digits: 7 becomes "007" and 10 becomes "010". The number must not have
// more than three digits, because the unsigned subtraction would wrap round and ask for a huge
// string.
std::string Code(int number) {
    std::string code = std::to_string(number);
    return std::string(3 - code.size(), '0') + code;
}

class CastTest : public ::testing::Test {
protected:
    // The templates reference is bound to an object of tw's world, so tw must stay declared before
    // it.
    CastTest() : templates(tw.world().CreateObject("WornTemplates")) {
        tolvane::BuildWornItems(tw.world(), templates);
        catalogue = &tolvane::BuildListCharacterUse(tw.world());
        tw.Frames(1); // the catalogue hands its lists to the hub on its first frame
    }
    // The hub's values are global and would otherwise reach the next test. The destructor's body
    // runs before the members are destroyed, so the reset happens while the world still exists.
    ~CastTest() override { Modules::RestoreInitialValues(); }

    TestWorld tw;
    GameObject& templates;
    ListCharacterUse* catalogue = nullptr;
};

} // namespace

TEST_F(CastTest, TheCataloguesListEveryCharacterAndBoardInCodeOrderWithRisingPrices) {
    ASSERT_EQ(Modules::listHeroUse.size(), kCharacterCount);
    ASSERT_EQ(Modules::listSkisUse.size(), tolvane::kHoverboardCount);
    // The catalogue lives on across scenes, so building it again has to hand back the existing
    // one. CastInGameTest relies on this when it builds twice.
    EXPECT_TRUE(catalogue->gameObject().survivesSceneChange());
    EXPECT_EQ(&tolvane::BuildListCharacterUse(tw.world()), catalogue)
        << "a second build makes a second catalogue";

    std::set<std::string> bodies;
    // Starts below zero so that the free first entry, at cost 0, passes the strict comparison.
    int lastCost = -1;
    for (std::size_t i = 0; i < Modules::listHeroUse.size(); ++i) {
        SCOPED_TRACE(i);
        const auto* hero = Modules::listHeroUse[i]->GetComponent<HeroController>();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->idHero, Code(static_cast<int>(i) + 1));
        // The body code keeps the last two digits of the hero's code: "005" gives "N05".
        EXPECT_EQ(hero->codeBody, "N" + Code(static_cast<int>(i) + 1).substr(1));
        EXPECT_EQ(hero->noteHero, static_cast<int>(i));
        EXPECT_GT(hero->costHero, lastCost);
        lastCost = hero->costHero;
        bodies.insert(hero->codeBody);
        EXPECT_EQ(ListCharacterUse::FindHero(hero->idHero), hero);
        EXPECT_EQ(hero->mySkis.get(), Modules::listSkisUse.front().get())
            << "every hero rides the board in use";
        ASSERT_EQ(hero->listObjectHide.size(), 1u);
        EXPECT_EQ(hero->listObjectHide[0]->name(), "SpareBoard");
    }
    // The set drops duplicates, so a full count means that no two heroes share a body code.
    EXPECT_EQ(bodies.size(), kCharacterCount);
    EXPECT_EQ(Modules::listHeroUse.front()->GetComponent<HeroController>()->costHero, 0);

    std::set<Signature> looks;
    lastCost = -1;
    for (std::size_t i = 0; i < Modules::listSkisUse.size(); ++i) {
        SCOPED_TRACE(i);
        const GameObject& board = *Modules::listSkisUse[i];
        const auto* skis = board.GetComponent<SkisController>();
        ASSERT_NE(skis, nullptr);
        EXPECT_EQ(skis->idSkis, Code(static_cast<int>(i) + 1));
        EXPECT_EQ(skis->noteSkis, static_cast<int>(i));
        EXPECT_GT(skis->costSkis, lastCost);
        lastCost = skis->costSkis;
        EXPECT_EQ(ListCharacterUse::FindSkis(skis->idSkis), &board);
        // The boards in the catalogue stay switched off; they serve as the source for the boards
        // that are worn.
        EXPECT_FALSE(board.activeSelf());
        looks.insert(LookOf(board));
    }
    EXPECT_EQ(looks.size(), tolvane::kHoverboardCount) << "two boards look the same";
    EXPECT_EQ(Modules::listSkisUse.front()->GetComponent<SkisController>()->costSkis, 0);
    // With seven heroes and ten boards, these are the first codes past the end of each list.
    EXPECT_EQ(ListCharacterUse::FindHero("008"), nullptr);
    EXPECT_EQ(ListCharacterUse::FindSkis("011"), nullptr);
}

TEST_F(CastTest, TheHeroInUseRidesTheBoardInUseAndUnknownCodesFallBackToTheFirst) {
    struct Choice {
        const char* hero;
        const char* board;
        const char* heroExpected;
        const char* boardExpected;
    };
    // Each row gives the hero and board asked for, then the two expected. The last row comes after
    // a valid choice on purpose: unknown codes must lead to the first entries and not leave the
    // previous selection in place.
    const Choice choices[] = {
        {"005", "009", "005", "009"}, {"007", "010", "007", "010"}, {"042", "011", "001", "001"}};
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.hero);
        Modules::codeHeroUse = choice.hero;
        Modules::codeSkisUse = choice.board;
        // Reads the two codes set just above and also sets the hero's mySkis to the chosen board,
        // so the codes have to be written before this call.
        HeroController* hero = tolvane::HeroInUse(*catalogue);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->idHero, choice.heroExpected);
        ASSERT_TRUE(hero->mySkis);
        EXPECT_EQ(hero->mySkis->GetComponent<SkisController>()->idSkis, choice.boardExpected);
    }
}

TEST_F(CastTest, EveryCharacterWearsEveryModelWhereItBelongs) {
    using namespace rig_bones;
    GameObject& stage = tw.world().CreateObject("Stage");
    for (const auto& entry : Modules::listHeroUse) {
        // Dresses a copy under the stage, so the catalogue's own heroes do not collect worn
        // models.
        GameObject& hero = tw.world().Instantiate(*entry, &stage);
        hero.SetActive(true);
        const std::string body = hero.GetComponent<HeroController>()->codeBody;
        SCOPED_TRACE(body);
        engine::Transform& frame = hero.transform();
        // Measures a bone in the hero's own space, where the worn models are measured too. The
        // bone must exist, as the result of the search is used unchecked.
        const auto part = [&](std::string_view bone) { return OwnBounds(*hero.FindDescendant(bone), frame); };
        // First makes sure that the item has a fitting for this body, then attaches it under the
        // given name. It reports a failure and returns null instead of asserting, because a fatal
        // assertion cannot be used in a function that returns a value; callers therefore check the
        // result.
        const auto wear = [&](GameObject* item, const char* name) -> GameObject* {
            EXPECT_NE(item->GetComponent<ItemAddHero>()->SetupFor(body), nullptr) << name;
            GameObject* worn = Modules::SetModelUseItem(frame, body, item, name, true);
            EXPECT_NE(worn, nullptr) << name;
            return worn;
        };

        // Each shoe wraps its foot and its sole is at most a few centimetres under the foot's.
        for (auto [item, bone] : {std::pair{Modules::itemShoeLeft.get(), kFootLeft},
                                  std::pair{Modules::itemShoeRight.get(), kFootRight}}) {
            GameObject* shoe = wear(item, "Shoe");
            if (shoe == nullptr) continue;
            EXPECT_EQ(shoe->parent(), hero.FindDescendant(bone));
            const Bounds worn = OwnBounds(*shoe, frame), foot = part(bone);
            EXPECT_LE(worn.low.x, foot.low.x);
            EXPECT_GE(worn.high.x, foot.high.x);
            EXPECT_LE(worn.low.z, foot.low.z);
            EXPECT_GE(worn.high.z, foot.high.z);
            // The tolerance equals the offset, so the sole may lie anywhere from level with the
            // foot's underside to 0.06 below it.
            EXPECT_NEAR(worn.low.y, foot.low.y - 0.03f, 0.03f);
        }

        // The magnet's bow is in the right hand.
        if (GameObject* magnet = wear(Modules::itemMagnet.get(), "Magnet")) {
            const Bounds hand = part(kHandRight);
            const glm::vec3 bow = frame.InverseTransformPoint(magnet->transform().position());
            // The hand's width serves as the limit, so the check scales with the size of each
            // body.
            EXPECT_LT(glm::length(bow - hand.center()), hand.high.x - hand.low.x);
        }

        // The jetpack is wholly behind the back and whatever is carried there, and between the shoulders.
        if (GameObject* jetpack = wear(Modules::itemRocket.get(), "Jetpack")) {
            const Bounds worn = OwnBounds(*jetpack, frame), back = part(kBody);
            // The back is the side with the lowest z, so the jetpack's foremost point may at most
            // touch it. The next check keeps the rearmost point within 0.6 of the back.
            EXPECT_LE(worn.high.z, back.low.z);
            EXPECT_GT(worn.low.z, back.low.z - 0.6f);
            EXPECT_GT(worn.center().y, back.low.y);
            EXPECT_LT(worn.center().y, back.high.y);
        }

        // The hoverbike's seat is just under the soles.
        if (GameObject* bike = wear(Modules::itemCable.get(), "Cable")) {
            const float seat = frame.InverseTransformPoint(bike->transform().position()).y;
            EXPECT_NEAR(seat, -0.05f, 0.01f);
        }

        // Every board lies under the soles and reaches under both feet.
        for (const auto& board : Modules::listSkisUse) {
            GameObject* worn = wear(board.get(), "Skis");
            if (worn == nullptr) continue;
            EXPECT_EQ(worn->parent(), hero.FindDescendant(kSkisBone));
            const Bounds deck = OwnBounds(*worn, frame);
            // The feet are measured again for each board, with that board already on.
            const float left = part(kFootLeft).center().x, right = part(kFootRight).center().x;
            EXPECT_LT(deck.low.x, left);
            EXPECT_GT(deck.high.x, right);
            // Allows the top of the deck a height of 0.01 to 0.07 in the hero's space.
            EXPECT_NEAR(deck.high.y, 0.04f, 0.03f);
            // Takes the board off by the name it was worn under, so the next one is attached to a
            // bare hero.
            Modules::RemoveModelUseItem(frame, "Skis");
        }
    }
}

TEST(CharacterCastTest, EveryLookPartHangsOnABoneOfTheRigAndTheLooksDiffer) {
    TestWorld tw;
    // Collects torso width and height, head size and leg length. Two characters agreeing in all
    // four would merge into one entry and make the final count too small.
    std::set<std::tuple<float, float, float, float>> builds;
    for (const CharacterEntry& entry : CharacterCast()) {
        SCOPED_TRACE(std::string(entry.idHero));
        const CharacterLook look = entry.look();
        GameObject& root = tw.world().CreateObject("Look");
        BuildCharacterRig(tw.world(), root, look);
        for (const LookPart& part : look.parts)
            EXPECT_NE(root.FindDescendant(part.bone), nullptr) << part.bone;
        builds.emplace(look.torso.x, look.torso.y, look.head, look.legLength);
        EXPECT_GE(look.parts.size(), 3u);
    }
    EXPECT_EQ(builds.size(), kCharacterCount);
    // An unknown code builds the first character.
    EXPECT_EQ(BuildHeroOf(tw.world(), "999", nullptr).idHero, "001");
    // This test has no fixture to reset the globals, so it does so itself, last, while its world
    // still exists.
    Modules::RestoreInitialValues();
}

TEST(RotateZModelsTest, TurnsAboutItsOwnZWhileOnAndGoesBackToItsRestTurnWhenStopped) {
    TestWorld tw;
    GameObject& thumb = tw.world().CreateObject("Thumb");
    thumb.transform().setLocalEulerAngles({50.0f, -215.0f, -10.0f});
    auto& turn = thumb.AddComponent<RotateZModels>();
    // Set to the same angles as the transform, so that the turn stored below is also the one
    // StopRotate has to return to.
    turn.originAngle = {50.0f, -215.0f, -10.0f};
    const glm::quat rest = thumb.transform().localRotation();

    tw.Seconds(0.5);
    // A quaternion and its negative describe the same turn, so the absolute value of the dot
    // product is compared; it is 1 when the two turns are equal.
    EXPECT_GT(std::abs(glm::dot(thumb.transform().localRotation(), rest)), 1.0f - 1e-6f)
        << "turned while off";

    turn.StartRotate();
    tw.Seconds(0.9); // 100 degrees a second: 90 degrees about its own z
    // A turn about the object's own z leaves that axis where it was, whatever the rest turn is.
    // Comparing it with the rest axis rules out a turn about a world axis.
    const glm::vec3 axis = thumb.transform().localRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(glm::length(axis - rest * glm::vec3(0.0f, 0.0f, 1.0f)), 0.0f, 1e-4f)
        << "the z axis itself moved";
    const glm::vec3 x = thumb.transform().localRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    // After 90 degrees the x axis is at right angles to where it began, so the dot product is near
    // 0. The tolerance of 0.05 allows an error of just under 3 degrees.
    EXPECT_NEAR(glm::dot(x, rest * glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 0.05f);

    turn.StopRotate();
    // No frame runs after the stop, so the rest turn has to be restored by the call itself.
    EXPECT_GT(std::abs(glm::dot(thumb.transform().localRotation(), rest)), 1.0f - 1e-5f);
}

// The whole game with each character as the runner, on a board of its own: it runs, scores, steers and
// rides its board.
class CastInGameTest : public ::testing::TestWithParam<int> {};

TEST_P(CastInGameTest, TheCharacterRunsAndRidesItsBoard) {
    const std::string id = Code(GetParam() + 1);
    // The parameter runs from 0 to 6, which pairs heroes 001 to 007 with boards 003 to 009. The
    // board code thus always exists, differs from the hero's and is never the fallback "001".
    const std::string boardId = Code(GetParam() + 3);
    HeadlessGame game;
    ASSERT_TRUE(game.PlayUntilRunning());
    Modules::codeHeroUse = id;
    Modules::codeSkisUse = boardId;
    tolvane::BuildListCharacterUse(game.world());
    game.Frame(); // the hub's lists are filled
    HeroController* chosen = tolvane::HeroInUse(tolvane::BuildListCharacterUse(game.world()));
    ASSERT_NE(chosen, nullptr);
    // Looking the hero up by its code confirms that the choice did not fall back to another entry.
    ASSERT_EQ(chosen, ListCharacterUse::FindHero(id));

    PageMainGame* page = PageMainGame::Find();
    ASSERT_NE(page, nullptr);
    // The game was already running when the codes changed, so it is started over to bring in the
    // chosen hero. The main character is therefore looked up only after the second wait.
    page->ResetGame();
    ASSERT_TRUE(game.PlayUntilRunning());

    auto* hero = Modules::mainCharacter->GetComponent<HeroController>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->idHero, id);
    game.input().PressKey(engine::Key::Left);
    game.world().Step(engine::HeadlessRunner::kFrameTime); // a frame that keeps the key
    for (int frame = 0; frame < 60; ++frame)
        game.Frame();
    // The 60 frames give the side step time to finish, so the hero must have settled at x = -5.
    EXPECT_NEAR(hero->transform().position().x, -5.0f, 0.01f);

    game.input().PressKey(engine::Key::Space);
    game.world().Step(engine::HeadlessRunner::kFrameTime);
    for (int frame = 0; frame < 60; ++frame)
        game.Frame();
    // Stops here if the run has ended, since the checks on the score and the board are meant for a
    // hero still running.
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_GT(Modules::scorePlayer, 10.0f);
    ASSERT_TRUE(hero->skisNow);
    const auto* ridden = hero->skisNow->GetComponent<SkisController>();
    ASSERT_NE(ridden, nullptr);
    EXPECT_EQ(ridden->idSkis, boardId);
    // The board must hang on the bone made for it, so that it moves along with the rig.
    EXPECT_EQ(hero->skisNow->parent(), hero->gameObject().FindDescendant(rig_bones::kSkisBone));
}

// Range leaves out its end value, so each character gets one test. The names run from Hero001 to
// Hero007: Google Test needs them unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cast, CastInGameTest, ::testing::Range(0, static_cast<int>(kCharacterCount)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Hero" + Code(info.param + 1);
                         });
