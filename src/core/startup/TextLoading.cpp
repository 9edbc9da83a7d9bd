/*
 * Animates the loading label with a step that reschedules itself.
 */
#include "core/startup/TextLoading.h"

#include "lang/AllLanguages.h"
#include "platform/ui/Label.h"

void TextLoading::CallStart() {
    originText = AllLanguages::Text(AllLanguages::topLoading);
    // Without this cancel, a second CallStart would leave two chains running and the dots would
    // advance too fast.
    CancelInvoke(kUpdateTextMethod);
    numDots = 0;
    Invoke(kUpdateTextMethod, timeFirstStep);
}

void TextLoading::UpdateText() {
    // From 0 the count runs 1, 2, 3, then (3 + 1) % 4 = 0, which shows the bare word.
    numDots = (numDots + 1) % dotsCycle;
    if (engine::Label* label = textLoading.get())
        label->text = originText + std::string(static_cast<std::size_t>(numDots), '.');
    Invoke(kUpdateTextMethod, timeStep);
}

void TextLoading::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kCallStartMethod, &TextLoading::CallStart);
    table.Add(kUpdateTextMethod, &TextLoading::UpdateText);
}
