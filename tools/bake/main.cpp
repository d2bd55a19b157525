// bake: turns content/ into the package folder (see Bake.h). Exits 1 with a message naming the file at
// fault when a source is broken, so the build fails there.
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "Bake.h"

int main(int argc, char** argv) {
  CLI::App app{"Bakes content sources into the package folder"};
  bake::BakeOptions options;
  app.add_option("--source", options.source, "the content folder")->required();
  app.add_option("--out", options.out, "the package folder to write")->required();
  app.add_option("--cache", options.cache, "where to keep fingerprints, so unchanged sources are skipped");
  CLI11_PARSE(app, argc, argv);
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    auto time = std::filesystem::last_write_time(self, error);
    options.salt = std::to_string(time.time_since_epoch().count());
  }
  try {
    bake::BakeContent(options);
  } catch (const std::exception& e) {
    std::cerr << "bake: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
