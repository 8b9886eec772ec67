/*
 * Runs through the fields that registered themselves in their constructors, in that order, and
 * lets each one look up its component.
 */
#include "brask/extensions/CachedComponentsBehaviour.h"

namespace brask {

void CachedComponentsBehaviour::Awake() {
    for (CachedField* field : _cachedFields)
        field->Fill(GetNode());
}

}  // namespace brask
