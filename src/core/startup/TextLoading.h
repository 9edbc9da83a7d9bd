#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"

#include <string>
#include <string_view>

namespace engine {
class Label;
}

// The animated "Loading" label: the word of the current language followed by one, two, three and then no
// full stops, one step a second. It runs until its object is hidden (the pending step is dropped) or
// CallStart starts it over.
class TextLoading final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(TextLoading)
    // Methods other code calls by name.
    static constexpr std::string_view kCallStartMethod = "CallStart";
    static constexpr std::string_view kUpdateTextMethod = "UpdateText";

    static constexpr float timeFirstStep = 0.25f; // from CallStart to the first dot
    static constexpr float timeStep = 1.0f;       // between two steps
    static constexpr int dotsCycle = 4;           // no dot, then one to three: four steps a round

    engine::Handle<engine::Label> textLoading;
    std::string originText = "Loading";

    void CallStart();
    void UpdateText();
    int dots() const { return numDots; }

    void DeclareMethods(engine::MethodTable& table) override;

private:
    int numDots = 0;
};
