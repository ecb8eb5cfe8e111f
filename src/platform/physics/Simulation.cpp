#include "platform/physics/Simulation.hpp"

#include "platform/core/Services.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/PhysicsWorld.hpp"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

namespace {

// Bullet keeps a quaternion as x, y, z, w, and glm as w, x, y, z.
btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

btQuaternion ToBullet(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

Quaternion FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

btTransform Pose(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// What a collision object stands for, in its user index; the broad phase pairs two only if one of them moves by
// itself or is a trigger.
constexpr int kTrigger = 1;
constexpr int kMoving = 2;
// What its user pointer points to, in its second user index.
constexpr int kStandsAlone = 0;
constexpr int kIsBody = 1;

/// Boxes thinner than this would slip through other shapes.
constexpr float kThinnest = 0.005f;
/// Bullet rounds the corners of a box by this much, inside its size.
constexpr float kBoxRounding = 0.04f;
/// No body is lighter, so that a collision never divides by nothing.
constexpr float kLightest = 1e-4f;
/// A body slower than this, in units and in radians a second, for a couple of seconds goes to sleep. Bullet's own
/// limits would stop a ball that rolls or drifts slowly for good.
constexpr float kSleepingSpeed = 0.1f;
constexpr float kSleepingSpin = 0.1f;

/// A box of Bullet's, no thinner than will hold, with corners rounded as little as a thin box allows.
std::unique_ptr<btBoxShape> MakeBox(Vector3 halfExtents) {
    const Vector3 half = glm::max(halfExtents, Vector3(kThinnest));
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    box->setMargin(std::min({kBoxRounding, half.x / 2, half.y / 2, half.z / 2}));
    return box;
}

class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* one, btBroadphaseProxy* other) const override {
        if ((one->m_collisionFilterGroup & other->m_collisionFilterMask) == 0 ||
            (other->m_collisionFilterGroup & one->m_collisionFilterMask) == 0) {
            return false;
        }
        const auto flagsOf = [](btBroadphaseProxy* proxy) {
            return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex();
        };
        return ((flagsOf(one) | flagsOf(other)) & (kTrigger | kMoving)) != 0;
    }
};

/// A Bullet shape, and the triangles that a mesh shape reads from.
struct Form {
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

Form MakeForm(const Collider& collider) {
    Form form;
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        form.shape = std::make_unique<btSphereShape>(sphere->WorldRadius());
    } else if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        form.shape = MakeBox(box->HalfExtents());
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        const float radius = capsule->WorldRadius();
        form.shape = std::make_unique<btCapsuleShape>(radius, capsule->WorldHeight() - 2 * radius);
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider); mesh && mesh->TriangleCount() > 0) {
        form.triangles = std::make_unique<btTriangleMesh>();
        for (int i = 0; i < mesh->TriangleCount(); ++i) {
            const auto corner = [&](int n) { return ToBullet(mesh->vertices.at(mesh->triangles.at(3 * i + n))); };
            form.triangles->addTriangle(corner(0), corner(1), corner(2));
        }
        auto shape = std::make_unique<btBvhTriangleMeshShape>(form.triangles.get(), true);
        shape->setLocalScaling(ToBullet(glm::abs(collider.Object().WorldScale())));
        form.shape = std::move(shape);
    } else {
        form.shape = std::make_unique<btEmptyShape>();
    }
    return form;
}

/// What a collider's shape is made from: when any of it changes, the shape is made again.
std::array<float, 6> Measure(const Collider& collider) {
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        return {sphere->WorldRadius()};
    }
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Vector3 half = box->HalfExtents();
        return {half.x, half.y, half.z};
    }
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        return {capsule->WorldRadius(), capsule->WorldHeight()};
    }
    const auto& mesh = dynamic_cast<const MeshCollider&>(collider);
    const Vector3 scale = glm::abs(collider.Object().WorldScale());
    return {scale.x, scale.y, scale.z, static_cast<float>(mesh.vertices.size()),
            static_cast<float>(mesh.triangles.size())};
}

/// Where a collider stands alone: its centre and its object's turn. A mesh's corners are scaled as its object is, so
/// they lie where the object puts them, moved by its centre.
btTransform PoseOf(const Collider& collider) {
    return Pose(collider.WorldCenter(), collider.Object().Rotation());
}

/// Where a collider stands in the space of a body's object, with neither of them scaled; worked out from the objects
/// in between, so that it stays exactly the same however the body moves.
btTransform PlaceInBody(const Collider& collider, const SceneObject& bodyObject) {
    Matrix4 between(1);
    for (const SceneObject* object = &collider.Object(); object != &bodyObject; object = object->Parent()) {
        between = object->LocalMatrix() * between;
    }
    const Vector3 center = Vector3(between * Vector4(collider.center, 1)) * bodyObject.WorldScale();
    glm::mat3 turn(between);
    for (int axis = 0; axis < 3; ++axis) {
        turn[axis] = Math::Normalized(turn[axis]);
    }
    return Pose(center, glm::normalize(glm::quat_cast(turn)));
}

}  // namespace

/// A collider as the simulation has it: on its own, or as a part of a body.
struct SimulatedShape {
    Collider* collider = nullptr;
    Form form;
    std::array<float, 6> measure{};
    /// When it stands alone.
    std::unique_ptr<btCollisionObject> object;
    SimulatedBody* body = nullptr;
    btTransform placeInBody = btTransform::getIdentity();
    /// What it was made from, or last put into the world with.
    bool isTrigger = false;
    int layer = 0;
    Vector3 position;
    Quaternion rotation;
};

/// A body as the simulation has it.
struct SimulatedBody {
    RigidBody* body = nullptr;
    btDefaultMotionState motion;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    /// Its solid colliders, in the order of their enabling.
    std::vector<SimulatedShape*> parts;
    bool isReshaped = true;
    // How it was last put into the world.
    bool isKinematic = false;
    float mass = 0;
    int layer = 0;
    /// Where its object stood when the simulation last saw it or put it.
    Vector3 position;
    Quaternion rotation;
};

struct Simulation::Parts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    btEmptyShape nothing;

    std::vector<std::unique_ptr<SimulatedShape>> shapes;
    std::vector<std::unique_ptr<SimulatedBody>> bodies;
    /// Set when colliders may have to change bodies.
    bool isRegrouping = false;
    /// Set when layers have met or parted.
    bool isRefiltering = false;
    /// Set when colliders or bodies have come or gone since the last look at the scene.
    bool isStale = true;
    /// How many places had changed at that look: while no more have, a query need not look again.
    std::uint64_t placeChangesSeen = 0;
    std::vector<std::pair<Collider*, Collider*>> contacts;
    /// What the last sphere overlapped, kept so that a query allocates nothing once it has run a few times.
    std::vector<Collider*> overlapping;

    PhysicsWorld& Physics() const { return Services::Get<PhysicsWorld>(); }

    /// Far enough to pass everything in the world, starting from a point, with a box of that size.
    float Reach(Vector3 from, Vector3 halfExtents);

    int MaskOf(int layer) const { return Physics().collisions.at(layer); }

    /// The nearest body on or above the collider's object that is in the world: one that is switched off leaves its
    /// colliders to the next one up.
    SimulatedBody* OwnerOf(const Collider& collider) const {
        if (collider.isTrigger || dynamic_cast<const MeshCollider*>(&collider)) {
            return nullptr;
        }
        for (const SceneObject* object = &collider.Object(); object; object = object->Parent()) {
            if (const auto* body = object->Find<RigidBody>(); body && body->simulated_) {
                return body->simulated_;
            }
        }
        return nullptr;
    }

    // --- Colliders that stand alone ---

    void PutAlone(SimulatedShape& shape) {
        const Collider& collider = *shape.collider;
        shape.object = std::make_unique<btCollisionObject>();
        shape.object->setCollisionShape(shape.form.shape.get());
        shape.object->setUserPointer(&shape);
        shape.object->setUserIndex(collider.isTrigger ? kTrigger : 0);
        shape.object->setUserIndex2(kStandsAlone);
        shape.object->setActivationState(DISABLE_DEACTIVATION);
        shape.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                        (collider.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        shape.object->setFriction(collider.friction);
        shape.object->setRestitution(collider.bounciness);
        shape.object->setWorldTransform(PoseOf(collider));
        shape.isTrigger = collider.isTrigger;
        shape.layer = collider.Object().Layer();
        shape.position = collider.Object().Position();
        shape.rotation = collider.Object().Rotation();
        world.addCollisionObject(shape.object.get(), 1 << shape.layer, MaskOf(shape.layer));
    }

    /// Bullet lets a sleeping body sleep on when what it lies on or against moves or goes, so it is woken here.
    void WakeAround(const SimulatedShape& shape) {
        if (!shape.object || shape.isTrigger) {
            return;
        }
        struct Waker final : btBroadphaseAabbCallback {
            bool process(const btBroadphaseProxy* proxy) override {
                auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
                if (body && !body->isStaticOrKinematicObject()) {
                    body->activate();
                }
                return true;
            }
        } waker;
        btVector3 lowest;
        btVector3 highest;
        shape.object->getCollisionShape()->getAabb(shape.object->getWorldTransform(), lowest, highest);
        broadphase.aabbTest(lowest, highest, waker);
    }

    void TakeAway(SimulatedShape& shape) {
        if (shape.object) {
            WakeAround(shape);
            world.removeCollisionObject(shape.object.get());
            shape.object.reset();
        }
        if (shape.body) {
            std::erase(shape.body->parts, &shape);
            Reshape(*shape.body);
            shape.body = nullptr;
        }
    }

    void Place(SimulatedShape& shape) {
        SimulatedBody* owner = OwnerOf(*shape.collider);
        if (owner == shape.body && (owner || shape.object)) {
            return;
        }
        TakeAway(shape);
        if (!owner) {
            PutAlone(shape);
            return;
        }
        shape.body = owner;
        shape.placeInBody = PlaceInBody(*shape.collider, owner->body->Object());
        const auto later = std::ranges::find_if(owner->parts, [&](const SimulatedShape* part) {
            return part->collider->number_ > shape.collider->number_;
        });
        owner->parts.insert(later, &shape);
        owner->isReshaped = true;
    }

    /// Follows its object, and is made again when its size, kind or layer has changed.
    void Refresh(SimulatedShape& shape, bool isStep) {
        const Collider& collider = *shape.collider;
        if (Measure(collider) != shape.measure || collider.isTrigger != shape.isTrigger ||
            collider.Object().Layer() != shape.layer) {
            Remake(shape);
            return;
        }
        if (shape.body) {
            const btTransform place = PlaceInBody(collider, shape.body->body->Object());
            if (!(place == shape.placeInBody)) {
                shape.placeInBody = place;
                shape.body->isReshaped = true;
            }
        }
        if (!shape.object) {
            return;
        }
        const Vector3 position = collider.Object().Position();
        const Quaternion rotation = collider.Object().Rotation();
        if (position != shape.position || rotation != shape.rotation) {
            shape.position = position;
            shape.rotation = rotation;
            WakeAround(shape);
            shape.object->setWorldTransform(PoseOf(collider));
            world.updateSingleAabb(shape.object.get());
            WakeAround(shape);
        }
        if (isStep) {
            shape.object->setFriction(collider.friction);
            shape.object->setRestitution(collider.bounciness);
        }
    }

    void Remake(SimulatedShape& shape) {
        TakeAway(shape);
        shape.form = MakeForm(*shape.collider);
        shape.measure = Measure(*shape.collider);
        shape.isTrigger = shape.collider->isTrigger;
        shape.layer = shape.collider->Object().Layer();
        Place(shape);
    }

    // --- Bodies ---

    void Reshape(SimulatedBody& body) {
        body.isReshaped = false;
        if (body.rigid->isInWorld()) {
            world.removeRigidBody(body.rigid.get());
        }
        body.compound.reset();
        btCollisionShape* shape = &nothing;
        const bool isSimple = body.parts.size() == 1 && body.parts[0]->placeInBody == btTransform::getIdentity();
        if (isSimple) {
            shape = body.parts[0]->form.shape.get();
        } else if (!body.parts.empty()) {
            body.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body.parts.size()));
            for (SimulatedShape* part : body.parts) {
                body.compound->addChildShape(part->placeInBody, part->form.shape.get());
            }
            shape = body.compound.get();
        }
        body.rigid->setCollisionShape(shape);
        if (!body.parts.empty()) {
            const Collider& first = *body.parts[0]->collider;
            body.rigid->setFriction(first.friction);
            body.rigid->setRestitution(first.bounciness);
        }
        Enter(body);
    }

    /// Puts a body into the world as it is set up now.
    void Enter(SimulatedBody& body) {
        if (body.rigid->isInWorld()) {
            world.removeRigidBody(body.rigid.get());
        }
        const RigidBody& settings = *body.body;
        body.isKinematic = settings.isKinematic;
        body.mass = settings.mass;
        body.layer = settings.Object().Layer();
        const float mass = std::max(settings.mass, kLightest);
        btVector3 inertia(0, 0, 0);
        if (!body.parts.empty()) {
            body.rigid->getCollisionShape()->calculateLocalInertia(mass, inertia);
        }
        body.rigid->setMassProps(settings.isKinematic ? 0 : mass, settings.isKinematic ? btVector3(0, 0, 0) : inertia);
        body.rigid->updateInertiaTensor();
        const int flags = body.rigid->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        body.rigid->setCollisionFlags(flags | (settings.isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
        body.rigid->setUserIndex(settings.isKinematic ? 0 : kMoving);
        body.rigid->forceActivationState(settings.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        world.addRigidBody(body.rigid.get(), 1 << body.layer, MaskOf(body.layer));
    }

    void Teleport(SimulatedBody& body, const btTransform& pose) {
        body.rigid->setWorldTransform(pose);
        body.rigid->setInterpolationWorldTransform(pose);
        body.motion.setWorldTransform(pose);
        body.rigid->activate(true);
        world.updateSingleAabb(body.rigid.get());
    }

    /// Bullet gives a kinematic body the velocity that takes it from where it was at the last step to here, so that it
    /// pushes what lies in its way.
    void Travel(SimulatedBody& body, const btTransform& pose) {
        body.rigid->setWorldTransform(pose);
        body.motion.setWorldTransform(pose);
        world.updateSingleAabb(body.rigid.get());
    }

    /// Hands the body what was asked of it since the last step.
    void Prepare(SimulatedBody& body, bool isStep) {
        RigidBody& settings = *body.body;
        if ((isStep && (settings.isKinematic != body.isKinematic || settings.mass != body.mass)) ||
            settings.Object().Layer() != body.layer) {
            Enter(body);
        }
        if (body.isReshaped) {
            Reshape(body);
        }
        FollowObject(body);
        if (isStep) {
            HandOverRequests(body);
        }
    }

    /// A kinematic body travels there, pushing what is in its way; any other is set down there.
    void MoveTo(SimulatedBody& body, const btTransform& pose) {
        if (body.body->isKinematic) {
            Travel(body, pose);
        } else {
            Teleport(body, pose);
        }
    }

    /// Takes the body to where its object was put since the last look.
    void FollowObject(SimulatedBody& body) {
        const SceneObject& object = body.body->Object();
        if (object.Position() != body.position || object.Rotation() != body.rotation) {
            body.position = object.Position();
            body.rotation = object.Rotation();
            MoveTo(body, Pose(body.position, body.rotation));
        }
    }

    /// The settings, moves, velocities, forces and wake-ups that the body's component took since the last step.
    void HandOverRequests(SimulatedBody& body) {
        RigidBody& settings = *body.body;
        btRigidBody& rigid = *body.rigid;
        rigid.setDamping(Math::Clamp01(settings.drag), Math::Clamp01(settings.angularDrag));
        rigid.setAngularFactor(settings.freezeRotation ? 0 : 1);
        rigid.setGravity(settings.useGravity ? ToBullet(Physics().gravity) : btVector3(0, 0, 0));
        if (settings.targetPosition_ || settings.targetRotation_) {
            MoveTo(body, btTransform(ToBullet(settings.targetRotation_.value_or(body.rotation)),
                                     ToBullet(settings.targetPosition_.value_or(body.position))));
            settings.targetPosition_.reset();
            settings.targetRotation_.reset();
        }
        if (std::exchange(settings.isVelocitySet_, false)) {
            rigid.setLinearVelocity(ToBullet(settings.velocity_));
        }
        if (std::exchange(settings.isAngularVelocitySet_, false)) {
            rigid.setAngularVelocity(ToBullet(settings.angularVelocity_));
        }
        if (!settings.isKinematic) {
            rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBullet(settings.velocityChange_));
            rigid.applyCentralForce(ToBullet(settings.acceleration_ * std::max(settings.mass, kLightest)));
        }
        settings.velocityChange_ = settings.acceleration_ = Vector3(0);
        if (std::exchange(settings.isWakingUp_, false)) {
            rigid.activate(true);
        }
    }

    /// Puts the body's object where the step took it.
    void Follow(SimulatedBody& body) {
        RigidBody& settings = *body.body;
        const btRigidBody& rigid = *body.rigid;
        settings.isSleeping_ = !rigid.isActive();
        if (rigid.isActive()) {
            const btTransform& pose = rigid.getWorldTransform();
            SceneObject& object = settings.Object();
            object.SetPosition(FromBullet(pose.getOrigin()));
            object.SetRotation(glm::normalize(FromBullet(pose.getRotation())));
            body.position = object.Position();
            body.rotation = object.Rotation();
        }
        settings.velocity_ = settings.isKinematic ? Vector3(0) : FromBullet(rigid.getLinearVelocity());
        settings.angularVelocity_ = settings.isKinematic ? Vector3(0) : FromBullet(rigid.getAngularVelocity());
    }

    // --- Both ---

    /// Brings the world up to date with the scene: a step looks at everything, a query only once something has moved,
    /// come or gone since the last look, and then at all but what only bumping needs.
    void Sync(bool isStep) {
        if (!isStep && !isStale && placeChangesSeen == SceneObject::PlaceChanges()) {
            return;
        }
        isStale = false;
        placeChangesSeen = SceneObject::PlaceChanges();
        if (std::exchange(isRefiltering, false)) {
            for (const auto& shape : shapes) {
                if (shape->object) {
                    world.removeCollisionObject(shape->object.get());
                    world.addCollisionObject(shape->object.get(), 1 << shape->layer, MaskOf(shape->layer));
                }
            }
            for (const auto& body : bodies) {
                Enter(*body);
            }
        }
        if (std::exchange(isRegrouping, false)) {
            for (const auto& shape : shapes) {
                Place(*shape);
            }
        }
        for (const auto& shape : shapes) {
            Refresh(*shape, isStep);
        }
        for (const auto& body : bodies) {
            Prepare(*body, isStep);
        }
    }

    Collider* ColliderOf(const btCollisionObject& object, int part) const {
        if (object.getUserIndex2() == kStandsAlone) {
            return static_cast<SimulatedShape*>(object.getUserPointer())->collider;
        }
        const auto& body = *static_cast<SimulatedBody*>(object.getUserPointer());
        if (body.parts.empty()) {
            return nullptr;
        }
        return body.compound && part >= 0 && part < static_cast<int>(body.parts.size()) ? body.parts[part]->collider
                                                                                        : body.parts[0]->collider;
    }

    void GatherContacts() {
        contacts.clear();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            if (((manifold.getBody0()->getUserIndex() | manifold.getBody1()->getUserIndex()) & kTrigger) == 0) {
                continue;
            }
            for (int n = 0; n < manifold.getNumContacts(); ++n) {
                const btManifoldPoint& point = manifold.getContactPoint(n);
                Collider* one = ColliderOf(*manifold.getBody0(), point.m_index0);
                Collider* other = ColliderOf(*manifold.getBody1(), point.m_index1);
                if (point.getDistance() > 0 || !one || !other) {
                    continue;
                }
                // As a search through the colliders in their order would meet them: by trigger, then by the other.
                const bool isOneFirst = one->isTrigger && (!other->isTrigger || one->number_ < other->number_);
                contacts.push_back(isOneFirst ? std::pair(one, other) : std::pair(other, one));
            }
        }
        const auto numbers = [](const std::pair<Collider*, Collider*>& contact) {
            return std::pair(contact.first->number_, contact.second->number_);
        };
        std::ranges::sort(contacts, {}, numbers);
        const auto repeated = std::ranges::unique(contacts);
        contacts.erase(repeated.begin(), repeated.end());
    }
};

Simulation::Simulation(const std::vector<Collider*>& colliders, const std::vector<RigidBody*>& bodies)
    : parts_(std::make_unique<Parts>()) {
    parts_->world.getPairCache()->setOverlapFilterCallback(&parts_->filter);
    parts_->world.setForceUpdateAllAabbs(false);
    for (RigidBody* body : bodies) {
        Add(*body);
    }
    for (Collider* collider : colliders) {
        Add(*collider);
    }
}

Simulation::~Simulation() {
    for (const auto& body : parts_->bodies) {
        body->body->simulated_ = nullptr;
        if (body->rigid->isInWorld()) {
            parts_->world.removeRigidBody(body->rigid.get());
        }
    }
    for (const auto& shape : parts_->shapes) {
        shape->collider->simulated_ = nullptr;
        if (shape->object) {
            parts_->world.removeCollisionObject(shape->object.get());
        }
    }
}

void Simulation::Add(Collider& collider) {
    auto& shape = *parts_->shapes.emplace_back(std::make_unique<SimulatedShape>());
    shape.collider = &collider;
    collider.simulated_ = &shape;
    shape.form = MakeForm(collider);
    shape.measure = Measure(collider);
    parts_->Place(shape);
    parts_->isStale = true;
}

void Simulation::Remove(Collider& collider) {
    SimulatedShape* shape = std::exchange(collider.simulated_, nullptr);
    if (!shape) {
        return;
    }
    parts_->TakeAway(*shape);
    parts_->isStale = true;
    std::erase_if(parts_->shapes, [&](const auto& kept) { return kept.get() == shape; });
}

void Simulation::Add(RigidBody& rigidBody) {
    auto& body = *parts_->bodies.emplace_back(std::make_unique<SimulatedBody>());
    body.body = &rigidBody;
    rigidBody.simulated_ = &body;
    body.position = rigidBody.Position();
    body.rotation = rigidBody.Rotation();
    body.motion.setWorldTransform(Pose(body.position, body.rotation));
    btRigidBody::btRigidBodyConstructionInfo info(1, &body.motion, &parts_->nothing);
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserPointer(&body);
    body.rigid->setUserIndex2(kIsBody);
    body.rigid->setSleepingThresholds(kSleepingSpeed, kSleepingSpin);
    body.rigid->setFlags(body.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.rigid->setLinearVelocity(ToBullet(rigidBody.velocity_));
    body.rigid->setAngularVelocity(ToBullet(rigidBody.angularVelocity_));
    parts_->Enter(body);
    parts_->isRegrouping = true;
    parts_->isStale = true;
}

void Simulation::Remove(RigidBody& rigidBody) {
    SimulatedBody* body = std::exchange(rigidBody.simulated_, nullptr);
    if (!body) {
        return;
    }
    // Its colliders stay behind, standing still.
    for (SimulatedShape* part : std::exchange(body->parts, {})) {
        part->body = nullptr;
        parts_->PutAlone(*part);
    }
    if (body->rigid->isInWorld()) {
        parts_->world.removeRigidBody(body->rigid.get());
    }
    // A body further up may take them over.
    parts_->isRegrouping = true;
    parts_->isStale = true;
    std::erase_if(parts_->bodies, [&](const auto& kept) { return kept.get() == body; });
}

void Simulation::Regroup() {
    parts_->isRegrouping = true;
    parts_->isStale = true;
}

void Simulation::Refilter() {
    parts_->isRefiltering = true;
    parts_->isStale = true;
}

void Simulation::Step(float seconds) {
    parts_->Sync(true);
    parts_->world.stepSimulation(seconds, 0);
    for (const auto& body : parts_->bodies) {
        parts_->Follow(*body);
    }
    parts_->GatherContacts();
}

const std::vector<std::pair<Collider*, Collider*>>& Simulation::TriggerContacts() const {
    return parts_->contacts;
}

namespace {

/// Sees what lies on the layers of a mask, whatever layers those meet.
bool IsOnMask(const btBroadphaseProxy* proxy, int layerMask) {
    return (proxy->m_collisionFilterGroup & layerMask) != 0;
}

/// The nearest hit of a ray through the layers of a mask, but none at its very start: a ray that starts inside a shape
/// misses it, as it does among plain colliders.
class RayResult final : public btCollisionWorld::ClosestRayResultCallback {
public:
    RayResult(const btVector3& from, const btVector3& to, int layerMask)
        : ClosestRayResultCallback(from, to), layerMask_(layerMask) {
        // Slower than Bullet's default, but exact on flat faces.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    /// Which shape of a body's compound it met.
    int part = -1;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return IsOnMask(proxy, layerMask_); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool isNormalInWorld) override {
        if (result.m_hitFraction <= 0) {
            return m_closestHitFraction;
        }
        part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, isNormalInWorld);
    }

private:
    int layerMask_;
};

/// The nearest hit of a sweep through the layers of a mask, but none at its very start.
class SweepResult final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepResult(const btVector3& from, const btVector3& to, int layerMask)
        : ClosestConvexResultCallback(from, to), layerMask_(layerMask) {}

    int part = -1;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return IsOnMask(proxy, layerMask_); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool isNormalInWorld) override {
        if (result.m_hitFraction <= 0) {
            return m_closestHitFraction;
        }
        part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestConvexResultCallback::addSingleResult(result, isNormalInWorld);
    }

private:
    int layerMask_;
};

/// Whether two shapes touch or cross.
struct Touching final : btCollisionWorld::ContactResultCallback {
    bool isTouching = false;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        isTouching = isTouching || point.getDistance() <= 0;
        return 0;
    }
};

/// A collider on its own, outside the world, for testing it against something.
struct Alone {
    explicit Alone(const Collider& collider) : form(MakeForm(collider)) {
        object.setCollisionShape(form.shape.get());
        object.setWorldTransform(PoseOf(collider));
    }

    Form form;
    btCollisionObject object;
};

}  // namespace

float Simulation::Parts::Reach(Vector3 from, Vector3 halfExtents) {
    btVector3 lowest;
    btVector3 highest;
    broadphase.getBroadphaseAabb(lowest, highest);
    const Vector3 low = FromBullet(lowest);
    const Vector3 high = FromBullet(highest);
    return glm::distance(low, high) + glm::distance(from, glm::clamp(from, low, high)) + 2 * glm::length(halfExtents);
}

std::optional<RaycastHit> Simulation::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    parts_->Sync(false);
    const float distance = std::min(maxDistance, parts_->Reach(ray.origin, Vector3(0)));
    if (!(distance > 0)) {
        return std::nullopt;
    }
    RayResult result(ToBullet(ray.origin), ToBullet(ray.PointAt(distance)), layerMask);
    parts_->world.rayTest(result.m_rayFromWorld, result.m_rayToWorld, result);
    Collider* collider = result.hasHit() ? parts_->ColliderOf(*result.m_collisionObject, result.part) : nullptr;
    if (!collider) {
        return std::nullopt;
    }
    const float along = result.m_closestHitFraction * distance;
    return RaycastHit{collider, ray.PointAt(along), along, Math::Normalized(FromBullet(result.m_hitNormalWorld))};
}

int Simulation::OverlapSphere(Vector3 position, float radius, std::span<Collider*> buffer, int layerMask) {
    parts_->Sync(false);
    btSphereShape ball(std::max(radius, 0.0f));
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(Pose(position, Quaternion()));

    struct Found final : btCollisionWorld::ContactResultCallback {
        Found(Parts& parts, const btCollisionObject& probe, int layerMask)
            : parts(parts), probe(probe), layerMask(layerMask), colliders(parts.overlapping) {
            colliders.clear();
        }

        const Parts& parts;
        const btCollisionObject& probe;
        int layerMask;
        std::vector<Collider*>& colliders;

        bool needsCollision(btBroadphaseProxy* proxy) const override { return IsOnMask(proxy, layerMask); }

        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* one, int, int oneIndex,
                                 const btCollisionObjectWrapper* other, int, int otherIndex) override {
            const bool isOneProbe = one->getCollisionObject() == &probe;
            const btCollisionObject& met = *(isOneProbe ? other : one)->getCollisionObject();
            Collider* collider = parts.ColliderOf(met, isOneProbe ? otherIndex : oneIndex);
            if (point.getDistance() <= 0 && collider) {
                colliders.push_back(collider);
            }
            return 0;
        }
    } found(*parts_, probe, layerMask);
    parts_->world.contactTest(&probe, found);

    std::ranges::sort(found.colliders, {}, [](const Collider* collider) { return collider->number_; });
    const auto repeated = std::ranges::unique(found.colliders);
    found.colliders.erase(repeated.begin(), repeated.end());
    const std::size_t count = std::min(buffer.size(), found.colliders.size());
    std::copy_n(found.colliders.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

std::optional<RaycastHit> Simulation::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                              Quaternion orientation, float maxDistance, int layerMask) {
    parts_->Sync(false);
    // A sweep has to end somewhere: past everything there is, at most.
    const float distance = std::min(maxDistance, parts_->Reach(center, halfExtents));
    if (!(distance > 0)) {
        return std::nullopt;
    }
    const std::unique_ptr<btBoxShape> box = MakeBox(halfExtents);
    const btTransform from = Pose(center, orientation);
    const btTransform to = Pose(center + direction * distance, orientation);
    SweepResult result(from.getOrigin(), to.getOrigin(), layerMask);
    parts_->world.convexSweepTest(box.get(), from, to, result);
    Collider* collider = result.hasHit() ? parts_->ColliderOf(*result.m_hitCollisionObject, result.part) : nullptr;
    if (!collider) {
        return std::nullopt;
    }
    return RaycastHit{collider, FromBullet(result.m_hitPointWorld), result.m_closestHitFraction * distance,
                      Math::Normalized(FromBullet(result.m_hitNormalWorld))};
}

std::optional<RayEntry> Simulation::Intersect(const Collider& collider, const Ray& ray) {
    Alone alone(collider);
    btVector3 lowest;
    btVector3 highest;
    alone.object.getCollisionShape()->getAabb(alone.object.getWorldTransform(), lowest, highest);
    const float distance = glm::distance(ray.origin, FromBullet((lowest + highest) / 2)) +
                           glm::distance(FromBullet(lowest), FromBullet(highest));
    RayResult result(ToBullet(ray.origin), ToBullet(ray.PointAt(distance)), Physics::kAllLayers);
    btCollisionWorld::rayTestSingle(Pose(ray.origin, Quaternion()), Pose(ray.PointAt(distance), Quaternion()),
                                    &alone.object, alone.object.getCollisionShape(), alone.object.getWorldTransform(),
                                    result);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    return RayEntry{result.m_closestHitFraction * distance, Math::Normalized(FromBullet(result.m_hitNormalWorld))};
}

bool Simulation::Touch(const Collider& a, const Collider& b) {
    Alone one(a);
    Alone other(b);
    Touching touching;
    parts_->world.contactPairTest(&one.object, &other.object, touching);
    return touching.isTouching;
}

bool Simulation::TouchesSphere(const Collider& collider, Vector3 position, float radius) {
    Alone alone(collider);
    btSphereShape ball(std::max(radius, 0.0f));
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(Pose(position, Quaternion()));
    Touching touching;
    parts_->world.contactPairTest(&alone.object, &probe, touching);
    return touching.isTouching;
}
