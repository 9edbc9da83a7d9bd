#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

// The hub's fields, defined from the lists in Modules.h: each takes its initial value here, before main,
// and RestoreInitialValues gives the same values again. No other file's static initialiser may read the
// hub: its strings and lists only hold their values from here on.

#define MODULES_DEFINE_FIELD(type, name, ...) type Modules::name = __VA_ARGS__;
MODULES_FIELDS(MODULES_DEFINE_FIELD)
#undef MODULES_DEFINE_FIELD

#define MODULES_RESTORE_FIELD(type, name, ...) name = __VA_ARGS__;

void Modules::RestoreInitialValues() {
    MODULES_FIELDS(MODULES_RESTORE_FIELD)
    // The scramble key too, until the start-up load binds it to the device again.
    SaveLoadData::khoaBiMat = SaveLoadData::khoaDuPhong;
}

void Modules::RestoreRunValues() {
    MODULES_RUN_VALUES(MODULES_RESTORE_FIELD)
}

#undef MODULES_RESTORE_FIELD

namespace {

std::string WithoutTrailingSlashes(std::string_view base) {
    while (!base.empty() && base.back() == '/')
        base.remove_suffix(1);
    return std::string(base);
}

std::string Address(const std::string& base, std::string_view path) {
    if (base.empty()) return {};
    std::string link = base;
    if (path.front() != '/') link += '/';
    link += path;
    return link;
}

} // namespace

void Modules::SetServerBase(std::string_view scoreServerBase, std::string_view assetHostBase) {
    const std::string scores = WithoutTrailingSlashes(scoreServerBase);
    linkPost = Address(scores, "PostScoreTL.php");
    linkGet = Address(scores, "GetScoreTL.php");
    linkGetCountry = Address(scores, "GetScoreCountryTL.php");
    linkGetDataMultiplayer = Address(scores, "GetDataMultiplayerTL.php");
    linkGetMissions = Address(scores, "GetMissions.php");
    linkGetChallenge = Address(scores, "GetChallenge.php");
    const std::string assets = WithoutTrailingSlashes(assetHostBase);
    linkIconGame = Address(assets, "/Others/Icons/IconMarrowind.png");
    linkChange = Address(assets, "/Others/ChangeLink.php");
}
