/*
 * Parses the split fields of one data-file line into a TrackRow. The line can be a plain interval,
 * a link, or a karyotype band or chromosome line, chosen by the first fields and the KaryotypeRows
 * choice. ReadIntervalRow and ReadLinkRow each reset the row and read chromosome and positions,
 * then scan the trailing columns, passing any "key=value" list to ReadRowOptions. RowFault tells
 * the caller whether the line was unreadable or is a karyotype line of the kind not asked for.
 * Chromosome and name in interval, band and link rows are views of the fields' text, so that text
 * must outlive the row.
 */
#include "genome/TrackRow.h"

#include "genome/GenomeText.h"
#include "genome/Karyotype.h"
#include "model/ScriptText.h"

namespace orbisk {
namespace {

using Fields = std::vector<std::string_view>;

// An '=' anywhere makes the field an option list, so a name such as "a=b" is read as options and
// never becomes the row's name.
bool IsOptionList(std::string_view field) { return field.find('=') != std::string_view::npos; }

// "(r,g,b)" as rgb; everything else as a colour of the script language.
Colour RowColour(std::string_view text) {
  // Prefixing "rgb" turns the older tools' "(10,20,30)" into "rgb(10,20,30)".
  if (StartsWith(text, "(")) return ValueToColor("rgb" + std::string(text));
  return ValueToColor(text);
}

// The chromosome view is set even when a position fails; the end is not read at all once the start
// fails.
bool Interval(std::string_view chrom, std::string_view start, std::string_view end,
              std::string_view& c, std::int64_t& s, std::int64_t& e) {
  c = chrom;
  return ReadPosition(start, s) && ReadPosition(end, e);
}

// A karyotype's "band" line; its "chr -" lines are not rows of bands.
RowFault BandRow(const Fields& f, TrackRow& row) {
  // A band line needs seven fields: chromosome second, name third, start and end fifth and sixth,
  // stain seventh. A "chr -" line reaching here in band mode is reported as Other, so the caller
  // skips it instead of counting it unreadable.
  if (f[0] != "band") return RowFault::Other;
  if (f.size() < 7 || !Interval(f[1], f[4], f[5], row.Chrom, row.Start, row.End))
    return RowFault::Unreadable;
  row.Name = f[2];
  row.Options.HasColour = true;
  // Lower-casing the stain first makes "GNEG" and "gneg" give the same colour.
  row.Options.Color = StainColour(LowerAscii(f[6]));
  return RowFault::None;
}

// The chromosome of a layout line, named by its label.
RowFault ChromosomeRow(const Fields& f, TrackRow& row) {
  // In chromosome mode only band lines are Other; every other line is left to ReadChromosomeFields
  // to accept or reject.
  if (f[0] == "band") return RowFault::Other;
  ChromosomeLine c;
  if (!ReadChromosomeFields(f, c)) return RowFault::Unreadable;
  row.Chrom = c.Id;
  row.Start = c.Start;
  row.End = c.End;
  row.Name = c.Label;
  return RowFault::None;
}

}  // namespace

// Items are split on ','; each key is the text before "=", trimmed and lower-cased, so " Color =
// red" matches. Unknown keys are skipped, and a repeated key overwrites the earlier one. Z has no
// presence flag, so an absent z stays 0.
void ReadRowOptions(std::string_view text, RowOptions& out) {
  while (!text.empty()) {
    std::string_view value = GetListItem(text, ',');
    const std::string key = LowerAscii(TrimBlanks(GetArgument(value, "=")));
    value = TrimBlanks(value);
    if (key == "color" || key == "fill_color") {
      out.HasColour = true;
      out.Color = RowColour(value);
    } else if (key == "size" || key == "thickness") {
      out.HasSize = true;
      out.Size = ReadNumber(value);
    } else if (key == "z") {
      out.Z = ReadNumber(value);
    }
  }
}

RowFault ReadIntervalRow(const Fields& f, std::int32_t valueColumn, KaryotypeRows karyotype,
                         TrackRow& row) {
  // Resetting first matters because each path below sets only some members; nothing from a
  // previously read row survives.
  row = TrackRow{};
  if (f.empty()) return RowFault::Unreadable;
  if (karyotype == KaryotypeRows::Chromosomes) return ChromosomeRow(f, row);
  // A "chr -" line is sent to BandRow only to be reported as Other.
  if (f[0] == "band" || (f[0] == "chr" && f.size() > 1 && f[1] == "-")) return BandRow(f, row);
  if (f.size() < 3 || !Interval(f[0], f[1], f[2], row.Chrom, row.Start, row.End))
    return RowFault::Unreadable;
  // A valueColumn of 0 fails the lower bound; a negative one becomes a huge unsigned value and
  // fails the upper bound, so neither reads a value. With 4 (bedGraph) the value is f[3].
  const std::size_t column = static_cast<std::size_t>(valueColumn);
  if (column >= 1 && column <= f.size()) row.HasValue = ReadValue(f[column - 1], row.Value);
  for (std::size_t i = 3; i < f.size(); ++i) {
    double number = 0;
    // Only a column actually read as a number is skipped; a non-numeric value column can still
    // become the name or an option list.
    if (row.HasValue && i == column - 1) continue;  // a number: neither name nor options
    // For "chr1 100 200 5.2 geneA color=red" with valueColumn 4, the row gets value 5.2, name
    // "geneA" and a red colour. Later non-numeric fields are ignored once a name is set.
    if (IsOptionList(f[i])) ReadRowOptions(f[i], row.Options);
    else if (row.Name.empty() && !ReadValue(f[i], number)) row.Name = f[i];
  }
  return RowFault::None;
}

RowFault ReadLinkRow(const Fields& f, TrackRow& row) {
  // Link rows carry no value or name: after the two intervals, only option-list fields are read
  // and all other trailing fields are ignored.
  row = TrackRow{};
  if (f.size() < 6 || !Interval(f[0], f[1], f[2], row.Chrom, row.Start, row.End) ||
      !Interval(f[3], f[4], f[5], row.Chrom2, row.Start2, row.End2))
    return RowFault::Unreadable;
  for (std::size_t i = 6; i < f.size(); ++i)
    if (IsOptionList(f[i])) ReadRowOptions(f[i], row.Options);
  return RowFault::None;
}

}  // namespace orbisk
