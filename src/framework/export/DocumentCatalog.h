#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "export/IDocument.h"
#include "runtime/BitmapData.h"
#include "util/packageFormats/IPackage.h"

namespace qg {

// Which documents draw their pictures from which package file, so tools can build
// every document of a package without the package (the placeholder art). Each room
// adds its documents in one line:
//   catalog.add<Room1Items, Room1Main, Room1Chest, Room1Horse, Room1House, Room1Well>("Rooms/Room1");
class DocumentCatalog {
 public:
  using Factory = std::function<IDocumentPtr(const IPackagePtr& package)>;
  // Draws a picture whose real art carries meaning (a clue, a piece's state) onto its
  // plain box, in place of the object's name.
  using Painter = std::function<void(rt::BitmapData& picture)>;
  using Painters = std::map<std::string, Painter>;  // by asset id
  struct Package {
    std::string file;  // inside the asset directory, without the library extension
    std::vector<Factory> documents;
    // Placeholder labels for pictures whose real art carries its own words (a button
    // with its text drawn in); "" draws none. Others show their object's name.
    std::map<std::string, std::string> labels = {};
    Painters painters = {};
  };

  template <class... Documents>
  void add(const std::string& packageFile) {
    (addDocument(
         packageFile,
         [](const IPackagePtr& package) -> IDocumentPtr { return std::make_shared<Documents>(package); }),
     ...);
  }
  void addDocument(const std::string& packageFile, Factory factory);
  void setLabels(const std::string& packageFile, std::map<std::string, std::string> labels);
  // Adds labels to a package's own (several tables may fill one package).
  void addLabels(const std::string& packageFile, const std::map<std::string, std::string>& labels);

  void addPainters(const std::string& packageFile, const Painters& painters);

  const std::vector<Package>& packages() const { return _packages; }
  const Package* find(const std::string& packageFile) const;

 private:
  Package& package(const std::string& packageFile);  // found, or added empty
  std::vector<Package> _packages;
};

}  // namespace qg
