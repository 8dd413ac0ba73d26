/*
 * Simulates particles without stepping them: each keeps its state at birth, and its position,
 * speed and turn are computed from its age on a shared clock. Simulate advances the clock, drops
 * the dead at the front, then emits by rate and by burst. Three parallel arrays, births_, looks_
 * and endsAt_, must grow, shrink and be reordered together, with first_ marking where the kept
 * ones begin. MeshFor rebuilds one mesh of quads for the camera that asks.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace engine {

// One mesh serves every camera and is rewritten by each MeshFor call, so its contents hold only
// until the next call.
ParticleSystem::ParticleSystem() : mesh_(std::make_shared<Mesh>("Particles")) {
    castShadows = false;
    SetSharedMaterial(DefaultMaterial());
}

std::shared_ptr<Material> ParticleSystem::DefaultMaterial() {
    // Created on first use and shared by all systems that keep it; changing it changes them all.
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Particle", Color(1.f), Shader::Unlit());
        m->transparent = true;
        m->SetFloat("_Round", 1.f);
        return m;
    }();
    return material;
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Calling Play on a running effect changes nothing. After a stop the cycle starts over, while
    // particles still alive stay.
    if (!playing_) {
        time_ = 0.f;
        nextBurst_ = 0;
        emitDebt_ = 0.f;
    }
    playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Update() {
    Simulate(Engine::Current().time.DeltaTime());
}

void ParticleSystem::Emit(int count) {
    Spawn(nullptr, count);
}

void ParticleSystem::EmitAt(Vec3 position, int count) {
    Spawn(&position, count);
}

void ParticleSystem::Spawn(const Vec3* at, int count) {
    // The dead kept take no room: counted out only when the room is short.
    if (Kept() + count > maxParticles) Compact();
    // With 256 allowed and 250 kept, a request for 20 yields 6. The result can be negative if
    // maxParticles was lowered meanwhile, hence the test below.
    count = std::min(count, maxParticles - Kept());
    if (count <= 0) return;
    // What every particle of the emission shares, worked out once: the emitter's placement.
    Random& random = Engine::Current().random;
    const Quat turn = worldSpace ? Owner().Rotation() : Quat(1.f, 0.f, 0.f, 0.f);
    const Mat4 toWorld = worldSpace && !at ? Owner().LocalToWorldMatrix() : Mat4(1.f);
    // Accepts the two ends in either order, so {2, 1} works like {1, 2}.
    auto range = [&](Vec2 r) { return random.Range(std::min(r.x, r.y), std::max(r.x, r.y)); };
    for (int n = 0; n < count; ++n) {
        Vec3 dir(0.f, 1.f, 0.f);
        Vec3 offset(0.f);
        if (shape != ParticleShape::Point) {
            // A random direction: uniform on the sphere, folded or narrowed for the other shapes.
            // The cone draws the sphere's numbers too, so every shape uses the generator alike.
            const float z = random.Range(-1.f, 1.f), a = random.Range(0.f, 6.2831853f);
            if (shape == ParticleShape::Cone) {
                // The square root spreads directions evenly over the cone's round section; a plain
                // random value would crowd them around the axis.
                const float spread = std::sin(coneAngle * kDegToRad) * std::sqrt(random.Value());
                const float b = random.Range(0.f, 6.2831853f);
                dir = glm::normalize(
                    Vec3(spread * std::cos(b), std::cos(coneAngle * kDegToRad * 0.5f), spread * std::sin(b)));
            } else {
                // The radius of the unit sphere's circle at height z. Equal steps of z cover equal
                // areas, so a uniform z gives uniform directions.
                const float r = std::sqrt(1.f - z * z);
                dir = Vec3(r * std::cos(a), z, r * std::sin(a));
                if (shape == ParticleShape::Hemisphere) dir.y = std::abs(dir.y);
            }
            // A cone's particles start on a flat disc at the emitter's level; the other shapes
            // fill a volume around the centre.
            offset = (shape == ParticleShape::Cone ? Vec3(dir.x, 0.f, dir.z) : dir) * radius * random.Value();
        }
        const Vec3 velocity = dir * range(startSpeed);
        Look look;
        look.color = glm::mix(startColorA, startColorB, random.Value());
        look.size = range(startSize);
        look.spin = range(startSpin);
        look.rotation = random.Range(0.f, 360.f);
        // At least a millisecond, because MeshFor divides the age by the lifetime.
        const float lifetime = std::max(range(startLifetime), 1e-3f);
        // Local births stay in the object's space and are placed when drawn, so they follow it.
        // World births are converted here and stay behind when the emitter moves.
        if (!worldSpace) {
            births_.push_back({at ? *at + offset : offset, velocity, clock_, lifetime});
        } else if (at) {
            // Here the owner's turn applies but not its scale. The branch below scales the offset
            // through the matrix; the velocity is only turned in both.
            births_.push_back({*at + turn * offset, turn * velocity, clock_, lifetime});
        } else {
            births_.push_back({Vec3(toWorld * Vec4(offset, 1.f)), turn * velocity, clock_, lifetime});
        }
        looks_.push_back(look);
        endsAt_.push_back(clock_ + double(lifetime));
    }
}

void ParticleSystem::Motion(size_t i, Vec3& position, Vec3& velocity) const {
    const Birth& b = births_[i];
    // The subtraction is done in double and only the small age becomes a float, so motion stays
    // smooth after the clock has run for long.
    const float t = float(clock_ - b.bornAt);
    const Vec3 pull(0.f, -gravity, 0.f);
    // Without drag this is plain constant acceleration, and the division by drag below is avoided.
    // At speed 5 upwards and gravity 10, half a second gives height 1.25 and speed 0.
    if (drag <= 0.f) {
        velocity = b.velocity + pull * t;
        position = b.position + b.velocity * t + pull * (0.5f * t * t);
        return;
    }
    // Drag takes its fraction of the speed each second: the speed tends to pull / drag.
    const Vec3 terminal = pull / drag;
    // Exact for any age, so frame length does not alter the path. With drag 2, gravity 10 and a
    // start at rest, `kept` is 0.37 after half a second and the vertical speed about -3.2.
    const float kept = std::exp(-drag * t);
    velocity = terminal + (b.velocity - terminal) * kept;
    position = b.position + terminal * t + (b.velocity - terminal) * ((1.f - kept) / drag);
}

Particle ParticleSystem::Gather(size_t i) const {
    const Birth& b = births_[i];
    const Look& l = looks_[i];
    const float age = float(clock_ - b.bornAt);
    Particle p{Vec3(0.f), Vec3(0.f), l.color, l.size, l.rotation + l.spin * age, l.spin, age, b.lifetime};
    Motion(i, p.position, p.velocity);
    return p;
}

const std::vector<Particle>& ParticleSystem::Particles() const {
    // The returned reference is to this one buffer, which the next call overwrites.
    gathered_.clear();
    for (size_t i = first_; i < births_.size(); ++i) {
        if (Alive(i)) gathered_.push_back(Gather(i));
    }
    return gathered_;
}

size_t ParticleSystem::ParticleCount() const {
    size_t count = 0;
    for (size_t i = first_; i < endsAt_.size(); ++i) count += Alive(i);
    return count;
}

void ParticleSystem::Compact() {
    size_t kept = 0;
    for (size_t i = first_; i < endsAt_.size(); ++i) {
        if (!Alive(i)) continue;
        // `kept` never passes `i`, so copying forward overwrites nothing still to be read, and the
        // order from oldest to youngest survives.
        births_[kept] = births_[i];
        looks_[kept] = looks_[i];
        endsAt_[kept] = endsAt_[i];
        ++kept;
    }
    births_.resize(kept);
    looks_.resize(kept);
    endsAt_.resize(kept);
    first_ = 0;
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.f) return;
    clock_ += double(seconds);
    // The dead at the front go; those further in wait there until the front reaches them.
    while (first_ < endsAt_.size() && endsAt_[first_] <= clock_) ++first_;
    // The dropped leave memory once they outnumber the kept: each particle moves a bounded number
    // of times, however long the effect runs.
    if (first_ > endsAt_.size() - first_) Compact();
    // Ageing comes before this test, so particles left by a stopped effect still die on time.
    if (!playing_) return;
    time_ += seconds;
    emitDebt_ += rateOverTime * seconds;
    // Only whole particles are born and the fraction carries over. At 10 per second and 0.016 s
    // frames the debt grows by 0.16, so the seventh frame emits one and keeps 0.12.
    const int due = int(emitDebt_);
    emitDebt_ -= float(due);
    Emit(due);
    // Bursts and the end of the cycle, possibly several within one long frame.
    while (true) {
        // Bursts must be listed by rising time: one that is not yet due holds back those after it.
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_)
            Emit(bursts[nextBurst_++].count);
        if (time_ < duration) break;
        if (!loop) {
            playing_ = false;
            break;
        }
        // The lower bound makes the loop end even for a zero duration. With duration 1 and time
        // 2.3, two cycles are taken off and bursts up to 0.3 fire in the third.
        time_ -= std::max(duration, 1e-3f);
        nextBurst_ = 0;
    }
}

std::shared_ptr<const Mesh> ParticleSystem::MeshFor(const Camera& camera, Mat4& localToWorld) {
    if (first_ == births_.size()) return nullptr;
    localToWorld = worldSpace ? Mat4(1.f) : Owner().LocalToWorldMatrix();
    // In local space the object's rotation is applied to the mesh later, so it is taken out here;
    // otherwise the quads would turn away from the camera.
    const Quat view =
        worldSpace ? camera.Owner().Rotation() : glm::inverse(Owner().Rotation()) * camera.Owner().Rotation();
    const Vec3 right = view * Vec3(1.f, 0.f, 0.f), up = view * Vec3(0.f, 1.f, 0.f);
    const Vec3 normal = -(view * Vec3(0.f, 0.f, 1.f));
    Mesh& m = *mesh_;
    m.positions.clear();
    m.normals.clear();
    m.colors.clear();
    m.uvs.clear();
    m.indices.clear();
    // Farthest first, so the soft edges blend over what lies behind them; each distance once.
    const Vec3 eye =
        worldSpace ? camera.Owner().Position() : Owner().InverseTransformPoint(camera.Owner().Position());
    // Indexed like births_. Slots of dead particles hold stale values, but order_ lists only
    // living ones.
    positions_.resize(births_.size());
    order_.clear();
    for (size_t i = first_; i < births_.size(); ++i) {
        if (!Alive(i)) continue;
        Vec3 velocity;
        Motion(i, positions_[i], velocity);
        const Vec3 d = positions_[i] - eye;
        // The squared distance sorts the same way and saves a root.
        order_.emplace_back(glm::dot(d, d), uint32_t(i));
    }
    std::sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [distance, i] : order_) {
        const Vec3 at = positions_[i];
        const Look& look = looks_[i];
        const float age = float(clock_ - births_[i].bornAt);
        const float t = age / births_[i].lifetime;
        const float half = look.size * Lerp(1.f, endSize, t) * 0.5f;
        const Color c = look.color * glm::mix(Color(1.f), endColor, t);
        const float a = (look.rotation + look.spin * age) * kDegToRad;
        const Vec3 r = (right * std::cos(a) + up * std::sin(a)) * half;
        const Vec3 u = (up * std::cos(a) - right * std::sin(a)) * half;
        const uint32_t base = uint32_t(m.positions.size());
        const Vec3 corners[4] = {at - r - u, at - r + u, at + r + u, at + r - u};
        const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int k = 0; k < 4; ++k) {
            m.positions.push_back(corners[k]);
            m.normals.push_back(normal);
            m.colors.push_back(c);
            m.uvs.push_back(uvs[k]);
        }
        // Both triangles run clockwise as the camera sees them, which the render system draws as
        // front faces.
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    m.MarkChanged();
    return mesh_;
}

}  // namespace engine
