#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"
#include "run/pickups/TypeItems.h"

namespace engine {
class Picture;
class Rigidbody2D;
} // namespace engine

// The timer panel of one power-up on the in-run display (a copy of panelShowEatItemsLeft or
// panelShowEatItemsRight under Modules::containMesItems). It drops into its column under a push and rests
// on the panel below it; its "RunTime" bar empties as the power-up runs out. Counting is in whole physics
// steps: the jetpack and hoverbike panels count every step, the others only while the run is under way and
// no flight is on. When the count is complete the panel closes ("TriClose"), and 0.3 s later it ends its
// power-up (DestroyPanel) and the panels above it in its column move down a row.
//
// Slots: even slots are the left column, odd slots the right; the row is slot / 2.
class PanelShowUseItem final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(PanelShowUseItem)
    // Methods other code calls by name.
    static constexpr std::string_view kDestroyPanelMethod = "DestroyPanel";
    static constexpr std::string_view kSetClosePanelMethod = "SetClosePanel";

    // The push that drops a panel into its place, once, when it opens or when the panel below it goes.
    static constexpr glm::vec2 kDropForce{1.0f, -7000.0f};
    // From the closing trigger to the end of the power-up.
    static constexpr float kCloseSeconds = 0.3f;
    // Rows are this far apart inside the container; the columns sit at these x.
    static constexpr float kRowHeight = 60.0f;
    static constexpr float kLeftColumnX = -490.0f;
    static constexpr float kRightColumnX = 250.0f;

    int numberSlot = 0;
    TypeItems codeItemNow = TypeItems::coin;
    glm::vec2 timeUseItem{0.0f};                     // the duration range it was given (seconds)
    int totalTime = 0;                               // length of the run, in physics steps
    int runTimeCool = 0;                             // physics steps counted so far
    engine::Handle<engine::Picture> imgProgressBar;  // the child "RunTime", a fill bar
    bool handleContent = true;                       // closing the panel also ends the power-up

    // A new count: a whole number of seconds drawn from newTime (both ends included), in physics steps.
    // A close already under way is called off, so a power-up taken again while its panel closes goes on.
    void ResetTime(glm::vec2 newTime);
    // Closes the panel at its next step; handleContentInput says whether that ends the power-up.
    void RemovePanel(bool handleContentInput);
    // "TriClose" now, DestroyPanel 0.3 s later.
    void SetClosePanel();
    // Ends the power-up (when handleContent), moves the higher panels of the column down a row and
    // destroys this panel.
    void DestroyPanel();
    // Whether the close has begun (the bar is empty and DestroyPanel is on its way).
    bool closing() const { return closing_; }

    void Start() override;
    void FixedUpdate() override;
    void DeclareMethods(engine::MethodTable& table) override;

    // The panels under Modules::containMesItems, in child order (none when it is missing).
    static std::vector<PanelShowUseItem*> Panels();
    // The panel timing this kind, or null.
    static PanelShowUseItem* Find(TypeItems codeItem);

private:
    void Drop();

    bool closing_ = false;
    bool destroyed_ = false;
    // RemovePanel came before Start (in the frame the panel opened): Start's new count must not undo it.
    bool removeBeforeStart_ = false;
};
