#pragma once

namespace wt {

// One shape to draw, as the instanced shader reads it: the object's world matrix
// (column-major), the rows of its normal matrix, its colour and whether it is lit.
struct DrawInstance {
    float model[16];
    float normalRows[9];
    float color[4];
    float unlit;
};

} // namespace wt
