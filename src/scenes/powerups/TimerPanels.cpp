#include "scenes/powerups/TimerPanels.h"

#include "core/DialogTriggers.h"
#include "core/Modules.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "scenes/ui/UiElements.h"
#include "run/powerups/PanelShowUseItem.h"

#include <memory>
#include <string>

namespace tolvane {

namespace {

using engine::GameObject;
using engine::World;

// The container sits low on the 480 × 800 reference screen, right of the centre: the slot x values
// (-490 for the left column, 250 for the right) then put each panel's content kContentShift units back
// towards the middle, so the two columns stand at -130 and +130 on screen.
constexpr glm::vec3 kContainerPosition{120.0f, -320.0f, 0.0f};
constexpr float kContentShift = 240.0f;

// A panel is one row high, so a panel placed at row n rests where it was placed, on the floor or on the
// panel of row n - 1. The 2-D physics lets resting boxes overlap by its slop (half a unit), so the box
// reaches that much below the panel's origin: a column then rests on whole rows instead of sinking a
// little more with each panel. The box is narrower than the screen's half so the columns (260 units
// apart) keep a clear gap between them.
constexpr float kPanelWidth = 200.0f;
constexpr float kRestingOverlap = 0.5f;
constexpr float kPanelHeight = PanelShowUseItem::kRowHeight;
constexpr float kBoxHeight = kPanelHeight + kRestingOverlap;
constexpr float kBoxMiddle = (kPanelHeight - kRestingOverlap) * 0.5f;
// The floor under the first row: its top is the container's y = 0; it spans the whole screen width.
constexpr float kFloorThickness = 20.0f;
constexpr float kScreenWidth = 480.0f;

// The opening bounce and the closing fold, seconds. The panel destroys itself kCloseSeconds after
// "TriClose", so the closing state only plays: it must not hide the object, or the power-up's end would
// never be reached.
constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = PanelShowUseItem::kCloseSeconds;

constexpr std::string_view kStateIdle = "Idle";
constexpr std::string_view kStateOpen = "Open";
constexpr std::string_view kStateShown = "Shown";
constexpr std::string_view kStateClose = "Close";

// Idle (just made) → Open on "TriOpen" → Shown; "TriClose" folds it from any of them. "TriOpen" again
// (the power-up taken again) reopens it from wherever it is, the closing fold included; each trigger is
// used up by the state it leads to, so neither lingers to undo the other later.
std::shared_ptr<const engine::AnimatorController> PanelController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    const std::string open(dialog::kTriggerOpen);
    const std::string close(dialog::kTriggerClose);
    controller->AddTimedState(std::string(kStateIdle), 0.0f);
    controller->AddTimedState(std::string(kStateOpen), kOpenSeconds);
    controller->AddTimedState(std::string(kStateShown), 0.0f);
    controller->AddTimedState(std::string(kStateClose), kCloseSeconds);
    controller->setDefaultState(std::string(kStateIdle));
    controller->AddAnyStateTransition(std::string(kStateOpen), open);
    controller->AddTransition(std::string(kStateOpen), std::string(kStateOpen), open);
    controller->AddAnyStateTransition(std::string(kStateClose), close);
    controller->AddTransition(std::string(kStateClose), std::string(kStateClose), close);
    controller->AddTransition(std::string(kStateOpen), std::string(kStateShown), {}, true);
    return controller;
}

// A child laid out around the panel's origin (the bottom middle of its row).
GameObject& Child(World& world, const char* name, GameObject& parent, glm::vec2 centre, glm::vec2 size) {
    return elements::Element(world, name, parent, elements::kCentre, centre, size);
}

// A picture under the panel: the presses go through it to the game.
engine::Picture& AddPicture(GameObject& object, const engine::Sprite& sprite, glm::vec4 color,
                            engine::PictureType type = engine::PictureType::Simple) {
    engine::Picture& picture = elements::AddPicture(object, sprite, color, type);
    picture.raycastTarget = false;
    return picture;
}

constexpr glm::vec4 kCard{0.08f, 0.1f, 0.22f, 0.6f};
constexpr glm::vec4 kTrack{0.0f, 0.0f, 0.0f, 0.45f};
constexpr glm::vec4 kTime{1.0f, 0.8f, 0.15f, 1.0f};
constexpr glm::vec4 kNumber{1.0f, 1.0f, 1.0f, 1.0f};

// One column's template: content shifted by shiftX from the panel's origin.
GameObject& PanelTemplate(World& world, const char* name, GameObject& parent, float shiftX,
                          const std::shared_ptr<const engine::AnimatorController>& controller,
                          const engine::Sprite& rounded) {
    GameObject& panel = world.CreateObject(name, &parent);
    panel.SetActive(false);
    const float middle = kPanelHeight * 0.5f;

    AddPicture(Child(world, "Card", panel, {shiftX, middle}, {kPanelWidth - 10.0f, kPanelHeight - 8.0f}),
               rounded, kCard, engine::PictureType::Sliced);
    auto& icon = AddPicture(Child(world, "Icon", panel, {shiftX - 66.0f, middle}, glm::vec2(44.0f)), {},
                            glm::vec4(1.0f));
    icon.preserveAspect = true;
    GameObject& track = Child(world, "Track", panel, {shiftX + 24.0f, middle}, {112.0f, 16.0f});
    AddPicture(track, rounded, kTrack, engine::PictureType::Sliced);
    auto& bar = AddPicture(Child(world, "RunTime", panel, {shiftX + 24.0f, middle}, {106.0f, 10.0f}), {}, kTime,
                           engine::PictureType::Filled);
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillAmount = 1.0f;
    auto& number =
        Child(world, "Number", panel, {shiftX - 52.0f, 16.0f}, {40.0f, 24.0f}).AddComponent<engine::Label>();
    number.fontSize = 20;
    number.color = kNumber;
    number.alignment = engine::TextAlignment::MiddleRight;

    panel.AddComponent<engine::Animator>().setController(controller);

    auto& body = panel.AddComponent<engine::Rigidbody2D>();
    body.setBodyType(engine::BodyType2D::Dynamic);
    body.setFreezeRotation(true);
    auto& box = panel.AddComponent<engine::BoxCollider2D>();
    box.setSize({kPanelWidth, kBoxHeight});
    box.setOffset({shiftX, kBoxMiddle});
    return panel;
}

} // namespace

void BuildTimerPanels(World& world, GameObject& templateParent, const engine::Sprite& rounded) {
    const auto controller = PanelController();
    GameObject& left =
        PanelTemplate(world, "PanelShowEatItemsLeft", templateParent, kContentShift, controller, rounded);
    GameObject& right =
        PanelTemplate(world, "PanelShowEatItemsRight", templateParent, -kContentShift, controller, rounded);
    Modules::panelShowEatItemsLeft = &left;
    Modules::panelShowEatItemsRight = &right;

    GameObject* container = Modules::containMesItems.get();
    if (container == nullptr) {
        engine::Log::Warning("the timer panels have no container (containMesItems is not set); no floor is made");
        return;
    }
    container->transform().setLocalPosition(kContainerPosition);
    container->transform().setLocalEulerAngles(glm::vec3(0.0f));

    // The floor is centred on the screen, whatever the container's x, with its top at the container's
    // first row. It stands beside the container, not in it: the run reset empties the container.
    GameObject* canvas = container->parent().get();
    GameObject& floor = world.CreateObject("PanelFloor", canvas);
    floor.transform().setLocalPosition({0.0f, kContainerPosition.y - kFloorThickness * 0.5f, 0.0f});
    floor.AddComponent<engine::BoxCollider2D>().setSize({kScreenWidth, kFloorThickness});
}

} // namespace tolvane
