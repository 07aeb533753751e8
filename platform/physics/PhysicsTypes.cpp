/*
 * Registers the physics components under the names that the engine's registry knows them by.
 */
#include "PhysicsTypes.h"

#include "BoxCollider.h"
#include "CapsuleCollider.h"
#include "Collider.h"
#include "MeshCollider.h"
#include "Rigidbody.h"
#include "SphereCollider.h"
#include "TerrainCollider.h"
#include "engine/Registry.h"

namespace wt {

// A new shape's line belongs after Collider's, since its Describe calls Base<Collider>, as those
// of the box, capsule and mesh do.
void RegisterPhysicsTypes() {
    Registry::Register<Rigidbody>("Rigidbody");
    Registry::Register<Collider>("Collider"); // the base first: the shapes name it
    Registry::Register<BoxCollider>("BoxCollider");
    Registry::Register<SphereCollider>("SphereCollider");
    Registry::Register<CapsuleCollider>("CapsuleCollider");
    Registry::Register<MeshCollider>("MeshCollider");
    Registry::Register<TerrainCollider>("TerrainCollider");
}

} // namespace wt
