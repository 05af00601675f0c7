/*
 * Reads a plain number from content and lets the converting constructor scramble it on assignment.
 */
#include "core/save/code_number.h"

#include "engine/content/read.h"

namespace tf {

void Read(const Node& node, CodeInt& value, const ReadContext& context) { value = ReadAs<int>(node, context); }

void Read(const Node& node, CodeFloat& value, const ReadContext& context) { value = ReadAs<float>(node, context); }

}  // namespace tf
