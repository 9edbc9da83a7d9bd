#pragma once

#include "online/protocol/TextReply.h"
#include "platform/routine/Routine.h"

// The best-score post as the results page and the opponent loader both send it, with the flag their
// follow-up steps wait on. Keep one as a field of the sending behaviour and start its routines with that
// behaviour's StartRoutine, so they stop with it.
class ScorePost {
public:
    // How often a follow-up looks again while the post is not yet acknowledged.
    static constexpr float kLookAgainSeconds = 1.0f;

    // True once the post is acknowledged, or at once on a device without an identifier (nothing is sent).
    bool statusPost = false;
    // The last post's reply.
    TextReply reply;

    // Clears statusPost and posts the best score. On "Done" statusPost becomes true and the head-to-head
    // counters drop by what this post reported; on any other reply, a failed request's empty one
    // included, it stays false and the counters are kept for the next post.
    engine::Routine PostScore();

    // Returns at once when statusPost is true, otherwise looks again every kLookAgainSeconds until it is.
    engine::Routine WaitPosted() const;
};
