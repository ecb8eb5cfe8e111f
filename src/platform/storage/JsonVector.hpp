#pragma once

#include "platform/core/Math.hpp"
#include "platform/storage/JsonRecord.hpp"

/// Lets a record hold a position, which is written as {"x":..,"y":..,"z":..}.
template <>
struct JsonCodec<Vector3> {
    static Json Write(const Vector3& value) { return JsonFields("x, y, z").Write(value.x, value.y, value.z); }
    static void Read(const Json& json, Vector3& value) { JsonFields("x, y, z").Read(json, value.x, value.y, value.z); }
};
