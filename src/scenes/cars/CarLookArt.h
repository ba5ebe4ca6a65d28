// The pictures of the garage's car looks, painted by code: body decals (read through the body
// paint mesh's box-projected texture coordinates, so a pattern must read from every side),
// tyre treads (u runs round the tyre, v across it from sidewall to sidewall) and flags (u from
// the pole to the fly, v from the foot to the top). A pattern is named in assets/garage.json
// and takes its colours from there.
#pragma once

#include "platform/render/Texture2D.h"

#include <memory>
#include <string>
#include <vector>

namespace scenes::art {

enum class LookKind { Decal, Tread, Flag };

// The picture of pattern `pattern` in `colors` (missing colours repeat the last one); null for
// a pattern name that kind has no painter for.
std::shared_ptr<engine::Texture2D> PaintLook(LookKind kind, const std::string& pattern,
                                             const std::vector<engine::Color>& colors);
// The pattern names a kind can paint.
std::vector<std::string> LookPatterns(LookKind kind);

} // namespace scenes::art
