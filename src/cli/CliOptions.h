#pragma once
// Command line of orbisk-render, read without side effects so that tests can
// check it directly.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk {

enum class PictureFormat { None, Bmp, Png, Svg, Pdf };

struct CliOptions {
  std::vector<std::string> Scripts;  // in reading order; "-" is standard input
  std::string Demo;                  // --demo NAME: a built-in demo, read before the scripts
  std::string Output;                // empty: no picture is written
  PictureFormat Format = PictureFormat::None;
  bool Raw = false;                  // skip the export smoothing
  std::int32_t Scale = 1;            // --scale N: a raster picture N times larger, geometry scaled
  bool Smooth = false;               // --smooth: a raster picture drawn antialiased
  std::optional<std::uint32_t> Seed;
  std::string LogFile;               // empty: lines discarded; "-": standard error
  std::string SaveGraph;             // --save-graph FILE: the model as a script; empty: none
  bool Help = false;
  bool Version = false;              // --version: print the version and exit
  bool Warnings = false;             // --warnings: the script's problems to standard error
  bool Strict = false;               // --strict: any problem makes the exit status 3
  std::optional<int> Convert;        // --convert MODE: convert a pasted table, no render
  std::vector<std::string> Answers;  // --answer TEXT: the conversion dialog's fields in order
};

struct CliParse {
  CliOptions Options;
  std::string Error;  // a usage error; empty when the command line is fine
  bool Ok() const { return Error.empty(); }
};

// `args` are the arguments after the program name.
CliParse ParseCliArguments(std::span<const std::string> args);

// The picture format an output file name asks for, by its extension in any
// letter case; None when it is not ".bmp", ".png", ".svg" or ".pdf".
PictureFormat PictureFormatOf(std::string_view path);

std::string CliUsage();

}  // namespace orbisk
