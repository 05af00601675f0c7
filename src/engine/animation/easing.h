#pragma once

#include <boost/describe.hpp>

namespace tf {

/// How a value travels from one key to the next. `in` starts slowly, `out` ends slowly and `smooth` does both;
/// `step` holds the old value until the key, and the `Back` kinds overshoot.
BOOST_DEFINE_ENUM_CLASS(Ease, linear, step, smooth, inQuad, outQuad, inCubic, outCubic, inBack, outBack, outBounce)

/// Maps 0 to 0 and 1 to 1. `t` is held to that range.
float Eased(Ease ease, float t);

}  // namespace tf
