/*
 * Throws when a binding is used but finds nothing.
 */
#include "engine/scene/Binding.h"

#include "engine/core/errors/Failure.h"

void BindingBase::FailAsMissing() const {
    throw Failure("\"{}\" has no node \"{}\" of the kind that it binds", mOwner->GetNode().Path(), mName);
}
