#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector3.h"

namespace wt {

// A short burst: Play shows the object's children (the sparks, drawn by their own
// renderers) and sends them outward from where they were authored, shrinking, until
// `duration` has passed; then they are hidden and put back.
class ParticleEffect : public Component {
public:
    float duration = 0.6f;
    float spread = 3; // metres per second outward
    bool playOnAwake = false;

    static void Describe(TypeBuilder<ParticleEffect>& t);

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    void Rest();

    struct Spark {
        Vector3 start;
        Vector3 scale;
    };
    std::vector<Spark> sparks_;
    bool playing_ = false;
    float elapsed_ = 0;
};

} // namespace wt
