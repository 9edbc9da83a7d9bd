/*
 * Ties the shared track pool's visibility to this object's own enabling and disabling.
 */
#include "ui/main/CheckActiveMain.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"

void CheckActiveMain::OnEnable() {
    if (Modules::poolTerrains) Modules::poolTerrains->SetActive(true);
}

void CheckActiveMain::OnDisable() {
    if (Modules::poolTerrains) Modules::poolTerrains->SetActive(false);
}
