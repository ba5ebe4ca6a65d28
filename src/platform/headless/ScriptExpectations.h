// The `expect` command: one result line per expectation.
#pragma once

#include "platform/headless/ScriptLine.h"

namespace headless {

class ScriptRunner;

void Expect(ScriptRunner& r, const ScriptLine& line);

} // namespace headless
