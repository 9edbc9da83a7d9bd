// Inert stand-ins for behaviours whose definitions are not in the tree yet (see CMakeLists.txt). They let
// the suite build the track's scene data; none of them is ever run by these tests.
#include "run/pickups/ItemInformation.h"
#include "track/streaming/CreatePoolTerrains.h"
#include "track/streaming/TerrainController.h"
#include "track/streaming/TerrainInformation.h"

#if defined(TOLVANE_STAND_IN_TerrainInformation)
// Each class's block has its own macro, so one can be switched off without the others. A macro
// left on beside another definition of the same members gives duplicate symbols at link time.
void TerrainInformation::GetStart() {
}
void TerrainInformation::Restart(bool) {
}
void TerrainInformation::Update() {
}
#endif

#if defined(TOLVANE_STAND_IN_CreatePoolTerrains)
void CreatePoolTerrains::CallStart() {
}
// The result is 0 whatever the pool holds, so a loop waiting for it to rise would not end.
float CreatePoolTerrains::GetPercent() const {
    return 0.0f;
}
void CreatePoolTerrains::FixedUpdate() {
}
// The table is left as it came, with no entry added.
void CreatePoolTerrains::DeclareMethods(engine::MethodTable&) {
}
#endif

#if defined(TOLVANE_STAND_IN_TerrainController)
void TerrainController::ResetTerrain() {
}
void TerrainController::SetNewScene(int) {
}
void TerrainController::SetBonusScene() {
}
// No member is read, so the four zeros come back the same before and after SetNewScene or
// ResetTerrain.
glm::vec4 TerrainController::GetPointRunTerrain() {
    return glm::vec4(0.0f);
}
void TerrainController::AddNewTerrain(bool) {
}
void TerrainController::UpdateSpeedMap() {
}
void TerrainController::UpdateSpeedBack() {
}
// Neither reference is kept, so the arguments need not outlive the call.
void TerrainController::CreateEffectAvatar(const engine::Sprite&, const std::string&) {
}
void TerrainController::LoadImage(const std::string&) {
}
void TerrainController::Awake() {
}
void TerrainController::Start() {
}
void TerrainController::LateUpdate() {
}
void TerrainController::OnDestroy() {
}
void TerrainController::DeclareMethods(engine::MethodTable&) {
}
#endif

#if defined(TOLVANE_STAND_IN_ItemInformation)
void ItemInformation::CallStart() {
}
// No field is touched: an item keeps the state it had before the call.
void ItemInformation::ResetItem() {
}
void ItemInformation::FixedUpdate() {
}
void ItemInformation::DeclareMethods(engine::MethodTable&) {
}
#endif
