#pragma once

#include "brask/serialization/BinaryFormatter.h"

namespace brask {

// Gives every caller the same binary formatter for vectors, quaternions, boxes and records.
class SerializationUtils {
public:
    // Created on the first call.
    static const BinaryFormatter& Formatter();
};

}  // namespace brask
