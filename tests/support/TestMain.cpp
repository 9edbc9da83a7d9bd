// The main of every game test program: the game's layer table is declared before any test runs, as the
// program's own main does.
#include <gmock/gmock.h>

#include "core/GameLayers.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    GameLayers::Declare();
    return RUN_ALL_TESTS();
}
