// Building a 250-object scene document from a loaded library package: the cost a
// room pays for each of its documents when it is created or restored.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "export/Document.h"
#include "export/PlaceholderArt.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/sdl/SdlImageCodec.h"
#include "util/packageFormats/LibraryPackage.h"

namespace {

using namespace qg;

// A background, 199 pictures, 25 hit areas with their 25 group containers.
class BenchRoomMain : public Document {
 public:
  // One background, 199 pictures and two objects for each of the 25 spots make 1 + 199 + 50 = 250,
  // so changing either constant changes the size the benchmark is quoted for.
  static constexpr int PICTURES = 199;
  static constexpr int HOTSPOTS = 25;

  explicit BenchRoomMain(IPackagePtr package = nullptr) : Document("BenchRoomMain", std::move(package)) {
    // Ten pictures to a row, rows 36 apart: i = 198 lands at x = 8 * 100 = 800, y = 19 * 36 = 684.
    // The pictures are 72 high, so neighbouring rows overlap by half.
    for (int i = 0; i < PICTURES; ++i) {
      pictures.push_back(
          picture("item" + std::to_string(i)).at(i % 10 * 100, i / 10 * 36).size(96, 72).interactive());
    }
    for (int i = 0; i < HOTSPOTS; ++i) {
      const std::string name = "spot" + std::to_string(i);
      areas.push_back(area(name + "_area").at(i * 40, 600).size(40, 40).hidden().interactive());
      spots.push_back(dummy(name).interactive());
    }
    itemCollection = collection("itemCollection");
  }

  SpritePtr background = picture("background").size(1036, 720);
  Sprites pictures, areas, spots, itemCollection;
};

// The name given to add and the zip path returned must agree, since the benchmark loads exactly
// that path.
std::string writePackage() {
  DocumentCatalog catalog;
  catalog.add<BenchRoomMain>("Rooms/BenchRoom");
  const auto data = std::filesystem::temp_directory_path() / "qg-bench-document-build";
  PlaceholderArt::writeAll(catalog, data.string());
  return (data / "Rooms/BenchRoom.zip").string();
}

void BM_BuildDocumentFromPackage(benchmark::State& state) {
  rt::Log::setQuiet(true);
  rt::Runtime::get().setImageCodec(std::make_unique<rt::sdl::SdlImageCodec>());
  auto package = std::make_shared<LibraryPackage>();
  package->load(writePackage());
  rt::Runtime::get().advance(0);
  for (auto _ : state) {
    // The document is released at the end of each pass, so its teardown is timed along with its
    // construction; the package is loaded once beforehand and shared.
    auto document = std::make_shared<BenchRoomMain>(package);
    benchmark::DoNotOptimize(document->allObjects().data());
  }
  state.counters["objects"] = double(BenchRoomMain(package).allObjects().size());
  package->dispose();
}
BENCHMARK(BM_BuildDocumentFromPackage)->Unit(benchmark::kMicrosecond);

}  // namespace
