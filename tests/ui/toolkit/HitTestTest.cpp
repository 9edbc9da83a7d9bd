#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "UiFixture.h"

namespace {

using ui_test::UiFixture;

// Two buttons over the same spot, the second drawn over the first, in each state the top one can be in:
// a press goes to the topmost raycast target, and from there to the nearest receptive handler at or
// above it — never sideways to what lies underneath. So a top button that is drawn but does not listen
// (not interactable, or its Button switched off) swallows the press; one that is not a target at all
// lets it through.
TEST(HitTestTest, TheTopmostTargetTakesThePressInEachStateOfTheTopButton) {
    enum class Top { Listening, NotInteractable, ButtonOff, PictureOff, NotATarget, Hidden };
    struct Case {
        const char* name;
        Top top;
        long bottomClicks;
        long topClicks;
    };
    const Case cases[] = {
        {"listening", Top::Listening, 0, 1},       {"not interactable", Top::NotInteractable, 0, 0},
        {"button switched off", Top::ButtonOff, 0, 0}, {"picture switched off", Top::PictureOff, 1, 0},
        {"not a raycast target", Top::NotATarget, 1, 0}, {"hidden", Top::Hidden, 1, 0},
    };
    for (const Case& c : cases) {
        UiFixture f;
        f.AddButton(f.Box("Bottom", {0, 0}, {120, 60}), "Down");
        auto& topObject = f.Box("Top", {0, 0}, {120, 60});
        auto& top = f.AddButton(topObject, "Clicked");
        switch (c.top) {
        case Top::Listening: break;
        case Top::NotInteractable: top.interactable = false; break;
        case Top::ButtonOff: top.setEnabled(false); break;
        case Top::PictureOff: topObject.GetComponent<engine::Picture>()->setEnabled(false); break;
        case Top::NotATarget: topObject.GetComponent<engine::Picture>()->raycastTarget = false; break;
        case Top::Hidden: topObject.SetActive(false); break;
        }
        f.Tap({10, 5});
        EXPECT_EQ(f.recorder->Count("Down"), c.bottomClicks) << c.name;
        EXPECT_EQ(f.recorder->Count("Clicked"), c.topClicks) << c.name;
    }
}

// Drawing order decides the rest: a child is over its parent, a later sibling over an earlier one even
// when the earlier one has children, a canvas of higher sortOrder over a lower one, and a label laid
// over a button lets the press through to it.
TEST(HitTestTest, ChildrenLaterSiblingsHigherCanvasesWinAndLabelsLetThePressThrough) {
    UiFixture f;
    auto& parent = f.Box("Parent", {-120, 200}, {200, 200});
    f.AddButton(parent, "Up");
    auto& child = f.Box("Child", {0, 0}, {80, 80}, &parent);
    f.AddButton(child, "Clicked");
    f.AddButton(f.Box("Later", {-40, 200}, {100, 100}), "Held"); // over the parent's right edge
    f.Box("Caption", {0, 0}, {80, 80}, &child).AddComponent<engine::Label>().text = "Play";

    f.Tap({-120, 200}); // the child, under its caption
    f.Tap({-190, 260}); // only the parent
    f.Tap({-30, 200});  // the later sibling over the parent's own picture
    EXPECT_EQ(f.recorder->calls, (std::vector<std::string>{"Clicked", "Up", "Held"}));

    engine::GameObject& overlay = f.tw.world().CreateObject("Overlay");
    auto& overlayCanvas = overlay.AddComponent<engine::Canvas>();
    overlayCanvas.sortOrder = -1;
    auto& cover = f.tw.world().CreateObject("Cover", &overlay);
    cover.AddComponent<engine::RectTransform>().setSizeDelta({100, 100});
    cover.GetComponent<engine::RectTransform>()->setAnchoredPosition({-120, 200});
    auto& coverButton = cover.AddComponent<engine::Button>();
    coverButton.targetGraphic = &cover.AddComponent<engine::Picture>();
    coverButton.onClick.push_back(engine::PersistentCall{f.recorder, "Down", {}});
    f.Tap({-120, 200});
    EXPECT_EQ(f.recorder->calls.back(), "Clicked") << "a canvas made later but sorted lower is drawn under";
    overlayCanvas.sortOrder = 5;
    f.Tap({-120, 200});
    EXPECT_EQ(f.recorder->calls.back(), "Down") << "the overlay canvas is drawn on top";
}

// A mask clips hits to its rectangle: the part of a row that has scrolled out of the viewport cannot be
// pressed, and a press there reaches what lies behind the viewport instead.
TEST(HitTestTest, AMaskClipsTheHitsOfWhatLiesUnderIt) {
    UiFixture f;
    f.AddButton(f.Box("Backdrop", {0, 0}, {480, 800}), "Down");
    auto& viewport = f.Box("Viewport", {0, 0}, {200, 100});
    viewport.AddComponent<engine::RectMask>();
    viewport.AddComponent<engine::Picture>().raycastTarget = false;
    f.AddButton(f.Box("Row", {0, 60}, {180, 60}, &viewport), "Clicked"); // from y 30 to 90; the mask ends at 50

    f.Tap({0, 40});
    f.Tap({0, 70});
    EXPECT_EQ(f.recorder->calls, (std::vector<std::string>{"Clicked", "Down"}));

    viewport.GetComponent<engine::RectMask>()->setEnabled(false);
    f.Tap({0, 70});
    EXPECT_EQ(f.recorder->calls.back(), "Clicked") << "without the mask the whole row is pressed";
}

} // namespace
