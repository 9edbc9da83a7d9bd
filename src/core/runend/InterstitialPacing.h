#pragma once

// Interstitial pacing: the counter holds the calls since the last interstitial; one is due when it has
// reached every - 1, and the counter then starts again. With every = 1 each call is due.
inline bool InterstitialDue(int& callsSinceLast, int every) {
    if (callsSinceLast < every - 1) {
        ++callsSinceLast;
        return false;
    }
    callsSinceLast = 0;
    return true;
}
