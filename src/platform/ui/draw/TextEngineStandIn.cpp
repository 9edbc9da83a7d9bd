// Stands in for the text engine until it is built into the program: labels lay out to nothing (said once
// in the log), so pictures are drawn and labels are not. Delete this file when the text engine's own
// sources come in (the linker reports both definitions otherwise).
#include "platform/log/Log.h"
#include "platform/ui/text/TextMesh.h"

namespace engine::text {

std::shared_ptr<const TextMesh> LabelMesh(const Label&, glm::vec2, float) {
    static const auto empty = std::make_shared<const TextMesh>();
    static const bool told = [] {
        Log::Warning("labels are not drawn: the text engine is not built into this program yet");
        return true;
    }();
    (void)told;
    return empty;
}

std::size_t ShapeCount() {
    return 0;
}

const std::vector<std::unique_ptr<AtlasPage>>& AtlasPages() {
    static const std::vector<std::unique_ptr<AtlasPage>> none;
    return none;
}

} // namespace engine::text
