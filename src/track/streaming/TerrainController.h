#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "core/TrackResumeSource.h"
#include "platform/image/Image.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"
#include "platform/routine/Routine.h"

class CreatePoolTerrains;
class TerrainInformation;

// The streamer, on the main camera object. The runner never moves forward: this lays the current
// scene's pieces end to end ahead of it, slides them back by the distance the run covers (in the
// after-all pass, so it sees the hero's new position), recycles at most one piece a frame, adds the
// distance score, ramps the speed, plays the short slide back after a crash, runs the bonus scene in
// backwards, marks the opponents' scores as they are passed, and remembers where the track stood so the
// menu and the next run start from the same pieces.
class TerrainController final : public engine::Behaviour, public TrackResumeSource {
public:
    ENGINE_CLONEABLE(TerrainController)
    // Methods other code calls by name.
    static constexpr std::string_view kUpdateSpeedMapMethod = "UpdateSpeedMap";
    static constexpr std::string_view kUpdateSpeedBackMethod = "UpdateSpeedBack";
    static constexpr std::string_view kResetTerrainMethod = "ResetTerrain";
    static constexpr std::string_view kSetNewSceneMethod = "SetNewScene";
    static constexpr std::string_view kSetBonusSceneMethod = "SetBonusScene";

    // --- scene values ---------------------------------------------------------------------------
    int indexScenesNow = 0;
    std::vector<int> listIndexScenesNormal;
    std::vector<int> listIndexScenesBonus;
    int maxShowTerrainFront = 4;
    int maxShowTerrainBack = 4;
    float numEditSpeed = 0.75f;   // world units per second per unit of the run speed
    float pointBySpeed = 1.0f;    // score points per world unit
    float timeChangeSpeed = 3.0f; // seconds between two steps of the speed ramp
    float stepSpeedMove = 0.001f; // run speed added per ramp step
    float destanShowMore = 15.0f; // extra distance behind the runner before a piece is recycled
    engine::Handle<engine::GameObject> effectAvatar;        // marker template shown when a score is passed
    engine::Handle<engine::GameObject> containEffectAvatar; // its interface parent
    float distanEffect = 3.0f; // length of the crash slide
    float speedEffect = 0.25f; // crash slide per frame

    // --- state ----------------------------------------------------------------------------------
    int originMaxShowFront = 4;
    int originMaxShowBack = 4;
    int runFront = 1; // 1 laying and moving forward, -1 backward (the bonus scene's run-in)
    std::vector<engine::Handle<engine::GameObject>> listShowTerrain; // on the track, oldest first
    int runCodeTerrain = 0;       // sequence slot of the next piece
    float pointCodeTerrain = 0.0f; // z of the first piece of an empty track
    std::string listCodeTerrain;  // replay queue: codes joined by ";"
    engine::Handle<CreatePoolTerrains> poolTerrains;
    float oldSpeedGame = 1.0f;
    int oldIndexScenesNow = -1; // scene to come back to after the bonus scene
    float pointFirst = 0.0f;    // z of the oldest piece when the crash slide began
    float oldTimeEffect = 0.0f; // game time of the last passing marker
    float oldTimeLoad = 0.0f;   // game time of the last avatar download start

    // --- operations -----------------------------------------------------------------------------
    void ResetTerrain();
    void SetNewScene(int indexScene);
    void SetBonusScene();
    glm::vec4 GetPointRunTerrain();
    void AddNewTerrain(bool handleSafe);
    void UpdateSpeedMap();
    void UpdateSpeedBack();
    void CreateEffectAvatar(const engine::Sprite& picture, const std::string& newName);
    void LoadImage(const std::string& url);

    // TrackResumeSource
    glm::vec4 GetResumePoint() override { return GetPointRunTerrain(); }
    std::string GetCodeQueue() const override { return listCodeTerrain; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void DeclareMethods(engine::MethodTable& table) override;

    // How long a passing marker stays, and the shortest gap between two markers or two downloads.
    static constexpr float kMarkerLife = 1.0f;
    static constexpr float kMarkerGap = 0.2f;
    static constexpr float kDownloadGap = 0.2f;
    // The bonus scene's run-in: speed added per step, the gap between steps, and the speed it stops at.
    static constexpr float kSpeedBackStep = 0.75f;
    static constexpr float kSpeedBackGap = 0.25f;
    static constexpr float kSpeedBackTop = 10.0f;
    // Digits the score label is padded to.
    static constexpr int kScoreDigits = 7;

private:
    // The pool, taken from Modules::poolTerrains when it is not known yet.
    CreatePoolTerrains* Pool();
    // Puts every piece on the track away and starts an empty track.
    void ClearTrack();
    void RestoreMaxShow();
    // The slot whose instance is laid for sequence slot i: a substitute's, or i itself.
    int ChooseSlot(int i);
    // Whether a slot comes up within the next maxShowTerrainFront placements from slot i.
    bool InProtectedWindow(int slot, int i, int length) const;
    // The per-frame steps.
    void CrashSlide();
    bool TrackMayMove() const;
    void Recycle();
    void AddScore(float distance);
    void UpdatePassing();
    // A fault of the scene set-up, logged once per kind.
    void LogOnce(const std::string& message);

    std::set<std::string, std::less<>> reported_;
    engine::RoutineId avatarDownload_ = 0; // the target panel's picture download, 0 when none
};
