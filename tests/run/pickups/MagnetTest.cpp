/*
 * Follows a coin from being caught to being counted. A MagnetController searches its zone at
 * intervals, and SetupCoins takes a coin off its parent, switches its collider off and gives it a
 * MoveToMagnet, which carries it to the target step by step. On arrival the coin is counted,
 * hidden and put back in its old place; if the target goes or the run ends, it is put back
 * uncounted. Tests of the zones and the timing let the magnet search by itself, while those of the
 * pull call SetupCoins directly.
 */
#include "PickupsFixture.h"
#include "platform/physics/Collider.h"
#include "run/pickups/MagnetController.h"
#include "run/pickups/MoveToMagnet.h"

#include <glm/geometric.hpp>
#include <vector>

// Magnets and pulled coins in a headless run. The hero here is a bare object the hub knows as the main
// character, up in the air at (0, 3, 0) as after a jump in power shoes; the worn magnet sits on it.
class MagnetTest : public PickupsTest {
protected:
    static constexpr glm::vec3 kHeroAt{0.0f, 3.0f, 0.0f};

    MagnetTest() : hero(world().CreateObject("Hero")) {
        hero.transform().setPosition(kHeroAt);
        Modules::mainCharacter = &hero;
    }

    // Each call hangs a new worn model on the hero, so a loop that makes several must switch the
    // last one off or both will search.
    MagnetController& Magnet(TypeMagnet kind, const glm::vec3& at = kHeroAt) {
        engine::GameObject& model = world().CreateObject("Worn", &hero);
        model.transform().setPosition(at);
        auto& magnet = model.AddComponent<MagnetController>();
        magnet.typeMagnet = kind;
        return magnet;
    }
    // A shown coin (its part active), not armed, so it stays where it is put.
    ItemInformation& Coin(const glm::vec3& at, engine::GameObject* parent = nullptr) {
        return Item(TypeItems::coin, at, 1, parent);
    }
    // A coin is being pulled while it carries a MoveToMagnet, so null means that it was not caught
    // or that the pull has ended.
    static const MoveToMagnet* Pull(const ItemInformation& coin) {
        return coin.gameObject().GetComponent<MoveToMagnet>();
    }
    static bool ColliderOn(const ItemInformation& coin) {
        return coin.gameObject().GetComponent<engine::Collider>()->enabled();
    }
    // Past the first search (the first 0.1 s of game time) but too soon for any caught coin to arrive.
    void OneSearch() { tw.Seconds(0.15); }

    engine::GameObject& hero;
};

namespace {

struct CatchCase {
    const char* name;
    glm::vec3 at;
    bool caught;
    TypeItems kind = TypeItems::coin;
    bool partShown = true;
};

} // namespace

TEST_F(MagnetTest, EachKindCatchesTheCoinsOfItsZone) {
    struct KindCases {
        TypeMagnet kind;
        std::vector<CatchCase> cases;
    };
    // The positions pin down each zone from inside and outside. The magnet, at (0, 3, 0), takes
    // the coin at (5, 1, -7), which is sqrt(25 + 4 + 49) = 8.8 away, and leaves the one 8.5 ahead
    // of that height's limit at z = 11.5. The shoes take coins lower than the hero and behind it,
    // with a sideways offset of 0.5 allowed and 0.7 not; a coin at the hero's own height is
    // already out. Coins with hidden parts are passed over even inside the zone.
    const KindCases table[] = {
        {TypeMagnet::magnet,
         {
             {.name = "ahead, inside the radius", .at = {0.0f, 1.0f, 6.0f}, .caught = true},
             {.name = "to the side and behind, inside", .at = {5.0f, 1.0f, -7.0f}, .caught = true},
             {.name = "above the hero", .at = {0.0f, 9.0f, 0.0f}, .caught = true},
             {.name = "beyond the radius", .at = {0.0f, 3.0f, 11.5f}, .caught = false},
             {.name = "a key", .at = {0.0f, 1.0f, 4.0f}, .caught = false, .kind = TypeItems::key},
             {.name = "parts still hidden", .at = {-5.0f, 1.0f, 4.0f}, .caught = false, .partShown = false},
         }},
        {TypeMagnet::sneaker,
         {
             {.name = "passed over", .at = {0.4f, 1.0f, -2.0f}, .caught = true},
             {.name = "passed over, other side", .at = {-0.5f, 2.5f, -0.5f}, .caught = true},
             {.name = "too far to the side", .at = {0.7f, 1.0f, -2.0f}, .caught = false},
             {.name = "ahead", .at = {0.0f, 1.0f, 2.0f}, .caught = false},
             {.name = "level with the hero", .at = {0.0f, 3.0f, -1.0f}, .caught = false},
             {.name = "above and behind", .at = {0.0f, 5.0f, -1.0f}, .caught = false},
             {.name = "under the hero, parts hidden",
              .at = {0.0f, 1.0f, -3.0f},
              .caught = false,
              .partShown = false},
         }},
        {TypeMagnet::hoverboard,
         {
             {.name = "passed over", .at = {0.0f, 1.0f, -1.0f}, .caught = true},
             {.name = "ahead", .at = {0.0f, 1.0f, 1.0f}, .caught = false},
         }},
    };
    for (const KindCases& kindCases : table) {
        MagnetController& magnet = Magnet(kindCases.kind);
        std::vector<ItemInformation*> coins;
        for (const CatchCase& c : kindCases.cases) {
            ItemInformation& coin = Item(c.kind, c.at);
            coin.gameObject().child(0)->SetActive(c.partShown);
            coins.push_back(&coin);
        }
        OneSearch();
        // The magnet draws coins to its own model, the shoes and the board draw them to the hero.
        engine::GameObject& target = kindCases.kind == TypeMagnet::magnet ? magnet.gameObject() : hero;
        for (std::size_t i = 0; i < coins.size(); ++i) {
            const CatchCase& c = kindCases.cases[i];
            SCOPED_TRACE(c.name);
            const MoveToMagnet* pull = Pull(*coins[i]);
            ASSERT_EQ(pull != nullptr, c.caught);
            if (pull != nullptr) {
                EXPECT_EQ(pull->myMagnet.get(), &target);
            }
            coins[i]->gameObject().SetActive(false);
        }
        // Coins and magnet are switched off before the next kind: the magnet's wide reach would
        // otherwise also take the coins laid out for the shoes.
        magnet.gameObject().SetActive(false);
    }
}

TEST_F(MagnetTest, TheShoesGiveWayToTheMagnetAndTheBoardToBoth) {
    struct GateCase {
        TypeMagnet kind;
        bool useMagnet, usePower, searches;
    };
    const GateCase cases[] = {
        {TypeMagnet::magnet, false, false, true},     {TypeMagnet::magnet, true, true, true},
        {TypeMagnet::sneaker, false, false, true},    {TypeMagnet::sneaker, false, true, true},
        {TypeMagnet::sneaker, true, false, false},    {TypeMagnet::hoverboard, false, false, true},
        {TypeMagnet::hoverboard, true, false, false}, {TypeMagnet::hoverboard, false, true, false},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.kind) << " magnet " << c.useMagnet
                                          << " shoes " << c.usePower);
        Modules::useMagnet = c.useMagnet;
        Modules::usePower = c.usePower;
        MagnetController& magnet = Magnet(c.kind);
        ItemInformation& coin = Coin({0.0f, 1.0f, -2.0f}); // where every kind may take it
        OneSearch();
        // The coin is 2 below and 2 behind the hero, about 2.8 away and not off to the side, so it
        // lies in all three zones and only the two flags can change the answer.
        EXPECT_EQ(Pull(coin) != nullptr, c.searches);
        coin.gameObject().SetActive(false);
        magnet.gameObject().SetActive(false);
    }
}

TEST_F(MagnetTest, TheMagnetSearchesAtMostEveryTenthOfASecond) {
    MagnetController& magnet = Magnet(TypeMagnet::magnet);
    ItemInformation& first = Coin({0.0f, 3.0f, 8.0f});
    tw.Seconds(0.06);
    EXPECT_EQ(Pull(first), nullptr);
    tw.Seconds(0.07);
    ASSERT_NE(Pull(first), nullptr);
    const float searched = magnet.oldTime();
    EXPECT_GE(searched, 0.1f - 1e-4f);

    // A coin that comes into reach just after a search waits for the next one.
    ItemInformation& second = Coin({0.0f, 3.0f, -8.0f});
    // The first search fell between about 0.1 and 0.13 s. At 0.18 s less than a tenth has passed
    // since, so the second coin is still free; at 0.26 s the next search is due even if the first
    // came as late as 0.13 s.
    tw.Seconds(0.05);
    EXPECT_EQ(magnet.oldTime(), searched);
    EXPECT_EQ(Pull(second), nullptr);
    tw.Seconds(0.08);
    EXPECT_NE(Pull(second), nullptr);
    EXPECT_GE(magnet.oldTime() - searched, 0.1f - 1e-4f);
}

TEST_F(MagnetTest, APulledCoinFliesToItsTargetAndCountsOnArrival) {
    HighItemsController& effects = Effects();
    engine::Label& coins = LabelObject("TextCoinPlay");
    Modules::textCoinPlay = &coins;
    Modules::coinPlayer = 4;
    MagnetController& magnet = Magnet(TypeMagnet::magnet, {0.0f, 3.0f, 0.0f});
    magnet.speedMove = 0.2f;
    engine::GameObject& piece = world().CreateObject("Piece");
    piece.transform().setPosition({0.0f, 0.0f, 10.0f});
    // With the piece at z = 10, the coin's place on it is (0, 3, 6). The coin has to return to
    // that local place later, even though the piece has moved on by then.
    ItemInformation& coin = Coin({0.0f, 3.0f, 16.0f}, &piece);
    coin.CallStart();
    coin.gameObject().child(0)->SetActive(true);

    magnet.SetupCoins(coin.gameObject(), magnet.gameObject());
    // Off its piece and out of the hero's reach.
    EXPECT_EQ(coin.gameObject().parentObject(), nullptr);
    EXPECT_FALSE(ColliderOn(coin));
    EXPECT_EQ(Pull(coin)->oldParent.get(), &piece);

    // The piece runs on; the coin does not go with it but comes a fixed distance per step.
    piece.transform().Translate({0.0f, 0.0f, -8.0f});
    tw.Seconds(0.2);
    const float left = glm::length(coin.transform().position() - magnet.transform().position());
    // Ten steps of 0.2 cover 2 of the 16 units, which leaves 14; the margin is one and a half
    // steps.
    EXPECT_NEAR(left, 16.0f - 0.2f * 10.0f, 0.2f * 1.5f);
    EXPECT_EQ(Modules::coinPlayer, 4);
    EXPECT_TRUE(coin.gameObject().activeSelf());

    // The whole way takes 16 / 0.2 = 80 steps, or 1.6 s at 0.02 s each, so 2.2 s in total is
    // enough to arrive.
    tw.Seconds(2.0);
    EXPECT_EQ(Modules::coinPlayer, 5);
    EXPECT_EQ(coins.text, "5");
    EXPECT_TRUE(Playing(effects.listParEatCoins[0]));
    EXPECT_LT(glm::length(effects.listParEatCoins[0]->transform().position() - magnet.transform().position()),
              0.2f);
    // Back in its place on the piece, hidden and disarmed, ready for the piece's next turn.
    EXPECT_FALSE(coin.gameObject().activeSelf());
    EXPECT_FALSE(coin.startNow());
    EXPECT_EQ(coin.gameObject().parentObject(), &piece);
    EXPECT_EQ(coin.transform().localPosition(), glm::vec3(0.0f, 3.0f, 6.0f));
    EXPECT_TRUE(ColliderOn(coin));
    EXPECT_EQ(Pull(coin), nullptr);

    // Collected once only.
    tw.Seconds(0.5);
    EXPECT_EQ(Modules::coinPlayer, 5);
}

TEST_F(MagnetTest, APullWhoseTargetGoesOrWhoseRunEndsLeavesTheCoinHiddenAndUncounted) {
    HighItemsController& effects = Effects();
    engine::Label& coins = LabelObject("TextCoinPlay");
    coins.text = "0";
    Modules::textCoinPlay = &coins;
    enum class Ending { targetGone, runOver };
    for (const Ending ending : {Ending::targetGone, Ending::runOver}) {
        SCOPED_TRACE(ending == Ending::targetGone ? "target gone" : "run over");
        // The run-over round leaves the status at over, so it is set back here and the rounds do
        // not depend on their order.
        Modules::statusGame = StatusGame::play;
        engine::GameObject& piece = world().CreateObject("Piece");
        // About 20 units from the magnet, the coin is out of reach of its search, so the direct
        // SetupCoins call is what starts the pull.
        ItemInformation& coin = Coin({2.0f, 1.0f, 20.0f}, &piece);
        engine::GameObject& target = world().CreateObject("Target");
        MagnetController& magnet = Magnet(TypeMagnet::magnet);
        magnet.SetupCoins(coin.gameObject(), target);
        tw.Seconds(0.1);
        ASSERT_NE(Pull(coin), nullptr);

        if (ending == Ending::targetGone)
            world().Destroy(target);
        else
            Modules::statusGame = StatusGame::over;
        tw.Seconds(0.1);

        EXPECT_EQ(Modules::coinPlayer, 0);
        EXPECT_EQ(coins.text, "0");
        EXPECT_FALSE(Playing(effects.listParEatCoins[0]));
        // A broken-off pull still tidies up: the coin is back on its piece, hidden, with its
        // collider on and MoveToMagnet gone, ready for reuse, while counter, label and effect stay
        // untouched.
        EXPECT_FALSE(coin.gameObject().activeSelf());
        EXPECT_EQ(coin.gameObject().parentObject(), &piece);
        EXPECT_TRUE(ColliderOn(coin));
        EXPECT_EQ(Pull(coin), nullptr);
        magnet.gameObject().SetActive(false);
    }
}

TEST_F(MagnetTest, APulledCoinKeepsItsPartsHidden) {
    MagnetController& magnet = Magnet(TypeMagnet::magnet);
    engine::GameObject& far = world().CreateObject("FarTarget");
    far.transform().setPosition({0.0f, 1.0f, 40.0f});

    // Armed ahead of the hero with its parts hidden: a pulled one keeps them hidden.
    ItemInformation& armed = Armed(TypeItems::coin, {0.0f, 1.0f, 20.0f});
    ASSERT_TRUE(armed.checkShowItems());
    magnet.SetupCoins(armed.gameObject(), far);
    Step();
    EXPECT_FALSE(PartsShown(armed));
    // The flag still being true shows that the reveal was held back, not used up.
    EXPECT_TRUE(armed.checkShowItems());
    armed.gameObject().SetActive(false);
}

// The hero's side of it: a pulled coin that still touches the hero (its trigger switched on again here)
// is left to the pull.
TEST_F(HeroPickupTest, APulledCoinIsLeftToThePull) {
    engine::GameObject& far = world().CreateObject("FarTarget");
    far.transform().setPosition({0.0f, 1.0f, 100.0f});
    engine::GameObject& worn = world().CreateObject("Worn");
    auto& magnet = worn.AddComponent<MagnetController>();
    // Stops the magnet from searching by itself; SetupCoins is called directly and still works on
    // a disabled component.
    magnet.setEnabled(false);

    ItemInformation& coin = Armed(TypeItems::coin, {0.0f, 1.0f, 3.0f});
    Step(); // shown ahead of the hero
    ASSERT_TRUE(PartsShown(coin));
    magnet.SetupCoins(coin.gameObject(), far);
    coin.transform().setPosition(kAtHero);
    // SetupCoins switched the collider off, and without it the step could not bring the coin and
    // the hero into contact.
    coin.gameObject().GetComponent<engine::Collider>()->setEnabled(true);
    Step();
    // A coin taken by the hero here would be counted now and could count again when the pull
    // arrived, so the hero has to leave it alone.
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_TRUE(coin.gameObject().activeSelf());
    EXPECT_NE(coin.gameObject().GetComponent<MoveToMagnet>(), nullptr);
}
