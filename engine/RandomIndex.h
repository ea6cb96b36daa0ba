#pragma once

namespace glintrow {

// k * r rounded half to even: the first and last of k + 1 entries get half the weight of the others.
int randomIndex(int k, float r);

} // namespace glintrow
