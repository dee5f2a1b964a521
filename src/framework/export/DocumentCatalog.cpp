/*
 * Keeps one entry per package file, in the order the files are first mentioned, and every add or
 * set call creates the entry if needed.
 */
#include "export/DocumentCatalog.h"

namespace qg {

// The reference holds only until another package is added, since the vector may then move its
// entries.
DocumentCatalog::Package& DocumentCatalog::package(const std::string& packageFile) {
  for (auto& package : _packages)
    if (package.file == packageFile) return package;
  _packages.push_back({packageFile, {}, {}, {}});
  return _packages.back();
}

void DocumentCatalog::addDocument(const std::string& packageFile, Factory factory) {
  package(packageFile).documents.push_back(std::move(factory));
}

void DocumentCatalog::setLabels(const std::string& packageFile, std::map<std::string, std::string> labels) {
  package(packageFile).labels = std::move(labels);
}

// insert() skips ids already present, so the earlier label wins, whereas setLabels() replaces the
// whole table.
void DocumentCatalog::addLabels(const std::string& packageFile,
                                const std::map<std::string, std::string>& labels) {
  package(packageFile).labels.insert(labels.begin(), labels.end());
}

void DocumentCatalog::addPainters(const std::string& packageFile, const Painters& painters) {
  package(packageFile).painters.insert(painters.begin(), painters.end());
}

// Unlike package(), adds nothing and gives null for an unknown file.
const DocumentCatalog::Package* DocumentCatalog::find(const std::string& packageFile) const {
  for (const auto& package : _packages) {
    if (package.file == packageFile) return &package;
  }
  return nullptr;
}

}  // namespace qg
