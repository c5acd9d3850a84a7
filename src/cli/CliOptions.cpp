/*
 * Parses the renderer's command line into CliOptions and checks how the options combine.
 * ParseCliArguments walks the arguments with a cursor and hands each option to ReadOption, which
 * may take the next argument as its value; everything else is collected as a script. The walk
 * stops at the first error, and only a clean walk reaches CheckOptions, which checks rules
 * spanning several options and derives the output format. So the first error found is the one
 * reported.
 */
#include "cli/CliOptions.h"

#include <algorithm>
#include <charconv>

namespace orbisk {

namespace {

// Folds only ASCII A-Z in text, never in suffix, so suffixes must be given in lower case:
// "SHOT.PNG" ends with ".png".
bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  text.remove_prefix(text.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != suffix[i]) return false;
  }
  return true;
}

// The whole text must be digits: from_chars on an unsigned type accepts no sign, so "-1", "+5" and
// "12x" fail, and "4294967296" fails as out of range.
std::optional<std::uint32_t> ReadSeed(std::string_view text) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// Same strictness for a signed value, then the 1..8 range: "3" gives 3, while "0", "9" and "-2"
// give nothing.
std::optional<std::int32_t> ReadScale(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 1 ||
      value > 8) {
    return std::nullopt;
  }
  return value;
}

// Any int is accepted, negatives included; whether it is a known conversion tag is not checked
// here.
std::optional<int> ReadMode(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A conversion reads one table (standard input when none is named) and
// writes script text to standard output.
void CheckConvert(CliParse& parse) {
  // Only the first failing check sets the error; with no script named, nothing here fails.
  const CliOptions& options = parse.Options;
  if (options.Scripts.size() > 1) {
    parse.Error = "--convert reads one table";
  } else if (!options.Output.empty()) {
    parse.Error = "--convert writes the script text to standard output; -o does not apply";
  } else if (!options.SaveGraph.empty()) {
    parse.Error = "--convert reads no graph; --save-graph does not apply";
  }
}

// Cursor over the arguments; options that take a value read it from
// "--name=value" or from the next argument.
struct ArgumentCursor {
  // Next is the index of the next unread argument; Take advances it without a bounds check, so
  // callers test Done first.
  std::span<const std::string> Args;
  std::size_t Next = 0;
  bool Done() const { return Next >= Args.size(); }
  const std::string& Take() { return Args[Next++]; }
};

// Splits "--name=value"; returns the name, and the value when there is one.
std::string_view SplitInline(std::string_view argument, std::optional<std::string>& value) {
  // Splits at the first '=', so "--output=a=b.png" names "a=b.png" and "--scale=" yields an empty
  // value. Single-dash arguments are never split, so "-o=x" stays one unknown option.
  const std::size_t equals = argument.find('=');
  if (argument.starts_with("--") && equals != std::string_view::npos) {
    value = std::string(argument.substr(equals + 1));
    return argument.substr(0, equals);
  }
  return argument;
}

// An inline value wins. Otherwise the next argument is taken whatever it looks like, so "-o --raw"
// makes "--raw" the output name. At the end of the line it fails and writes the message into
// error.
bool TakeValue(ArgumentCursor& cursor, std::string_view name, std::optional<std::string>& value,
               std::string& error) {
  if (value) return true;
  if (cursor.Done()) {
    error = "option " + std::string(name) + " needs a value";
    return false;
  }
  value = cursor.Take();
  return true;
}

// One option (an argument beginning with "-" other than "-" itself).
void ReadOption(ArgumentCursor& cursor, std::string_view argument, CliParse& parse) {
  // A repeated option overwrites the earlier value, except --answer, which appends each answer in
  // order.
  CliOptions& options = parse.Options;
  std::optional<std::string> value;
  const std::string_view name = SplitInline(argument, value);
  if (name == "-h" || name == "--help") {
    options.Help = true;
  } else if (name == "--version") {
    options.Version = true;
  } else if (name == "--warnings") {
    options.Warnings = true;
  } else if (name == "--strict") {
    options.Strict = true;
  } else if (name == "--raw") {
    options.Raw = true;
  } else if (name == "--smooth") {
    options.Smooth = true;
  } else if (name == "--scale") {
    if (!TakeValue(cursor, name, value, parse.Error)) return;
    const auto scale = ReadScale(*value);
    if (scale) options.Scale = *scale;
    else parse.Error = "--scale needs a whole number from 1 to 8";
  } else if (name == "-o" || name == "--output") {
    if (TakeValue(cursor, name, value, parse.Error)) options.Output = *value;
  } else if (name == "--demo") {
    if (TakeValue(cursor, name, value, parse.Error)) options.Demo = *value;
  } else if (name == "--log") {
    if (TakeValue(cursor, name, value, parse.Error)) options.LogFile = *value;
  } else if (name == "--save-graph") {
    if (TakeValue(cursor, name, value, parse.Error)) options.SaveGraph = *value;
  } else if (name == "--convert") {
    if (!TakeValue(cursor, name, value, parse.Error)) return;
    options.Convert = ReadMode(*value);
    if (!options.Convert) parse.Error = "--convert needs a mode number, for example 301";
  } else if (name == "--answer") {
    if (TakeValue(cursor, name, value, parse.Error)) options.Answers.push_back(*value);
  } else if (name == "--seed") {
    if (!TakeValue(cursor, name, value, parse.Error)) return;
    options.Seed = ReadSeed(*value);
    if (!options.Seed) parse.Error = "--seed needs a whole number from 0 to 4294967295";
  } else {
    // The message shows the whole argument, "=value" included.
    parse.Error = "unknown option " + std::string(argument);
  }
  // Flags are set before this check, so "--raw=yes" both sets Raw and reports that --raw takes no
  // value; the error stops the parse either way.
  constexpr std::string_view Flags[] = {"-h",       "--help",     "--raw",   "--smooth",
                                        "--version", "--warnings", "--strict"};
  if (value && std::find(std::begin(Flags), std::end(Flags), name) != std::end(Flags)) {
    parse.Error = "option " + std::string(name) + " takes no value";
  }
}

// Checks that need the whole command line.
void CheckOptions(CliParse& parse) {
  // Help and version skip every check, so "--help" alone, with no script, is accepted.
  CliOptions& options = parse.Options;
  if (options.Help || options.Version) return;
  // With --convert only the conversion rules apply; the script, standard-input and picture checks
  // below are skipped.
  if (options.Convert) {
    CheckConvert(parse);
    return;
  }
  if (!options.Answers.empty()) {
    parse.Error = "--answer needs --convert";
    return;
  }
  if (options.Scripts.empty() && options.Demo.empty()) {
    parse.Error = "no script given";
    return;
  }
  std::size_t stdinCount = 0;
  for (const std::string& script : options.Scripts) stdinCount += script == "-" ? 1 : 0;
  if (stdinCount > 1) {
    parse.Error = "standard input (\"-\") can be read only once";
    return;
  }
  if (!options.Output.empty()) {
    // Format is derived only here, so it keeps its default without -o. Example: "out.SVG" gives
    // Svg, and with --scale 2 it is refused.
    options.Format = PictureFormatOf(options.Output);
    if (options.Format == PictureFormat::None) {
      parse.Error = "cannot tell the picture format of " + options.Output +
                    ": the name must end in .bmp, .png, .svg or .pdf";
    } else if ((options.Scale != 1 || options.Smooth) &&
               (options.Format == PictureFormat::Svg || options.Format == PictureFormat::Pdf)) {
      parse.Error = "--scale and --smooth apply to .png and .bmp pictures";
    }
  }
}

}  // namespace

// Only the ending decides: "a.png.bmp" is Bmp, and "png" without the dot is None.
PictureFormat PictureFormatOf(std::string_view path) {
  if (EndsWithNoCase(path, ".bmp")) return PictureFormat::Bmp;
  if (EndsWithNoCase(path, ".png")) return PictureFormat::Png;
  if (EndsWithNoCase(path, ".svg")) return PictureFormat::Svg;
  if (EndsWithNoCase(path, ".pdf")) return PictureFormat::Pdf;
  return PictureFormat::None;
}

// Example: {"--scale", "3", "a.txt", "-o", "a.png"} gives Scale 3, Scripts {a.txt} and Output
// a.png, and CheckOptions then sets Format to Png.
CliParse ParseCliArguments(std::span<const std::string> args) {
  CliParse parse;
  ArgumentCursor cursor{args};
  bool optionsEnded = false;
  // The loop stops at the first error and leaves the remaining arguments unread.
  while (!cursor.Done() && parse.Ok()) {
    const std::string& argument = cursor.Take();
    // After "--", even "-x" and a second "--" are scripts. A lone "-" fails the size check below
    // and stays a script that means standard input.
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      ReadOption(cursor, argument, parse);
    } else {
      parse.Options.Scripts.push_back(argument);
    }
  }
  // Whole-line checks run only after a clean walk, so a usage error from ReadOption is never
  // replaced by one from CheckOptions.
  if (parse.Ok()) CheckOptions(parse);
  return parse;
}

// Fixed text that ParseCliArguments never reads, so an option added or changed in ReadOption needs
// its line here as well.
std::string CliUsage() {
  return R"(Usage: orbisk-render [options] SCRIPT...
       orbisk-render [options] --demo NAME [SCRIPT...]
       orbisk-render --convert MODE [--answer TEXT]... [TABLE|-]
Reads the scripts into one session, each as one Update (read, then render),
and writes the picture of the last render.

  SCRIPT...          script files read in order into one session, as
                     successive Updates ("-" reads standard input, once)
  --demo NAME        read a built-in demo first, as the window's demo menu
                     does: "features" (the feature collection) or "radar"
  -o, --output FILE  write the picture after the last reading and render;
                     format from the extension: .bmp (24 bits), .png, or
                     .svg and .pdf (drawn anew as vector pictures of the
                     same size, texts kept as text).
                     Without it the scripts are only read and rendered, as a
                     check; standard output then says that nothing was written
  --raw              write the picture as rendered; without it the picture
                     is smoothed by the 3x3 box filter like every export
  --scale N          a .png or .bmp picture N times larger (1..8), drawn
                     anew with the geometry scaled rather than the pixels
                     stretched (no box filter)
  --smooth           draw the .png or .bmp picture anew with antialiased
                     shapes and text instead of the box filter
  --seed N           seed the random generator (0..4294967295), for
                     repeatable pictures
  --log FILE         write the Info/Log lines to FILE ("-": standard error)
  --warnings         write the problems found in the scripts (unknown keys,
                     numbers read only in part, colours that fell back,
                     features aimed at no segment, data the render skipped)
                     to standard error, one per line as NAME:LINE: MESSAGE
  --strict           as --warnings, and exit with status 3 (after writing
                     the picture) when there was any problem
  --save-graph FILE  after the last script (and its picture), write the graph
                     model to FILE as a script
  --convert MODE     convert a pasted table (TAB between fields) from the
                     one file given, or standard input, into script text on
                     standard output, and render nothing. MODE is a tag of
                     the conversion menu: 1 2 3 4 5 10 11 12 13 201 301
  --answer TEXT      an answer of that mode's dialog, in the dialog's order
                     (repeat it; omitted answers take the defaults)
  -h, --help         show this text and exit
  --version          show the version and exit
  --                 every argument after it is a script

Exit status: 0 the picture was rendered (and written, with -o); 1 a script
was refused ("Unknown data format.") or a render stopped on an arithmetic
fault, and no picture was written; 2 bad usage, or a file that cannot be read
or written; 3 with --strict, the scripts had problems (the picture was written).
)";
}

}  // namespace orbisk
