/*
 * Offers two commands: build packs the sheets of the art folder into an atlas, and preview draws
 * chosen sheets into one picture. The option parser fills a Job, whose method for the chosen
 * command then runs. Its steps add their complaints to one shared list, which main prints and
 * turns into the exit status.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <set>

#include "atlas/pages.h"
#include "atlas/preview.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

struct Job {
  std::string artDir = "art";
  std::string cacheDir = "build/art-cache";
  std::string output;
  std::vector<std::string> sheets;
  std::string background = "#7fa86a";
  std::vector<std::string> errors;

  bool Build() {
    std::vector<SpriteSource> sources;
    std::set<std::string> names;
    for (const fs::path& file : ListSheets(artDir)) {
      for (SpriteSource& source : ReadSheet(artDir, file, errors)) {
        // A repeated name is reported but its sprite is kept, so the remaining steps still run and
        // can report their own errors.
        if (!names.insert(source.name).second)
          errors.push_back(fmt::format("{}: {} exists already", source.place, source.name));
        sources.push_back(std::move(source));
      }
    }
    // Must stay alive until WriteAtlas returns, because the groups hold pointers into it.
    const std::vector<RasterSprite> sprites = Rasterise(sources, cacheDir, errors);
    return WriteAtlas(GroupSprites(sprites, fs::path(artDir) / "pages.txt", errors), output);
  }

  bool Preview() {
    std::vector<std::vector<RasterSprite>> drawn;
    for (const fs::path chosen : sheets) {
      // A folder stands for the sheets in it, and a file for itself.
      for (const fs::path& file : fs::is_directory(chosen) ? ListSheets(chosen) : std::vector{chosen}) {
        drawn.push_back(Rasterise(ReadSheet(artDir, file, errors), cacheDir, errors));
      }
    }
    return WritePreview(drawn, background, output);
  }
};

}  // namespace
}  // namespace tf

int main(int argc, char** argv) {
  tf::Job job;
  CLI::App app("Turns the SVG sheets into sprites");
  // Fallthrough lets --art and --cache also be written after the command's name.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--art", job.artDir, "The folder of sheets")->check(CLI::ExistingDirectory);
  app.add_option("--cache", job.cacheDir, "Where drawn sprites are kept")->envname("TREADFALL_ART_CACHE");
  CLI::App* build = app.add_subcommand("build", "Packs every sprite into atlas pages");
  build->add_option("folder", job.output)->required();
  CLI::App* preview = app.add_subcommand("preview", "Draws sheets, or folders of them, into one labelled PNG");
  preview->add_option("png", job.output)->required();
  preview->add_option("sheets", job.sheets)->required()->check(CLI::ExistingPath);
  preview->add_option("--on", job.background, "The background colour");
  // Returns from main at once on bad arguments or a request for help.
  CLI11_PARSE(app, argc, argv);

  if (!(*build ? job.Build() : job.Preview())) job.errors.push_back("cannot write " + job.output);
  // The set sorts the messages and drops repeats, such as those of a sheet that was named twice.
  for (const std::string& error : std::set(job.errors.begin(), job.errors.end())) fmt::print(stderr, "{}\n", error);
  return job.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
