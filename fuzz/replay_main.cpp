// Runs a fuzz harness over stored inputs: every file named on the command
// line, and every file inside a named directory. Lets any compiler replay the
// corpus (crash regressions included) as an ordinary test.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

// Replays one file; false when it cannot be read.
bool replayFile(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  namespace fs = std::filesystem;
  int nReplayed = 0;
  for (int i = 1; i < argc; ++i) {
    const fs::path path = argv[i];
    std::error_code error;
    if (!fs::exists(path, error)) {
      std::fprintf(stderr, "replay: cannot open %s\n", argv[i]);
      return 2;
    }
    if (!fs::is_directory(path, error)) {
      if (!replayFile(path)) return 2;
      ++nReplayed;
      continue;
    }
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
      if (!replayFile(it->path())) return 2;
      ++nReplayed;
    }
    if (error) return 2;
  }
  std::printf("replayed %d inputs\n", nReplayed);
  return 0;
}
