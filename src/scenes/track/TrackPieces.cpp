// The piece catalogue. Codes: S street, B barriers, T parked trains, M moving trains, U tunnels,
// G gate, C coin pieces of the bonus scenes. Lanes are -1 (left), 0 (middle), +1 (right); z runs along
// the piece from -length/2 (the end the hero enters) to +length/2, and obstacles keep clear of both ends.
#include "scenes/track/TrackPieces.h"

#include "run/contacts/BarrierController.h"
#include "run/pickups/ItemInformation.h"
#include "scenes/shapes/Palette.h"
#include "scenes/track/PieceBuilder.h"

using namespace track_layout;

namespace {

// Lanes are plain integers so that loops can run from kLeft to kRight and LaneX can turn them into
// x: -5, 0 and 5.
constexpr int kLeft = -1;
constexpr int kMiddle = 0;
constexpr int kRight = 1;

// Oncoming trains cover a third of the track's own speed again; a lower figure reads as parked, a higher
// one leaves no time to see which lane they are in.
constexpr float kOncoming = -0.2f;

// How often the spots show; mission and challenge tokens show only while a task is active anyway.
constexpr int kKeyChance = 35;
// Percentages for Pickup. Some pieces pass their own figure instead, such as 50 for the key in S04
// or 60 for the boxes in C02 and C03.
constexpr int kBoxChance = 25;
constexpr int kTokenChance = 60;

using Builder = PieceBuilder;

// --- open street -----------------------------------------------------------------------------------------

engine::GameObject& OpenStreet(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "S00");
    b.Substitutes({"S04"}, 30);
    b.CoinRow(kMiddle, -22.0f, 2.0f);
    engine::GameObject& right = b.CoinRow(kRight, 6.0f, 24.0f);
    // The power-up joins the right-hand coin group, so it belongs to that row and is not a pick-up
    // spot of its own. At z = 26 it sits exactly on the end margin: 60 / 2 - 4.
    b.PowerUpSpot(right, kRight, 26.0f);
    return b.Finish();
}

engine::GameObject& StreetArcs(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "S01");
    b.Substitutes({"S04"}, 30);
    // Each arc is 20 long, so these cover -24 to -4, -8 to 12 and 6 to 26. Neighbouring arcs
    // overlap in z, and the last one ends on the margin; a centre beyond 16 would cross it.
    b.CoinArc(kLeft, -14.0f);
    b.CoinArc(kMiddle, 2.0f);
    b.CoinArc(kRight, 16.0f);
    b.Pickup(TypeItems::key, kMiddle, 22.0f, kKeyChance);
    return b.Finish();
}

engine::GameObject& StreetZigzag(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "S02");
    b.Substitutes({"S00"}, 25);
    b.CoinSwitch(kLeft, kMiddle, -25.0f, -3.0f);
    // Starts in the lane where the first switch ended, so the two read as one path. The lane
    // changes come halfway along each, at z = -14 and z = 11.
    engine::GameObject& row = b.CoinSwitch(kMiddle, kRight, 0.0f, 22.0f);
    b.PowerUpSpot(row, kRight, 25.0f);
    b.Pickup(TypeItems::mysteryBox, kLeft, 12.0f, kBoxChance);
    return b.Finish();
}

engine::GameObject& StreetTokens(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "S03");
    b.CoinRow(kLeft, -24.0f, -6.0f);
    b.CoinRow(kRight, -24.0f, -6.0f);
    b.Pickup(TypeItems::missions, kMiddle, -8.0f, kTokenChance);
    b.Pickup(TypeItems::challenge, kRight, 12.0f, kTokenChance);
    b.CoinRow(kMiddle, 4.0f, 24.0f);
    return b.Finish();
}

engine::GameObject& StreetKey(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "S04");
    b.CoinRow(kLeft, -20.0f, 0.0f);
    b.CoinRow(kRight, 0.0f, 20.0f);
    // S00 and S01 both name this piece as their substitute, so a change to its contents also
    // changes what is met in their place.
    b.Pickup(TypeItems::key, kMiddle, 8.0f, 50);
    b.Pickup(TypeItems::challenge, kLeft, 18.0f, kTokenChance);
    return b.Finish();
}

// --- barriers --------------------------------------------------------------------------------------------

engine::GameObject& LowStaggered(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "B01");
    b.Substitutes({"B03"}, 40);
    b.LowBarrier(kLeft, -16.0f);
    b.CoinArc(kLeft, -16.0f);
    BarrierController& middle = b.LowBarrier(kMiddle, 0.0f);
    // The barrier shows 60 times in 100; otherwise a coin row from -5 to 5 takes its place. The
    // alternate is built while the arguments are evaluated, so it exists before Sometimes links it
    // to the barrier.
    b.Sometimes(middle, 60, &b.AlternateCoinRow(kMiddle, -5.0f, 5.0f));
    b.CoinArc(kMiddle, 0.0f);
    b.LowBarrier(kRight, 16.0f);
    b.CoinArc(kRight, 16.0f);
    return b.Finish();
}

engine::GameObject& HighStaggered(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "B02");
    b.Substitutes({"B06"}, 30);
    b.HighBar(kRight, -16.0f);
    // The row runs under the bar: coins float at 1.0 and the underside is at 1.5, so a roll
    // collects them on the way through.
    b.CoinRow(kRight, -19.0f, -13.0f);
    b.HighBar(kMiddle, 0.0f);
    b.CoinRow(kMiddle, -3.0f, 3.0f);
    BarrierController& left = b.HighBar(kLeft, 16.0f);
    // Both outcomes block the same lane at the same z, so the left lane asks for a roll 70 times
    // in 100 and for a jump otherwise.
    b.Sometimes(left, 70, &b.AlternateLowBarrier(kLeft, 16.0f));
    b.CoinRow(kLeft, 10.0f, 22.0f);
    return b.Finish();
}

engine::GameObject& MixedRows(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "B03");
    // In both rows of this piece the right lane stays open. The left lane asks for a jump and then
    // a roll, the middle for a roll and then a jump, with 26 between the rows to recover.
    b.LowBarrier(kLeft, -12.0f);
    b.HighBar(kMiddle, -12.0f);
    b.CoinRow(kRight, -20.0f, -4.0f);
    b.HighBar(kLeft, 14.0f);
    b.LowBarrier(kMiddle, 14.0f);
    b.CoinArc(kMiddle, 14.0f);
    b.Pickup(TypeItems::key, kRight, 14.0f, kKeyChance);
    return b.Finish();
}

engine::GameObject& JumpRow(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "B04");
    b.LowBarrier(kLeft, 0.0f);
    BarrierController& middle = b.LowBarrier(kMiddle, 0.0f);
    // With the middle barrier shown, all three lanes are blocked and a jump is the way on. In the
    // other 30 cases in 100 the middle lane is open and holds a coin row.
    b.Sometimes(middle, 70, &b.AlternateCoinRow(kMiddle, -6.0f, 6.0f));
    b.LowBarrier(kRight, 0.0f);
    for (int lane = kLeft; lane <= kRight; ++lane)
        b.CoinArc(lane, 0.0f);
    return b.Finish();
}

engine::GameObject& RollRow(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "B05");
    for (int lane = kLeft; lane <= kRight; ++lane) {
        // No lane is left open here. The bar's top at 6 is above the 5 a jump reaches, so the hero
        // has to roll whatever lane it is in.
        b.HighBar(lane, 0.0f);
        b.CoinRow(lane, -5.0f, 5.0f);
    }
    b.Pickup(TypeItems::mysteryBox, kMiddle, 20.0f, kBoxChance);
    return b.Finish();
}

engine::GameObject& Slalom(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "B06");
    // The open lane goes right, left, middle over rows 20 apart, and each coin row runs through
    // the gap of its own row. If a barrier changes lane, its row's coins have to move too.
    b.LowBarrier(kLeft, -18.0f);
    b.HighBar(kMiddle, -18.0f);
    b.CoinRow(kRight, -24.0f, -12.0f);
    b.LowBarrier(kMiddle, 2.0f);
    b.HighBar(kRight, 2.0f);
    b.CoinRow(kLeft, -4.0f, 8.0f);
    b.HighBar(kLeft, 22.0f);
    b.LowBarrier(kRight, 22.0f);
    b.CoinRow(kMiddle, 16.0f, 26.0f);
    return b.Finish();
}

// --- parked trains ---------------------------------------------------------------------------------------

engine::GameObject& TrainMiddle(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "T01");
    b.NotUnderMenu().Substitutes({"T05"}, 50);
    // Two cars of 20 from -14 reach 26, the margin of a 60 long piece. Another car, or a start
    // further on, would need the long piece.
    b.ParkedTrain(kMiddle, -14.0f, 2, palette::trainRed); // -14 .. 26
    b.CoinRow(kLeft, -16.0f, 16.0f);
    b.CoinRow(kRight, -6.0f, 6.0f);
    b.Pickup(TypeItems::key, kRight, 16.0f, kKeyChance);
    return b.Finish();
}

engine::GameObject& TrainsBothSides(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "T02", kPieceLength, SideStyle::yard);
    b.NotUnderMenu();
    b.ParkedTrain(kLeft, -16.0f, 2, palette::trainBlue); // -16 .. 24
    // One car, from -10 to 10. Beside it the left train also stands, so over that stretch the
    // middle lane is the only one at street level.
    b.ParkedTrain(kRight, -10.0f, 1, palette::trainYellow);
    engine::GameObject& row = b.CoinRow(kMiddle, -20.0f, 20.0f);
    b.PowerUpSpot(row, kMiddle, 23.0f);
    return b.Finish();
}

engine::GameObject& RampTrainMiddle(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "T03", kLongPieceLength);
    b.NotUnderMenu();
    // Ramp and two cars take 16 + 40 = 56, more than the 52 between the margins of a 60 long
    // piece, hence the 80 long one.
    b.RampTrain(kMiddle, -32.0f, 2, palette::trainGreen); // ramp -32 .. -16, train -16 .. 24
    // Takes the same zNear as the RampTrain above; the coins follow the slope only while the two
    // numbers agree.
    b.CoinRamp(kMiddle, -32.0f);
    // The surface height lifts the coins to 5.5 + 1 = 6.5. The roof lasts from -16 to 24, so the
    // row and the power-up at 21 both stay over it.
    engine::GameObject& top = b.CoinRow(kMiddle, -13.0f, 18.0f, kTrainHeight);
    b.PowerUpSpot(top, kMiddle, 21.0f, kTrainHeight);
    b.CoinRow(kLeft, -10.0f, 10.0f);
    b.Pickup(TypeItems::mysteryBox, kMiddle, 4.0f, kBoxChance, kTrainHeight);
    return b.Finish();
}

engine::GameObject& TrainYard(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "T04", kLongPieceLength, SideStyle::yard);
    b.NotUnderMenu();
    b.RampTrain(kMiddle, -24.0f, 2, palette::trainBlue); // ramp -24 .. -8, train -8 .. 32
    // Reaches from -4 to 36, the margin of this piece. All the roofs are equally high, so the hero
    // can cross from the middle train to this one, where the coins go on from z = 12.
    b.ParkedTrain(kLeft, -4.0f, 2, palette::trainRed);
    b.ParkedTrain(kRight, 4.0f, 1, palette::trainYellow);
    b.CoinRamp(kMiddle, -24.0f);
    b.CoinRow(kMiddle, -6.0f, 10.0f, kTrainHeight);
    b.CoinRow(kLeft, 12.0f, 32.0f, kTrainHeight);
    b.Pickup(TypeItems::key, kRight, 14.0f, kKeyChance, kTrainHeight);
    return b.Finish();
}

engine::GameObject& TrainsStaggered(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "T05");
    b.NotUnderMenu().Substitutes({"T01"}, 50);
    b.ParkedTrain(kLeft, -16.0f, 1, palette::trainYellow);
    b.ParkedTrain(kRight, 6.0f, 1, palette::trainGreen);
    // The lane change falls at z = 7, past the end of the left train at 4. Moving it before that
    // would lead the coins into the train.
    b.CoinSwitch(kMiddle, kLeft, -6.0f, 20.0f);
    b.Pickup(TypeItems::missions, kRight, -10.0f, kTokenChance);
    return b.Finish();
}

engine::GameObject& Rooftops(engine::World& w, engine::GameObject& h) {
    // Around z = 16 every lane is a train: the way on is over the roofs, up the ramp on the right.
    Builder b(w, h, "T06", kLongPieceLength, SideStyle::yard);
    b.NotUnderMenu();
    b.RampTrain(kRight, -16.0f, 1, palette::trainRed); // ramp -16 .. 0, train 0 .. 20
    // The trains cover 0 to 20, 8 to 28 and 14 to 34 from right to left. Each coin row ends where
    // the next roof is already alongside: cross between 8 and 12, then between 22 and 26. Shifting
    // one train means checking both crossings.
    b.ParkedTrain(kMiddle, 8.0f, 1, palette::trainBlue);
    b.ParkedTrain(kLeft, 14.0f, 1, palette::trainGreen);
    b.CoinRow(kRight, -30.0f, -18.0f);
    b.CoinRamp(kRight, -16.0f);
    b.CoinRow(kRight, 2.0f, 8.0f, kTrainHeight);
    b.CoinRow(kMiddle, 12.0f, 22.0f, kTrainHeight);
    engine::GameObject& last = b.CoinRow(kLeft, 26.0f, 32.0f, kTrainHeight);
    b.PowerUpSpot(last, kLeft, 33.0f, kTrainHeight);
    return b.Finish();
}

// --- oncoming trains -------------------------------------------------------------------------------------

engine::GameObject& OncomingLeft(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "M01");
    b.NotUnderMenu().Substitutes({"M03"}, 40);
    // The negative speed drives the train towards the hero, from z = 6 back along the left lane.
    // With the right lane filled from -16 to 24, the middle is the way through, and the coins mark
    // it.
    b.MovingTrain(kLeft, 6.0f, 1, palette::trainYellow, kOncoming);
    b.ParkedTrain(kRight, -16.0f, 2, palette::trainBlue);
    b.CoinRow(kMiddle, -20.0f, 20.0f);
    b.Pickup(TypeItems::key, kMiddle, 24.0f, kKeyChance);
    return b.Finish();
}

engine::GameObject& OncomingMiddle(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "M02");
    b.NotUnderMenu();
    b.MovingTrain(kMiddle, 6.0f, 1, palette::trainRed, kOncoming);
    // With the train coming down the middle, each side lane still has a way past: a jump on the
    // left at 2, a roll on the right at 12.
    b.LowBarrier(kLeft, 2.0f);
    b.CoinArc(kLeft, 2.0f);
    b.HighBar(kRight, 12.0f);
    b.CoinRow(kRight, 6.0f, 18.0f);
    return b.Finish();
}

engine::GameObject& OncomingBoth(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "M03");
    b.NotUnderMenu();
    // Both trains get the same start and speed, so they run level and leave the middle lane clear
    // between them.
    b.MovingTrain(kLeft, 6.0f, 1, palette::trainGreen, kOncoming);
    b.MovingTrain(kRight, 6.0f, 1, palette::trainYellow, kOncoming);
    engine::GameObject& row = b.CoinRow(kMiddle, -18.0f, 22.0f);
    b.PowerUpSpot(row, kMiddle, 24.0f);
    return b.Finish();
}

// --- tunnels and the gate ----------------------------------------------------------------------------------

engine::GameObject& TunnelTrain(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "U01", kLongPieceLength, SideStyle::bare);
    b.NotUnderMenu().Substitutes({"U02"}, 50);
    // The roof covers 60 of the 80, leaving 10 of open track at each end. The left train, from -20
    // to 20, stands wholly beneath it.
    b.Tunnel(-30.0f, 30.0f);
    b.ParkedTrain(kLeft, -20.0f, 2, palette::trainRed);
    b.LowBarrier(kMiddle, 6.0f);
    b.CoinArc(kMiddle, 6.0f);
    b.CoinRow(kRight, -24.0f, 24.0f);
    return b.Finish();
}

engine::GameObject& TunnelBars(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "U02", kLongPieceLength, SideStyle::bare);
    b.NotUnderMenu().Substitutes({"U01"}, 50);
    b.Tunnel(-30.0f, 30.0f);
    b.HighBar(kMiddle, -12.0f);
    b.LowBarrier(kRight, -12.0f);
    // The coins mark the lane left open by each pair of barriers: left at -12, then right at 14.
    // The hero has from there to cross both lanes, passing the token in the middle.
    b.CoinRow(kLeft, -22.0f, -2.0f);
    b.HighBar(kLeft, 14.0f);
    b.LowBarrier(kMiddle, 14.0f);
    b.CoinRow(kRight, 4.0f, 24.0f);
    b.Pickup(TypeItems::challenge, kMiddle, -2.0f, kTokenChance);
    return b.Finish();
}

engine::GameObject& GatePiece(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "G01");
    b.Gate(4.0f);
    b.CoinRow(kLeft, -14.0f, 14.0f);
    b.CoinRow(kMiddle, -10.0f, 10.0f);
    b.CoinRow(kRight, -14.0f, 14.0f);
    // The bar stands 18 beyond the arch, after the coin rows have ended, and inside the margin at
    // 26.
    b.HighBar(kMiddle, 22.0f);
    return b.Finish();
}

// --- coin pieces of the bonus scenes
// ------------------------------------------------------------------------

engine::GameObject& CoinCarpet(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "C01");
    b.Substitutes({"C04"}, 40);
    // From -25 to 25 each lane gets 20 steps of the 2.5 coin spacing, stopping 5 short of either
    // end of the piece.
    for (int lane = kLeft; lane <= kRight; ++lane)
        b.CoinRow(lane, -25.0f, 25.0f);
    return b.Finish();
}

engine::GameObject& CoinTrains(engine::World& w, engine::GameObject& h) {
    // A ramp in every lane: whichever lane the hero is in takes it over the roofs.
    Builder b(w, h, "C02", kLongPieceLength, SideStyle::yard);
    b.NotUnderMenu();
    const glm::vec4* liveries[] = {&palette::trainRed, &palette::trainYellow, &palette::trainBlue};
    for (int lane = kLeft; lane <= kRight; ++lane) {
        // Adding 1 turns lanes -1, 0, +1 into indices 0, 1, 2: red, yellow, blue. Ramps cover -28
        // to -12 and trains -12 to 28, which holds the coins from -9 to 24.
        b.RampTrain(lane, -28.0f, 2, *liveries[lane + 1]);
        b.CoinRamp(lane, -28.0f);
        b.CoinRow(lane, -9.0f, 24.0f, kTrainHeight);
    }
    b.Pickup(TypeItems::mysteryBox, kMiddle, 6.0f, 60, kTrainHeight);
    return b.Finish();
}

engine::GameObject& CoinArcs(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "C03");
    b.CoinArc(kLeft, -16.0f);
    b.CoinArc(kRight, -16.0f);
    b.CoinArc(kMiddle, 0.0f);
    b.CoinArc(kLeft, 16.0f);
    b.CoinArc(kRight, 16.0f);
    // The middle arc ends at -10 and 10, so the box here and the key at -16 stand clear of it at
    // street level, each between two side arcs.
    b.Pickup(TypeItems::mysteryBox, kMiddle, 16.0f, 60);
    b.Pickup(TypeItems::key, kMiddle, -16.0f, 50);
    return b.Finish();
}

engine::GameObject& CoinWeave(engine::World& w, engine::GameObject& h) {
    Builder b(w, h, "C04");
    // Two paths join in the middle at z = -15, and the next pair parts again at z = 13, so the
    // hero can follow coins from either side lane to either side lane.
    b.CoinSwitch(kLeft, kMiddle, -26.0f, -4.0f);
    b.CoinSwitch(kRight, kMiddle, -26.0f, -4.0f);
    b.CoinSwitch(kMiddle, kLeft, 2.0f, 24.0f);
    engine::GameObject& last = b.CoinSwitch(kMiddle, kRight, 2.0f, 24.0f);
    b.PowerUpSpot(last, kRight, 26.0f);
    return b.Finish();
}

} // namespace

// Builds one template per catalogue entry and returns them in catalogue order. The builders take
// the holder as their parent object, and the vector holds plain pointers, so it is of use only
// while those objects live. Calling it again builds a second set.
std::vector<engine::GameObject*> BuildTrackPieces(engine::World& world, engine::GameObject& holder) {
    using Build = engine::GameObject& (*)(engine::World&, engine::GameObject&);
    // A piece is built only if its function is listed here. A code named in Substitutes needs its
    // piece in this list as well; each pair so far shares one length and the same NotUnderMenu
    // setting.
    static constexpr Build kCatalogue[] = {
        OpenStreet,      StreetArcs,      StreetZigzag, StreetTokens,    StreetKey, LowStaggered,
        HighStaggered,   MixedRows,       JumpRow,      RollRow,         Slalom,    TrainMiddle,
        TrainsBothSides, RampTrainMiddle, TrainYard,    TrainsStaggered, Rooftops,  OncomingLeft,
        OncomingMiddle,  OncomingBoth,    TunnelTrain,  TunnelBars,      GatePiece, CoinCarpet,
        CoinTrains,      CoinArcs,        CoinWeave,
    };
    std::vector<engine::GameObject*> pieces;
    pieces.reserve(std::size(kCatalogue));
    for (Build build : kCatalogue)
        pieces.push_back(&build(world, holder));
    return pieces;
}
