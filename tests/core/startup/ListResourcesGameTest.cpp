/*
 * Checks that ListResourcesGame passes the pictures, fonts, missions, sounds and other scene
 * values set on it to the static tables of Modules and AllLanguages when the first frame begins. A
 * test fills the component, steps the world once and compares the tables with the component's own
 * fields. The same step fills the wait label from the current language and sets the frame rate, so
 * Modules::indexLanguage must be set before it. Because the language tables are static, the
 * fixture copies them before a test and puts them back afterwards.
 */
#include "core/startup/ListResourcesGame.h"

#include "../HubFixture.h"
#include "lang/AllLanguages.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The language tables' scene values are not part of the hub's restore: each test puts them back.
class ListResourcesGameTest : public HubTest {
protected:
    // Restoring in the destructor covers a test that stops early at a failed ASSERT, so its
    // pictures and fonts don't reach the next test.
    ~ListResourcesGameTest() override {
        AllLanguages::listIconLang = savedIcons_;
        AllLanguages::listFontLangA = savedFontsA_;
        AllLanguages::listFontLangB = savedFontsB_;
    }

    // Each call makes a new image, so two pictures are never the same even with equal x; x merely
    // tells their rectangles apart.
    static engine::Sprite Picture(float x) {
        engine::Sprite sprite;
        sprite.image = std::make_shared<engine::Image>();
        sprite.rect = {x, 0.0f, 8.0f, 8.0f};
        return sprite;
    }
    // A new font object per call lets the list comparisons work on pointers: they pass when the
    // very same fonts were handed over, not fonts of equal name.
    static std::shared_ptr<const engine::Font> FontNamed(std::string name) {
        auto font = std::make_shared<engine::Font>();
        font->name = std::move(name);
        return font;
    }

private:
    // These initialisers run while the fixture is being built, before a test body can change the
    // tables.
    std::vector<engine::Sprite> savedIcons_ = AllLanguages::listIconLang;
    std::vector<std::shared_ptr<const engine::Font>> savedFontsA_ = AllLanguages::listFontLangA;
    std::vector<std::shared_ptr<const engine::Font>> savedFontsB_ = AllLanguages::listFontLangB;
};

// Images are compared by pointer, so a copy of a picture matches its source and a separately made
// picture doesn't.
bool Same(const engine::Sprite& a, const engine::Sprite& b) {
    return a.image == b.image && a.rect == b.rect;
}

} // namespace

TEST_F(ListResourcesGameTest, BeforeTheFirstFrameEverythingIsHandedOverAndSixtyFramesAreAskedFor) {
    // Index 1 picks the second entry of the lists, so code that took the first entry regardless of
    // language would fail below.
    Modules::indexLanguage = 1;
    // A starting rate other than 60 makes the change at the end visible.
    world.clock().setTargetFrameRate(30);
    engine::GameObject& object = world.CreateObject("ListResources");
    engine::GameObject& players = world.CreateObject("AudioSource");
    engine::GameObject& model = world.CreateObject("MissionModel");
    auto& waitLabel = world.CreateObject("TextWaitAMoment").AddComponent<engine::Label>();

    ListResourcesGame* holder = nullptr;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    {
        // The component is filled inside this scope, before the step that hands its fields over;
        // the list checked right after the scope is still empty.
        engine::World::BuildScope scope(world);
        holder = &object.AddComponent<ListResourcesGame>();
        holder->listIconLang = {Picture(1), Picture(2)};
        holder->listFontLangA = {FontNamed("A0"), FontNamed("A1")};
        holder->listFontLangB = {FontNamed("B0"), FontNamed("B1")};
        holder->listIconItem = {Picture(3), Picture(4)};
        holder->listIconBonus = {Picture(5)};
        holder->listMissions = {ListMissionsClass(Picture(6), &model)};
        holder->listChallenge = {ListChallengeClass("T", &model)};
        holder->iconHeadStart = Picture(7);
        holder->iconScoreBooster = Picture(8);
        holder->iconAvatarNull = Picture(9);
        holder->textWaitAMoment = &waitLabel;
        holder->audioSource = {&players.AddComponent<engine::AudioSource>(),
                               &players.AddComponent<engine::AudioSource>()};
// LIST_RESOURCES_CLIPS applies the macro to its clip fields. Each gets a clip of its own, named
// after the field, so two sounds that were swapped on the way can be told apart.
#define GIVE_CLIP(field)                                                                                     \
    clips.push_back(std::make_shared<engine::AudioClip>());                                                  \
    clips.back()->name = #field;                                                                             \
    holder->field = clips.back();
        LIST_RESOURCES_CLIPS(GIVE_CLIP)
#undef GIVE_CLIP
    }
    EXPECT_TRUE(Modules::listIconItem.empty()) << "nothing before the first frame begins";
    world.Step(0.01f);

    // The size is asserted, not just expected, because the next line reads element 1 and would run
    // past the end of a shorter list.
    ASSERT_EQ(AllLanguages::listIconLang.size(), 2u);
    EXPECT_TRUE(Same(AllLanguages::listIconLang[1], holder->listIconLang[1]));
    EXPECT_EQ(AllLanguages::listFontLangA, holder->listFontLangA);
    EXPECT_EQ(AllLanguages::listFontLangB, holder->listFontLangB);

    ASSERT_EQ(Modules::listIconItem.size(), 2u);
    EXPECT_TRUE(Same(Modules::listIconItem[1], holder->listIconItem[1]));
    ASSERT_EQ(Modules::listIconBonus.size(), 1u);
    ASSERT_EQ(Modules::listMissions.size(), 1u);
    EXPECT_TRUE(Same(Modules::listMissions[0].icon, holder->listMissions[0].icon));
    // The mission must still point at the scene object itself, not at a clone of it.
    EXPECT_EQ(Modules::listMissions[0].model.get(), &model);
    ASSERT_EQ(Modules::listChallenge.size(), 1u);
    EXPECT_EQ(Modules::listChallenge[0].value, "T");
    EXPECT_TRUE(Same(Modules::iconHeadStart, holder->iconHeadStart));
    EXPECT_TRUE(Same(Modules::iconScoreBooster, holder->iconScoreBooster));
    EXPECT_TRUE(Same(Modules::iconAvatarNull, holder->iconAvatarNull));
    ASSERT_EQ(Modules::audioSource.size(), 2u);
    EXPECT_EQ(Modules::audioSource[1].get(), holder->audioSource[1].get());

    // The list has 24 clips. Adding one to LIST_RESOURCES_CLIPS means raising this number and the
    // one after the second pass.
    ASSERT_EQ(clips.size(), 24u);
    std::size_t handed = 0;
// The pointer comparison shows that the clip was passed on, and the name shows that it is the one
// made for this field.
#define CHECK_CLIP(field)                                                                                    \
    EXPECT_EQ(Modules::field, holder->field) << #field;                                                      \
    EXPECT_EQ(Modules::field->name, #field);                                                                 \
    ++handed;
    LIST_RESOURCES_CLIPS(CHECK_CLIP)
#undef CHECK_CLIP
    EXPECT_EQ(handed, 24u);

    EXPECT_EQ(waitLabel.text, AllLanguages::menuWaitMoment[1]);
    // The A and B fonts are different objects, so this also fails if the label is given the A font
    // for language 1.
    EXPECT_EQ(waitLabel.font, holder->listFontLangB[1]) << "explanations take font B";
    EXPECT_EQ(world.clock().targetFrameRate(), 60);
}

TEST_F(ListResourcesGameTest, WithoutFontsForTheLanguageTheWaitLabelKeepsItsFont) {
    // Language 5 has a text, but the list below holds one B font, so index 5 lies past its end.
    // The label then keeps its font while its text still changes.
    Modules::indexLanguage = 5;
    auto& waitLabel = world.CreateObject("TextWaitAMoment").AddComponent<engine::Label>();
    const auto ownFont = FontNamed("own");
    waitLabel.font = ownFont;
    // The callback fills the component as it is added, which takes the place of the build scope
    // used in the test above.
    world.CreateObject("ListResources").AddComponent<ListResourcesGame>([&](ListResourcesGame& holder) {
        holder.textWaitAMoment = &waitLabel;
        holder.listFontLangB = {FontNamed("B0")};
    });
    world.Step(0.01f);
    EXPECT_EQ(waitLabel.font, ownFont);
    EXPECT_EQ(waitLabel.text, AllLanguages::menuWaitMoment[5]);
}
