/*
 * Checks how the Animation component plays, wraps, freezes, blends and copies clips on the
 * fixture's small rig. Each test puts an Animation on the hero, adds clips, plays one by name,
 * steps the world and then reads the bones. The expected numbers follow from the frame length: the
 * Slide clip covers 2 units in its one second, so at normal speed each frame moves the Arm by 0.2.
 * Clips are added before they are played, since Play finds them by name.
 */
#include "AnimationFixture.h"

#include <glm/gtc/quaternion.hpp>

namespace animation_test {

// Five frames are 0.5 s of a 1 s clip, so every two-key track stands halfway: x from 0 to 2 gives
// 1, scale from 1 to 3 gives 2 and the turn of 90 degrees gives 45. "Arm" and "Hips/Arm" name the
// same bone, one track moving it and the other scaling it, and both must take effect.
TEST_F(AnimationTest, ClipsDriveBonesFoundByNameOrPath) {
    auto clip = std::make_shared<AnimationClip>("Wave", 1.0f);
    clip->AddTrack("Arm").Position(0.0f, glm::vec3(0.0f)).Position(1.0f, {2.0f, 0.0f, 0.0f});
    clip->AddTrack("Hips").RotationEuler(0.0f, glm::vec3(0.0f)).RotationEuler(1.0f, {0.0f, 90.0f, 0.0f});
    clip->AddTrack("Hips/Arm").Scale(0.0f, glm::vec3(1.0f)).Scale(1.0f, glm::vec3(3.0f));
    clip->AddTrack("").Position(0.0f, {0.0f, 1.0f, 0.0f});  // the animated object itself: one key holds
    clip->AddTrack("Tail").Position(0.0f, glm::vec3(9.0f)); // no such bone: left out
    auto& animation = hero.AddComponent<Animation>();
    animation.AddClip(clip);
    ASSERT_TRUE(animation.Play("Wave"));
    Frames(5);
    EXPECT_NEAR(arm.transform().localPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(arm.transform().localScale().y, 2.0f, 1e-4f);
    EXPECT_NEAR(glm::degrees(glm::angle(hips.transform().localRotation())), 45.0f, 1e-2f) << "slerp halfway";
    EXPECT_FLOAT_EQ(hero.transform().localPosition().y, 1.0f);
    EXPECT_FALSE(animation.Play("Missing"));
}

// Runs each mode 0.3 s past the end of the clip. As x is twice the clip time, 0.3 gives 0.6 for
// Loop and 0.7 gives 1.4 for PingPong, while ClampForever holds the last key at 2.
TEST_F(AnimationTest, WrapModesDecideWhatHappensAtTheEnd) {
    struct Case {
        WrapMode mode;
        int frames; // of 0.1 s on a 1 s clip
        // The expected Arm position, not compared for Once: that mode has its own branch below, as
        // its time goes back to 0 while the bone stays at 2.
        float x;
        bool playing;
    };
    const Case cases[] = {
        {WrapMode::Loop, 13, 0.6f, true},  // 1.3 s wraps to 0.3
        {WrapMode::Once, 13, 0.0f, false}, // stopped and rewound: the last pose stays on the bone
        {WrapMode::ClampForever, 13, 2.0f, true},
        {WrapMode::PingPong, 13, 1.4f, true}, // 1.3 s comes back to 0.7
    };
    for (const Case& c : cases) {
        auto& animation = hero.AddComponent<Animation>();
        animation.AddClip(Slide("Move", "Arm", c.mode));
        animation.Play("Move");
        Frames(c.frames);
        EXPECT_EQ(animation.IsPlaying("Move"), c.playing) << static_cast<int>(c.mode);
        if (c.mode == WrapMode::Once) {
            EXPECT_FLOAT_EQ(animation.state("Move")->time(), 0.0f);
            EXPECT_NEAR(arm.transform().localPosition().x, 2.0f, 1e-4f) << "the clip's end pose";
        } else {
            EXPECT_NEAR(arm.transform().localPosition().x, c.x, 1e-3f) << static_cast<int>(c.mode);
        }
        // The cases share one hero, so the component is destroyed and a frame stepped before the
        // next case adds its own.
        world.Destroy(animation);
        Frames(1);
    }
}

// At speed 2, four frames bring the clip to 0.8 s, so x is 1.6 and it still plays. Two more would
// make 1.2 s, past the end, and a Once clip then stops.
TEST_F(AnimationTest, SpeedTwoHalvesThePlayingTime) {
    auto& animation = hero.AddComponent<Animation>();
    animation.AddClip(Slide("Jump"));
    AnimationState& state = *animation.state("Jump");
    EXPECT_FLOAT_EQ(state.length(), 1.0f);
    state.setSpeed(2.0f);
    animation.Play("Jump");
    Frames(4);
    EXPECT_TRUE(animation.IsPlaying("Jump"));
    EXPECT_NEAR(arm.transform().localPosition().x, 1.6f, 1e-4f);
    Frames(2);
    EXPECT_FALSE(animation.IsPlaying("Jump"));
    EXPECT_FALSE(animation.isPlaying());
}

// Three frames bring the clip to 0.3 s. The 20 frames at time scale 0 must add nothing, so the
// first frame afterwards moves the Arm by just 0.2, as if there had been no pause.
TEST_F(AnimationTest, TimeScaleZeroFreezesClips) {
    auto& animation = hero.AddComponent<Animation>();
    animation.AddClip(Slide("Run", "Arm", WrapMode::Loop));
    animation.Play("Run");
    Frames(3);
    const float x = arm.transform().localPosition().x;
    world.clock().setTimeScale(0.0f);
    Frames(20);
    EXPECT_FLOAT_EQ(arm.transform().localPosition().x, x);
    EXPECT_NEAR(animation.state("Run")->time(), 0.3f, 1e-4f);
    world.clock().setTimeScale(1.0f);
    Frames(1);
    EXPECT_NEAR(arm.transform().localPosition().x, x + 0.2f, 1e-4f);
}

// Playing a clip that already runs does not rewind it, so five frames and one more make 0.6 s.
// Playing a different clip stops the first and sets its time back to 0.
TEST_F(AnimationTest, PlayingAnotherClipStopsTheFirstAndRewindingRestartsIt) {
    auto& animation = hero.AddComponent<Animation>();
    animation.AddClip(Slide("Run", "Arm", WrapMode::Loop));
    animation.AddClip(Slide("Roll", "Arm", WrapMode::Once, -2.0f));
    animation.Play("Run");
    Frames(5);
    animation.Play("Run"); // already playing: goes on
    Frames(1);
    EXPECT_NEAR(animation.state("Run")->time(), 0.6f, 1e-4f);
    animation.Play("Roll");
    EXPECT_FALSE(animation.IsPlaying("Run"));
    EXPECT_FLOAT_EQ(animation.state("Run")->time(), 0.0f) << "a stopped clip is rewound";
    Frames(5);
    // Play alone would let the running Roll go on, and x would reach -1.2; with the time set back
    // first, one frame gives -0.2.
    animation.state("Roll")->setTime(0.0f);
    animation.Play("Roll");
    Frames(1);
    EXPECT_NEAR(arm.transform().localPosition().x, -0.2f, 1e-4f);
}

// Each clip holds the Arm at a single key, so x shows the blend weights alone. Two frames into a
// fade of 0.4 s both weigh the same and -1 and 1 cancel to 0. Three frames later the fade is over
// and only Right is left.
TEST_F(AnimationTest, CrossFadeBlendsTowardsTheNewClipThenStopsTheOld) {
    auto left = std::make_shared<AnimationClip>("Left", 1.0f, WrapMode::Loop);
    left->AddTrack("Arm").Position(0.0f, {-1.0f, 0.0f, 0.0f});
    auto right = std::make_shared<AnimationClip>("Right", 1.0f, WrapMode::Loop);
    right->AddTrack("Arm").Position(0.0f, {1.0f, 0.0f, 0.0f});
    auto& animation = hero.AddComponent<Animation>();
    animation.AddClip(left);
    animation.AddClip(right);
    animation.Play("Left");
    Frames(1);
    animation.CrossFade("Right", 0.4f);
    Frames(2);
    EXPECT_NEAR(arm.transform().localPosition().x, 0.0f, 1e-4f) << "halfway through the fade";
    EXPECT_TRUE(animation.IsPlaying("Left"));
    Frames(3);
    EXPECT_NEAR(arm.transform().localPosition().x, 1.0f, 1e-4f);
    EXPECT_FALSE(animation.IsPlaying("Left"));
}

// The copy is made at 0.2 s, with the Arm at 0.4. Stopping the template leaves its Arm there,
// while the copy plays three more frames to 0.5 s and moves its own Arm to 1.
TEST_F(AnimationTest, CopiesOfACharacterAnimateTheirOwnBones) {
    auto& animation = hero.AddComponent<Animation>();
    animation.AddClip(Slide("Run", "Arm", WrapMode::Loop));
    animation.Play("Run");
    Frames(2);
    const float templateX = arm.transform().localPosition().x;
    GameObject& copy = world.Instantiate(hero);
    animation.Stop();
    Frames(3);
    EXPECT_FLOAT_EQ(arm.transform().localPosition().x, templateX);
    EXPECT_TRUE(copy.GetComponent<Animation>()->IsPlaying("Run"));
    EXPECT_NEAR(copy.FindDescendant("Arm")->transform().localPosition().x, 1.0f, 1e-4f)
        << "the copy goes on from the template's time";
}

} // namespace animation_test
