#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

// One per track piece: its code, its length along the track, the pieces that may be laid instead of it,
// and the reset of its own obstacles and pick-ups when it is laid again. The piece's position is its
// centre; pieces always stand at x = 0, y = 0.
//
// The display objects are shown and restarted when the piece is laid, the instead objects hidden (they
// are what obstacles and pick-ups show in their place). Both lists are collected once (GetStart) with
// the local position of every entry, so a moved obstacle or a pulled coin goes back where it stood.
class TerrainInformation final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(TerrainInformation)

    // --- the template's values ------------------------------------------------------------------
    std::string codeTerrain = "A00";
    float lengthTerrain = 5.0f;
    std::vector<std::string> listTerrainRan; // codes of the pieces that may be laid instead
    int percentRan = 0;                      // chance in percent that a substitute is tried
    bool supportMenu = true;                 // may stand under the runner in the menu and at a run start
    engine::Handle<engine::GameObject> objectTwoSide;   // decoration, off at the lowest effects level
    engine::Handle<engine::GameObject> containDisplays; // every direct child is a display object
    engine::Handle<engine::GameObject> containInsteads; // every direct child is an instead object
    engine::Handle<engine::GameObject> coinDisplays;    // every grandchild is a display object (coins)
    engine::Handle<engine::GameObject> coinInsteads;    // every grandchild is an instead object
    // An entry carrying a barrier or a pick-up is itself a display object; of any other entry, each
    // direct child is.
    std::vector<engine::Handle<engine::GameObject>> listObjectChilds;
    int handelPerTime = 10; // objects handled per frame by the spread-out reset

    // --- built once by GetStart -----------------------------------------------------------------
    std::vector<engine::Handle<engine::GameObject>> listDisplays, listInsteads;
    std::vector<glm::vec3> listOriginPointDisplays, listOriginPointInsteads;

    // --- the spread-out reset -------------------------------------------------------------------
    int runReset = 0;
    int typeReset = 0; // 0 hiding the insteads, 1 showing the displays
    bool startReset = false;

    // Collects the display and instead lists and their local positions (once, when the pool builds it).
    void GetStart();
    // Resets the contents for a new placement: at once, or spread over the next frames when handleSafe.
    void Restart(bool handleSafe);

    void Update() override;

private:
    // One unit of the spread-out reset; false once the reset has finished (which ends the frame's work).
    bool ResetStep();
    void HideInstead(std::size_t index);
    void ShowDisplay(std::size_t index);
};
