/*
 * Adds the collider shapes, the character controller and both kinds of rigid body to the caller's
 * type table.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/ragdoll_bone.h"
#include "engine/scene/type_table.h"

namespace Engine {

void RegisterPhysicsTypes(TypeTable& types) {
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, CharacterController, Rigidbody,
              RagdollBone>();
}

}  // namespace Engine
