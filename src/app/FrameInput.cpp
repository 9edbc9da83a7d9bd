/*
 * Gives the game its input for a frame from a recording, the autopilot or the window, and sets the
 * clock it reads. Begin opens the frame on the three inputs and notes the fingers already down;
 * Feed applies the source, then passes that note and the changed input to the writer.
 */
#include "app/FrameInput.h"

#include "platform/device/LocalClocks.h"
#include "platform/log/Log.h"
#include "platform/object/World.h"

namespace tolvane {

FrameInput::FrameInput(const Setup& setup)
    : world_(*setup.world), input_(*setup.input), clock_(setup.clock), replay_(setup.replay),
      writer_(setup.writer) {
    const bool autopilot = replay_ ? replay_->autopilot : setup.autopilot;
    // While a recording plays, its own player line decides whether an autopilot runs, and
    // setup.autopilot is ignored.
    if (autopilot) autopilot_.emplace(world_, replay_ ? autopilotScratch_ : input_, setup.runLines);
}

void FrameInput::Begin() {
    input_.BeginFrame();
    windowScratch_.BeginFrame();
    autopilotScratch_.BeginFrame();
    if (writer_) before_ = CaptureBefore(input_);
}

float FrameInput::Feed(float liveStep) {
    float step = liveStep;
    if (replay_) {
        // Past the last recorded frame the step is 0 and nothing is fed or written.
        if (next_ >= replay_->frames.size()) return 0.0f;
        const ReplayFrame& frame = replay_->frames[next_++];
        step = frame.deltaTime;
        // FeedEvents changes now on a clock event and leaves it alone otherwise, so the last
        // recorded time carries over.
        engine::LocalDateTime now = clock_ ? clock_->Now() : engine::LocalDateTime{};
        FeedEvents(frame.events, input_, now);
        if (clock_) clock_->Set(now);
        if (autopilot_) {
            autopilot_->BeforeFrame();
            if (!divergenceReported_ && !SameKeysPressed(autopilotScratch_, input_)) {
                divergenceReported_ = true;
                engine::Log::Warning("replay: at frame " + std::to_string(next_) +
                                     " the autopilot would press other keys than it did; the game no longer "
                                     "follows the recording");
            }
        }
    } else {
        if (autopilot_) autopilot_->BeforeFrame();
        // The device's clock reads the same all frame long, so the file can say what the game saw.
        if (clock_) clock_->Set(engine::SystemLocalClock().Now());
    }
    if (writer_) writer_->WriteFrame(step, before_, input_, clock_ ? clock_->Now() : engine::LocalDateTime{});
    return step;
}

void FrameInput::After() {
    if (autopilot_) autopilot_->AfterFrame();
}

void FrameInput::Finish() {
    if (autopilot_) autopilot_->Finish();
}

} // namespace tolvane
