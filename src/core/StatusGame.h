#pragma once

// The game status, the value of Modules::statusGame. The numbers are part of the game's vocabulary
// (other behaviours compare and log them), so they are fixed.
enum class StatusGame {
    menu = 0,        // no run; menus and pages are shown
    start = 1,       // the player has tapped to play and the opening plays
    play = 2,        // the run is under way
    pause = 3,       // declared only: pausing stops the game clock instead
    flyScene = 4,    // balloon flight
    over = 5,        // the run has ended or waits for a continue
    bonusEffect = 6, // the bonus-road sequence
    stop = 7,        // frozen after a won opponent race
};
