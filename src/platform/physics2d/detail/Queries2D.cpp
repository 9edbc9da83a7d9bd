// Overlap queries of the 2-D physics world: Box2D's tree finds the candidates by their bounding boxes,
// then the exact shapes are tested.

#include "platform/object/GameObject.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/detail/Physics2DImpl.h"
#include "platform/physics2d/PhysicsWorld2D.h"

#include <algorithm>
#include <box2d/b2_collision.h>

namespace engine {

namespace {
// Gathers fixtures whose stored bounding boxes overlap the query bounds. Box2D pads those boxes,
// so an entry here may not touch the query at all, and callers must test the exact shape.
// Returning true keeps the search going; false would end it at the first fixture.
struct Candidates final : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

// The cast holds only while a fixture's user data carries the address of its BoxCollider2D.
BoxCollider2D* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<BoxCollider2D*>(fixture.GetUserData().pointer);
}

// The layer is range-checked before the shift, since shifting by a negative or too large count is
// undefined. Layer 3 passes when the mask has bit 8 set.
bool Passes(b2Fixture& fixture, LayerMask layerMask, QueryTriggers triggers) {
    if (triggers == QueryTriggers::Ignore && fixture.IsSensor()) return false;
    const int layer = ColliderOf(fixture)->gameObject().layer();
    return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u) != 0;
}
} // namespace

std::vector<BoxCollider2D*> PhysicsWorld2D::OverlapBox(const glm::vec2& center, const glm::vec2& size,
                                                       float angle, LayerMask layerMask,
                                                       QueryTriggers triggers) {
    // Moves made through transforms since the last step must reach Box2D before its tree is
    // searched.
    impl_->Sync(0.0f);
    // SetAsBox takes half extents, and abs lets a negative size describe the same box.
    const glm::vec2 half = glm::abs(size) * 0.5f * detail::kMetresPerUnit;
    b2PolygonShape box;
    // The floor keeps a zero size from giving a degenerate polygon.
    box.SetAsBox(std::max(half.x, 1e-4f), std::max(half.y, 1e-4f));
    // Box2D gives every box a thin skin; the query box needs none (the boxes it meets have theirs).
    box.m_radius = 0.0f;
    const b2Transform pose(detail::ToMetres(center), b2Rot(angle));
    b2AABB bounds;
    box.ComputeAABB(&bounds, pose, 0);
    Candidates candidates;
    impl_->world.QueryAABB(&candidates, bounds);
    std::vector<BoxCollider2D*> hits;
    for (b2Fixture* fixture : candidates.found) {
        if (!Passes(*fixture, layerMask, triggers)) continue;
        if (b2TestOverlap(&box, 0, fixture->GetShape(), 0, pose, fixture->GetBody()->GetTransform()))
            hits.push_back(ColliderOf(*fixture));
    }
    return hits;
}

// With several boxes under the point, the tree's visiting order decides which one is returned.
BoxCollider2D* PhysicsWorld2D::OverlapPoint(const glm::vec2& point, LayerMask layerMask,
                                            QueryTriggers triggers) {
    impl_->Sync(0.0f);
    const b2Vec2 at = detail::ToMetres(point);
    b2AABB bounds;
    bounds.lowerBound = at;
    bounds.upperBound = at;
    Candidates candidates;
    impl_->world.QueryAABB(&candidates, bounds);
    // TestPoint ignores a box's skin, whereas the overlap test in OverlapBox counts it.
    for (b2Fixture* fixture : candidates.found)
        if (Passes(*fixture, layerMask, triggers) && fixture->TestPoint(at)) return ColliderOf(*fixture);
    return nullptr;
}

} // namespace engine
