#pragma once
// JSON pieces shared by the track path and the world resources: vectors and rotations as
// objects of x, y, z (and w), and floats rounded to fixed decimals for generated files, so that a
// file written again does not change with the last bit of a computation.
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace railmoor {

// JSON text like the library's, but with every float at the shortest text that reads back to the
// same double (the library's writer sometimes adds digits, 0.012351000000000001) and floats
// always showing a decimal point. `indent` < 0 writes one line, otherwise that many blanks per
// level.
std::string DumpExact(const engine::Json& value, int indent = -1);

// The JSON number that reads as `value` rounded to `decimals` places (printed without trailing
// zeros; -0 prints as 0).
engine::Json FixedDecimals(float value, int decimals);

// How a writer turns a float into a JSON number: FixedDecimals, or ShortestNumber (the exact
// float at its shortest text, `decimals` unused).
using NumberForm = engine::Json (*)(float value, int decimals);
engine::Json ShortestNumber(float value, int decimals);

engine::Json VectorJson(const engine::Vector3& v, NumberForm number, int decimals);
engine::Json RotationJson(const engine::Quaternion& q, NumberForm number, int decimals);

// Members that are objects of numbers; a missing member leaves `out` as it is.
bool ReadVector(const engine::Json& object, std::string_view member, engine::Vector3& out,
                std::string& error);
bool ReadRotation(const engine::Json& object, std::string_view member, engine::Quaternion& out,
                  std::string& error);

}  // namespace railmoor
