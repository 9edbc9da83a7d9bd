/*
 * Keeps two views of the pointers for a frame: the ordered list of events and the latest state of
 * each finger. BeginFrame must run before the new frame's input is fed, since it clears the keys
 * and events and ages the touches.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace engine {

bool Input::KeyPressed(Key key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

void Input::BeginFrame() {
    keys_.clear();
    pointerEvents_.clear();
    // Fingers lifted last frame are gone; the others rest until they move.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                   touches_.end());
    // A finger that went down last frame stops being Began here, even if it has not moved.
    for (Touch& touch : touches_)
        touch.phase = TouchPhase::Stationary;
}

Touch* Input::Find(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

void Input::PointerDown(int fingerId, glm::vec2 position) {
    pointerEvents_.push_back({PointerEventKind::Down, fingerId, position});
    // A finger lifted and pressed again within one frame still has its Ended entry; reusing it
    // keeps one touch per id. The event list still shows Down, Up, Down.
    if (Touch* touch = Find(fingerId)) {
        touch->position = position;
        touch->phase = TouchPhase::Began;
        return;
    }
    touches_.push_back(Touch{fingerId, position, TouchPhase::Began});
}

void Input::PointerMove(int fingerId, glm::vec2 position) {
    Touch* touch = Find(fingerId);
    // A finger that is not down (the mouse moving with no button held) is not a pointer.
    if (touch == nullptr || touch->phase == TouchPhase::Ended) return;
    pointerEvents_.push_back({PointerEventKind::Move, fingerId, position});
    touch->position = position;
    // Began outlasts moves in the same frame, so code that looks only at phases does not miss the
    // press.
    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
}

void Input::PointerUp(int fingerId, glm::vec2 position) {
    Touch* touch = Find(fingerId);
    if (touch == nullptr || touch->phase == TouchPhase::Ended) return;
    pointerEvents_.push_back({PointerEventKind::Up, fingerId, position});
    touch->position = position;
    touch->phase = TouchPhase::Ended;
}

} // namespace engine
