// The ten hoverboards. Each deck is about the generic board's size (a little over a unit long, a third of
// a unit wide, its top at the origin and its nose at +z), so every body's setup fits every board; each
// differs in outline, colours, stripes, fins and the glow of its pads.
#include "scenes/boards/Hoverboards.h"

#include "core/GameLayers.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "run/boards/SkisController.h"
#include "run/pickups/MagnetController.h"
#include "run/powerups/ItemAddHero.h"
#include "run/powerups/PlaySparksSkis.h"
#include "scenes/shapes/Palette.h"
#include "scenes/shapes/Shapes.h"

#include <string>

namespace tolvane {

namespace {

using engine::GameObject;
using glm::vec3;
using glm::vec4;
using palette::Rgb;

// A rounded deck: a flattened ball whose top is at the origin.
void RoundDeck(GameObject& m, float width, float length, const vec4& color) {
    AddBall(m, {0.0f, -0.05f, 0.0f}, {width, 0.1f, length}, color);
}

// A square-cut deck with rounded nose and tail.
void SquareDeck(GameObject& m, float width, float length, const vec4& color) {
    AddBox(m, {0.0f, -0.04f, 0.0f}, {width, 0.08f, length - width}, color);
    AddBall(m, {0.0f, -0.04f, (length - width) * 0.5f}, {width, 0.08f, width}, color);
    AddBall(m, {0.0f, -0.04f, -(length - width) * 0.5f}, {width, 0.08f, width}, color);
}

// Two hover pads under the deck, glowing.
void Pads(GameObject& m, const vec4& glow, float spread = 0.3f, float size = 0.12f) {
    AddBall(m, {0.0f, -0.11f, spread}, {size, 0.06f, size}, glow);
    AddBall(m, {0.0f, -0.11f, -spread}, {size, 0.06f, size}, glow);
}

// A fin standing under the tail, on the centre line (x = 0) or to one side.
void Fin(GameObject& m, float x, const vec4& color) {
    AddBox(m, {x, -0.14f, -0.42f}, {0.03f, 0.12f, 0.16f}, color);
}

// A stripe lying on the deck along its length.
void Stripe(GameObject& m, float x, float width, float length, const vec4& color, float z = 0.0f) {
    AddBox(m, {x, 0.0f, z}, {width, 0.03f, length}, color);
}

// A band across the deck.
void Band(GameObject& m, float z, float width, float depth, const vec4& color) {
    AddBox(m, {0.0f, 0.0f, z}, {width, 0.03f, depth}, color);
}

// 001: the classic pink board with its teal stripe, the one every hero starts on.
void Classic(GameObject& m) {
    RoundDeck(m, 0.36f, 1.1f, palette::graffitiPink);
    Stripe(m, 0.0f, 0.2f, 0.8f, palette::graffitiTeal);
    Pads(m, palette::gateLight);
}

// 002: a lime square-cut deck with two black stripes.
void Lime(GameObject& m) {
    SquareDeck(m, 0.36f, 1.1f, Rgb(0.62f, 0.9f, 0.22f));
    Stripe(m, -0.08f, 0.05f, 0.9f, palette::stripeBlack);
    Stripe(m, 0.08f, 0.05f, 0.9f, palette::stripeBlack);
    Pads(m, palette::laneLine);
}

// 003: a red deck with yellow and orange flames licking back from the nose, two tail fins.
void Flame(GameObject& m) {
    RoundDeck(m, 0.38f, 1.14f, palette::trainRed);
    Stripe(m, 0.0f, 0.2f, 0.3f, palette::stripeYellow, 0.3f);
    Stripe(m, -0.08f, 0.06f, 0.4f, palette::tokenOrange, 0.05f);
    Stripe(m, 0.08f, 0.06f, 0.4f, palette::tokenOrange, 0.05f);
    Stripe(m, 0.0f, 0.06f, 0.36f, palette::tokenOrange, 0.0f);
    Fin(m, -0.12f, palette::stripeYellow);
    Fin(m, 0.12f, palette::stripeYellow);
    Pads(m, palette::lampGlow);
}

// 004: an ocean-blue deck with white wave bands and one tall fin, like a surfboard.
void Wave(GameObject& m) {
    RoundDeck(m, 0.4f, 1.24f, palette::trainBlue);
    for (float z : {0.3f, 0.0f, -0.3f})
        Band(m, z, 0.3f, 0.06f, palette::stripeWhite);
    AddBox(m, {0.0f, -0.16f, -0.44f}, {0.03f, 0.18f, 0.22f}, palette::stripeWhite);
    Pads(m, palette::keyLight);
}

// 005: gold with a white centre line and bright pads.
void Gold(GameObject& m) {
    SquareDeck(m, 0.38f, 1.12f, palette::coinGold);
    Stripe(m, 0.0f, 0.3f, 0.8f, palette::coinFace);
    Stripe(m, 0.0f, 0.04f, 0.96f, palette::stripeWhite);
    Pads(m, palette::headLight, 0.32f, 0.16f);
}

// 006: a wide black board for the night, a purple stripe and cyan pads under its edges.
void Night(GameObject& m) {
    RoundDeck(m, 0.44f, 1.08f, palette::stripeBlack);
    Stripe(m, 0.0f, 0.12f, 0.86f, palette::boxPurple);
    for (float x : {-0.14f, 0.14f})
        AddBall(m, {x, -0.11f, 0.0f}, {0.08f, 0.05f, 0.6f}, palette::gateLight);
}

// 007: white candy with red diagonal stripes (short bands offset down the deck).
void Candy(GameObject& m) {
    RoundDeck(m, 0.36f, 1.1f, palette::stripeWhite);
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i) - 2.0f;
        AddBox(m, {t * 0.03f, 0.0f, t * 0.18f}, {0.26f, 0.03f, 0.07f}, palette::stripeRed);
    }
    Pads(m, palette::graffitiPink);
}

// 008: jungle green with yellow spots and three fins.
void Jungle(GameObject& m) {
    SquareDeck(m, 0.38f, 1.14f, palette::treeLeaves);
    const vec3 spots[] = {
        {-0.08f, 0.0f, 0.3f}, {0.09f, 0.0f, 0.12f}, {-0.06f, 0.0f, -0.1f}, {0.07f, 0.0f, -0.3f}};
    for (const vec3& spot : spots)
        AddBall(m, spot, {0.09f, 0.03f, 0.09f}, palette::stripeYellow);
    Fin(m, -0.12f, palette::treeTrunk);
    Fin(m, 0.0f, palette::treeTrunk);
    Fin(m, 0.12f, palette::treeTrunk);
    Pads(m, palette::houseMint);
}

// 009: a long silver rocket with a red nose, tail fins and two glowing jets.
void Rocket(GameObject& m) {
    RoundDeck(m, 0.34f, 1.26f, palette::rail);
    AddBall(m, {0.0f, -0.03f, 0.5f}, {0.22f, 0.08f, 0.28f}, palette::stripeRed);
    Stripe(m, 0.0f, 0.06f, 0.7f, palette::stripeRed, -0.1f);
    Fin(m, -0.14f, palette::stripeRed);
    Fin(m, 0.14f, palette::stripeRed);
    for (float x : {-0.07f, 0.07f})
        AddBall(m, {x, -0.05f, -0.62f}, {0.08f, 0.08f, 0.1f}, palette::tokenOrange);
    Pads(m, palette::lampGlow);
}

// 010: rainbow bands from nose to tail on a white deck.
void Rainbow(GameObject& m) {
    RoundDeck(m, 0.38f, 1.16f, palette::stripeWhite);
    const vec4 bands[] = {palette::trainRed,   palette::tokenOrange, palette::stripeYellow,
                          palette::trainGreen, palette::trainBlue,   palette::boxPurple};
    for (int i = 0; i < 6; ++i)
        Band(m, 0.4f - 0.16f * static_cast<float>(i), 0.3f, 0.14f, bands[i]);
    Pads(m, palette::stripeWhite);
}

using Look = void (*)(GameObject&);

struct Board {
    HoverboardEntry entry;
    Look look;
};

const std::array<Board, kHoverboardCount> kBoards{{
    {{"001", 0}, Classic},
    {{"002", 1500}, Lime},
    {{"003", 2500}, Flame},
    {{"004", 3500}, Wave},
    {{"005", 5000}, Gold},
    {{"006", 6500}, Night},
    {{"007", 8000}, Candy},
    {{"008", 10000}, Jungle},
    {{"009", 12500}, Rocket},
    {{"010", 15000}, Rainbow},
}};

const std::array<HoverboardEntry, kHoverboardCount> kEntries = [] {
    std::array<HoverboardEntry, kHoverboardCount> entries{};
    for (std::size_t i = 0; i < kHoverboardCount; ++i)
        entries[i] = kBoards[i].entry;
    return entries;
}();

} // namespace

const std::array<HoverboardEntry, kHoverboardCount>& HoverboardCast() {
    return kEntries;
}

GameObject& BuildHoverboard(engine::World& world, std::size_t index, GameObject& parent,
                            const GameObject& generic) {
    engine::World::BuildScope scope(world);
    const Board& kind = kBoards[index < kHoverboardCount ? index : 0];
    GameObject& board = world.CreateObject("Skis" + std::string(kind.entry.idSkis), &parent);
    board.setLayer(GameLayers::kHero);
    board.SetActive(false);
    kind.look(board);

    auto& skis = board.AddComponent<SkisController>();
    skis.idSkis = std::string(kind.entry.idSkis);
    skis.costSkis = kind.entry.costSkis;
    skis.noteSkis = static_cast<int>(&kind - kBoards.data());

    // Worn like the generic board: the same setups per body, the same catcher, the same sparks.
    if (const auto* fits = generic.GetComponent<ItemAddHero>())
        board.AddComponent<ItemAddHero>().setupItem = fits->setupItem;
    if (const auto* catcher = generic.GetComponent<MagnetController>()) {
        auto& own = board.AddComponent<MagnetController>();
        own.typeMagnet = catcher->typeMagnet;
        own.radiusMagnet = catcher->radiusMagnet;
    }
    if (const auto* sparks = generic.GetComponent<PlaySparksSkis>();
        sparks && sparks->parLeft && sparks->parRight) {
        auto& own = board.AddComponent<PlaySparksSkis>();
        own.parLeft = &world.Instantiate(*sparks->parLeft, &board);
        own.parRight = &world.Instantiate(*sparks->parRight, &board);
    }
    return board;
}

} // namespace tolvane
