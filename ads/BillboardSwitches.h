#pragma once

#include <string>
#include <vector>

#include "config/RemoteConfig.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace wt {

// The common part of a level template's billboard switches: on the first update
// each billboard is shown or hidden by the remote switch of the same name, read
// once.
class BillboardSwitches : public Component {
public:
    void Start() override;

protected:
    struct Placement {
        std::string name; // the field's, and its remote switch's
        const Ref<GameObject>& billboard;
    };
    // In the order of the fields.
    virtual std::vector<Placement> Placements() const = 0;
};

} // namespace wt
