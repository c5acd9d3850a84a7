#pragma once
// The problems the reader records (model/Problems.h). Each helper only looks;
// none changes the model, and all of them cost nothing when the session
// records no problems.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/SourceRef.h"

namespace orbisk {

struct Reading;
struct Session;
class tOrbisk;

// A line whose key (Reading::Key) matched nothing, with the nearest known key.
void NoteUnknownKey(Reading& r);

// Font items whose key is not a font key, and colour items that fell back.
void NoteFontLine(Reading& r, std::string_view value);

// A number (an integer when `integer`) that the reader read only in part
// ("12px", "1,5").
void NoteNumber(const Session& s, std::string_view text, bool integer);

// Each number of a "," list ("0,12px").
void NoteNumbers(const Session& s, std::string_view list);

// A colour text that is neither a colour word nor a whole "rgb(r,g,b)".
void NoteColour(const Session& s, std::string_view key, std::string_view value);

// Why band `band` (and segment `segment`, when `needSegment`) cannot be
// addressed ("no band is selected", "band 4 does not exist (the graph has 2
// bands)"); empty when it can.
std::string MissingTarget(const tOrbisk& g, std::int32_t band, std::int32_t segment,
                          bool needSegment);

// «"KEY" changes nothing: REASON» for a band (and segment, unless 0) the line names.
void NoteTarget(const Reading& r, std::int32_t band, std::int32_t segment);
// A "band=" or "segment=" line whose value is not "WORD:N" or "WORD:all".
void NoteSelectWord(const Reading& r, std::string_view word, std::string_view value);
// A selection of a band or segment that does not exist, which selected `used`.
void NoteSelectLine(const Reading& r, std::string_view word, std::int32_t asked,
                    std::int32_t used);

// A feature that was not stored, and why, as MissingTarget says.
void NoteNotStored(const Session& s, SourceRef where, std::int32_t band, std::int32_t segment);
// The same for the line being read and the band and segment selected.
void NoteNotStored(const Session& s);

// A block feature whose closing "//" never came (`where` is its feature line),
// and a "goto" whose label never came.
void NoteUnclosedBlock(const Session& s, SourceRef where);
void NoteMissingLabel(const Session& s, SourceRef where, std::string_view label);

// The items of a feature line before they are used: unknown item keys, type
// words and marker symbols, and numbers only partly read.
void NoteFeatureItem(const Session& s, std::string_view key, std::string_view value);

// Every key the reader knows, as written in a script ("graph.width",
// "segment.color", "font", ...), for suggestions and completion.
const std::vector<std::string_view>& KnownKeyNames();
const std::vector<std::string_view>& FontKeyNames();
const std::vector<std::string_view>& FeatureTypeWords();

}  // namespace orbisk
