#pragma once
// Feature lines: "feature=type:...;band:..;segment:..;data:..;..." and the
// features they store in the current segment.
#include <cstdint>
#include <string_view>

#include "model/Orbisk.h"

namespace orbisk {

struct FeatureType;
struct Reading;
struct Session;

// Reads the items of a feature line (the lower-cased value after "=").
// Block types collect the lines that follow the current one.
void ReadFeatureLine(Reading& r, std::string_view value);

// A feature of the given type as the reader stores it now: the colours its
// row names, the current pen width and the line being read.
NewIndicator NewFeature(const Session& s, std::int32_t type);

// A block feature of `type` as its feature line would store it now, without
// its lines: the numbers of its row and, for a whole-band block, the current
// font and the folder its file names are relative to ("FONT|FOLDER" in Name).
NewIndicator NewBlockFeature(const Reading& r, const FeatureType& type);

// Stores a whole-band block in the last segment of `band` (of every band
// for AllSelected).
void StoreInBands(Session& s, std::int32_t band, const NewIndicator& f);

}  // namespace orbisk
