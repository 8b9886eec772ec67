/*
 * Hands out a function-local static, which C++ initialises once even when several threads make the
 * first call.
 */
#include "brask/serialization/SerializationUtils.h"

namespace brask {

const BinaryFormatter& SerializationUtils::Formatter() {
    static const BinaryFormatter formatter;
    return formatter;
}

}  // namespace brask
