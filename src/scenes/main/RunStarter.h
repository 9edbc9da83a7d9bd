#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

class CameraController;
class TerrainController;

// Stands in for the main page until it exists: it does what the page's reset and start sequence do, so
// "MainGame" plays run after run. On its start and whenever a run has ended and a page sent the runner
// back, it resets the run (the hub's run reset, the track rebuilt at the saved position, the camera, a
// fresh hero and pursuer), waits a moment in the menu, plays the short start sequence and lets the run
// begin. The runner's moves come from the main page's touch input (PageMainGame).
class RunStarter final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(RunStarter)
    // Methods other code calls by name.
    static constexpr std::string_view kResetGameMethod = "ResetGame";
    static constexpr std::string_view kClickPlayGameMethod = "ClickPlayGame";
    static constexpr std::string_view kHideCarPoliceMethod = "HideCarPolice";
    // The parked police car goes this long after the run starts.
    static constexpr float kHideCarPoliceSeconds = 5.0f;

    engine::Handle<engine::GameObject> heroTemplate;    // copied for every run (inactive)
    engine::Handle<engine::GameObject> pursuerTemplate; // copied for every run (inactive)
    engine::Handle<engine::GameObject> parentCam;       // the camera rig, raised to the saved ground height
    engine::Handle<CameraController> camera;
    engine::Handle<TerrainController> terrain;
    float timeMenu = 1.0f;      // seconds the menu shows before the run starts by itself
    float timeAniStart = 1.0f;  // the start sequence, at least (the hero's start clip may be longer)
    float speedAniStart = 7.5f; // units a second the hero and pursuer move to their run places
    // Where the pursuer waits in the menu, relative to the saved ground height.
    glm::vec3 pointStartEnemy{2.0f, 0.0f, -6.0f};
    // The pursuer's car, parked behind the hero in the left lane at every run's start (on the first
    // track piece, so it is left behind).
    engine::Handle<engine::GameObject> policeCar;
    glm::vec3 pointPoliceCar{-5.0f, 0.0f, -9.0f};

    void ResetGame();
    void ClickPlayGame();
    void HideCarPolice();

    void Start() override;
    void Update() override;
    void DeclareMethods(engine::MethodTable& table) override;

private:
    void CreateCharacters();
    void StartMainGame();
    void SetupCharacterPlay();

    engine::Handle<engine::GameObject> hero_;
    engine::Handle<engine::GameObject> pursuer_;
    engine::Handle<engine::GameObject> carPolice_;
    glm::vec3 pointHeroTarget_{0.0f};
    glm::vec3 pointEnemyTarget_{0.0f};
    float runTimeAniStart_ = 0.0f;
    float lengthAniStart_ = 0.0f; // this start's sequence: timeAniStart or the start clip, the longer
    bool mesAniStart_ = false;
};
