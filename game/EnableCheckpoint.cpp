/*
 * Advances a checkpoint chain by one link, switching the next object on before its own goes off.
 */
#include "EnableCheckpoint.h"

#include "ActiveState.h"

namespace wt {

void EnableCheckpoint::Describe(TypeBuilder<EnableCheckpoint>& t) {
    t.Field("nextPoint", &EnableCheckpoint::nextPoint);
    t.Method("EnableCheckpointTrigger", &EnableCheckpoint::EnableCheckpointTrigger);
}

void EnableCheckpoint::EnableCheckpointTrigger() {
    SetActive(nextPoint, true);
    gameObject().SetActive(false);
}

} // namespace wt
