/*
 * Checks small helper components that hide their object or play a sound: one waits for a picture,
 * one reacts to being shown, and the others answer methods called by name. The sound tests fill
 * the player pool and the hub's clip first, then search the pool for that clip. They let each
 * sound run out before the next check, so that a leftover sound is not mistaken for a new one.
 */
#include "BehaviourFixture.h"
#include "core/behaviours/AutoDisableMe.h"
#include "core/behaviours/DeactiveMessageBox.h"
#include "core/behaviours/DisableMe.h"
#include "core/behaviours/PlayAudioOnEnable.h"
#include "platform/object/World.h"
#include "platform/ui/Picture.h"

namespace {

TEST_F(BehaviourTest, AWaitingIndicatorHidesAtTheFirstStepAfterItsPictureArrives) {
    engine::GameObject& avatar = world().CreateObject("Avatar");
    auto& picture = avatar.AddComponent<engine::Picture>();
    engine::GameObject& indicator = world().CreateObject("Waiting", &avatar);
    // The indicator watches the picture on its parent, and hides itself alone; the avatar must
    // stay shown.
    indicator.AddComponent<AutoDisableMe>().imageCheck = &picture;

    test.Seconds(1.0);
    EXPECT_TRUE(indicator.activeSelf()) << "no picture yet";

    // An empty image is enough, because what counts is that the sprite has an image at all.
    picture.sprite.image = std::make_shared<engine::Image>();
    test.Frames(2); // a 1/60 s frame may owe no physics step
    EXPECT_FALSE(indicator.activeSelf());
    EXPECT_TRUE(avatar.activeSelf());
}

TEST_F(BehaviourTest, TheBonusTextSoundPlaysEachTimeItsObjectIsShown) {
    MakeSoundPool(2);
    Modules::audioBonusText = MakeClip("BonusText");
    engine::GameObject& text = world().CreateObject("TextBonus");
    // Hidden before the component is added, so that adding it does not already count as a showing.
    text.SetActive(false);
    text.AddComponent<PlayAudioOnEnable>();
    test.Seconds(0.5);
    EXPECT_EQ(PlayingClip(Modules::audioBonusText), nullptr) << "hidden: nothing plays";

    for (int shown = 0; shown < 3; ++shown) {
        text.SetActive(true);
        // No frame runs between showing the object and this search, so the sound has to start
        // within SetActive itself.
        const engine::AudioSource* player = PlayingClip(Modules::audioBonusText);
        ASSERT_NE(player, nullptr) << "showing " << shown;
        EXPECT_FLOAT_EQ(player->pitch, 1.0f);
        text.SetActive(false);
        test.Seconds(0.2); // the sound has ended
        // Without silence here the next round could find the old sound and pass without a new one.
        ASSERT_EQ(PlayingClip(Modules::audioBonusText), nullptr);
    }
}

// The animations of dialogs and effects reach these by name.
TEST_F(BehaviourTest, DialogAndEffectHelpersAnswerTheirAnimationsCalls) {
    MakeSoundPool(1);
    Modules::audioShowMessage = MakeClip("ShowMessage");
    struct Case {
        std::string_view method;
        bool hides;
        bool sounds;
    };
    for (const Case c : {Case{DeactiveMessageBox::kDeactiveBoxMethod, true, false},
                         Case{DeactiveMessageBox::kPlayAudioShowMethod, false, true},
                         Case{DisableMe::kDisableObjectsMethod, true, false}}) {
        // A new object for each case, since a hidden one would spoil the next case's check.
        engine::GameObject& object = world().CreateObject("Dialog");
        if (c.method == DisableMe::kDisableObjectsMethod)
            object.AddComponent<DisableMe>();
        else
            object.AddComponent<DeactiveMessageBox>();
        // A true result means some component answered to the name; a misspelt method name would
        // fail here rather than as a missing effect.
        ASSERT_TRUE(object.SendMessage(c.method)) << c.method;
        EXPECT_EQ(!object.activeSelf(), c.hides) << c.method;
        EXPECT_EQ(PlayingClip(Modules::audioShowMessage) != nullptr, c.sounds) << c.method;
        // Lets the show sound end, as the case after it expects silence from the same pool.
        test.Seconds(0.2);
    }
}

} // namespace
