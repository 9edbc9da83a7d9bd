#include "DialogWorld.h"
#include "lang/selection/AutoScaleUILabel.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> Languages(const std::vector<engine::GameObject*>& rows) {
    std::vector<int> shown;
    for (engine::GameObject* row : rows)
        shown.push_back(row->GetComponent<ButtonLanguage>()->indexLang);
    return shown;
}

void ShowList(DialogWorld& w) {
    w.list->gameObject().SetActive(true);
    w.list->StartShowMessage();
    w.Frame(); // the last showing's rows go at the end of the frame
}

} // namespace

// Every showing rebuilds the rows: one per offered language, in order, each name in its own face with
// its flag; the template serves the first offered language and hides when none is offered.
TEST(LanguageListTest, RowsAreRebuiltForExactlyTheOfferedLanguages) {
    struct Case {
        const char* name;
        std::vector<int> unsupported;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"all", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"some left out", {3, 9}, {0, 1, 2, 4, 5, 6, 7, 8, 10}},
        {"not English", {0, 1}, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"none", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogWorld w;
        ShowList(w); // a first showing with every language, so the second must take rows away
        AllLanguages::listSupport.fill(true);
        for (const int i : c.unsupported)
            AllLanguages::listSupport[static_cast<std::size_t>(i)] = false;
        ShowList(w);
        const std::vector<engine::GameObject*> rows = w.Rows();
        EXPECT_EQ(Languages(rows), c.rows);
        EXPECT_EQ(w.content->FindChild(MessageListLanguage::kRowName)->activeSelf(), !c.rows.empty());
        if (!rows.empty()) {
            EXPECT_EQ(rows.front()->name(), MessageListLanguage::kRowName);
        }
        for (engine::GameObject* row : rows) {
            const int i = row->GetComponent<ButtonLanguage>()->indexLang;
            const auto* name =
                row->FindDescendant(MessageListLanguage::kRowLabelName)->GetComponent<engine::Label>();
            EXPECT_EQ(name->text, AllLanguages::listLanguage[static_cast<std::size_t>(i)]);
            EXPECT_EQ(name->font, AllLanguages::listFontLangA[static_cast<std::size_t>(i)]);
            const auto* flag =
                row->FindDescendant(MessageListLanguage::kRowFlagName)->GetComponent<engine::Picture>();
            EXPECT_EQ(flag->sprite.rect.x, static_cast<float>(i));
            EXPECT_EQ(row->GetComponent<ButtonLanguage>()->listLanguageBox.get(), &w.list->gameObject());
        }
    }
}

// Picking Japanese from the settings: chosen and saved at once; the settings, the hidden pause dialog
// and the main page are relabelled now; the list closes over the settings, which stay.
TEST(LanguageListTest, PickingARowSwitchesSavesAndRelabelsTheShownScreens) {
    DialogWorld w;
    constexpr int kJapanese = 7;
    w.pw.page->ButtonSettingClick();
    w.Frame();
    w.setting->ButtonLanguageClick();
    w.Frame();
    ASSERT_TRUE(DialogWorld::Up(w.list->gameObject()));
    EXPECT_EQ(w.list->textTitle->text, AllLanguages::menuLanguage[0]);
    engine::GameObject* japanese = nullptr;
    for (engine::GameObject* row : w.Rows())
        if (row->GetComponent<ButtonLanguage>()->indexLang == kJapanese) japanese = row;
    ASSERT_NE(japanese, nullptr);

    // The row's own button, as a tap would press it: ClickButton, then "ChangeLanguage" by name.
    ASSERT_TRUE(japanese->GetComponent<engine::Button>()->onClick.front().Invoke());
    w.Frame();
    EXPECT_EQ(Modules::indexLanguage, kJapanese);
    EXPECT_EQ(DialogWorld::Saved("SaveSetLanguage"), "JP");
    EXPECT_EQ(w.setting->textTitle->text, AllLanguages::menuSetting[kJapanese]);
    EXPECT_EQ(w.setting->valueLanguage->text, "JP");
    EXPECT_EQ(w.setting->iconFlag->sprite.rect.x, static_cast<float>(kJapanese));
    EXPECT_FALSE(w.pause->gameObject().activeSelf());
    EXPECT_EQ(w.pause->textGoHome->text, AllLanguages::playGoHome[kJapanese]);
    ASSERT_TRUE(w.pw.page->textTapToPlay);
    EXPECT_EQ(w.pw.page->textTapToPlay->text, AllLanguages::menuTapToPlay[kJapanese]);
    EXPECT_EQ(w.pw.page->textTapToPlay->font, AllLanguages::listFontLangA[kJapanese]);
    EXPECT_FALSE(DialogWorld::Up(w.list->gameObject()));
    EXPECT_TRUE(DialogWorld::Up(w.setting->gameObject()));
}

// The label's background is widthStart plus widthPerUnit per character (code points, not bytes), and
// the label keeps its margin inside it.
TEST(AutoScaleUILabelTest, BackgroundFitsTheCharacterCount) {
    struct Case {
        const char* text;
        float width;
    };
    const Case cases[] = {
        {"ABCDEFGHIJKL", 184.0f},
        {"Привет, мир!", 184.0f}, // 12 characters in 21 bytes
        {"日本語", 121.0f},
        {"", 100.0f},
    };
    TestWorld tw;
    engine::World& world = tw.world();
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject* back = nullptr;
    engine::GameObject* text = nullptr;
    {
        engine::World::BuildScope build(world);
        back = &tolvane::elements::Element(world, "Background", canvas, tolvane::elements::kCentre, {},
                                           {150, 40});
        text = &tolvane::elements::Element(world, "Text", *back, tolvane::elements::kCentre, {}, {130, 30});
        tolvane::elements::AddLabel(*text, "", 20, glm::vec4(1.0f));
        text->AddComponent<AutoScaleUILabel>().background = back->GetComponent<engine::RectTransform>();
    }
    auto* label = text->GetComponent<engine::Label>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label->text = c.text;
        tw.Frames(1);
        const glm::vec2 size = back->GetComponent<engine::RectTransform>()->size();
        EXPECT_FLOAT_EQ(size.x, c.width);
        EXPECT_FLOAT_EQ(size.y, 40.0f);
        const glm::vec2 own = text->GetComponent<engine::RectTransform>()->size();
        EXPECT_FLOAT_EQ(own.x, c.width - 20.0f);
        EXPECT_FLOAT_EQ(own.y, 40.0f);
    }
}
