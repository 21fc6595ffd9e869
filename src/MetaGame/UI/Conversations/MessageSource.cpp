/*
 * Ties each speaker's name to its number; the pairs must match the enum's declaration.
 */
#include "MetaGame/UI/Conversations/MessageSource.h"

#include "Engine/Core/Fields.h"

REGISTER_ENUM(MessageSource, {"None", 0}, {"Seller", 1}, {"Customer", 2});
