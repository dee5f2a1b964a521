/*
 * Gathers document factories and labels under their package file, creating a package on first
 * mention, so documents and labels may arrive in either order.
 */
#include "export/DocumentCatalog.h"

namespace qg {

void DocumentCatalog::addDocument(const std::string& packageFile, Factory factory) {
  for (auto& package : _packages) {
    if (package.file == packageFile) {
      package.documents.push_back(std::move(factory));
      return;
    }
  }
  _packages.push_back({packageFile, {std::move(factory)}});
}

// Replaces the package's whole label map, dropping labels added earlier, but leaves its documents
// alone.
void DocumentCatalog::setLabels(const std::string& packageFile, std::map<std::string, std::string> labels) {
  for (auto& package : _packages) {
    if (package.file == packageFile) {
      package.labels = std::move(labels);
      return;
    }
  }
  _packages.push_back({packageFile, {}, std::move(labels)});
}

// Merges instead of replacing: insert skips keys already present, so the first text given for a
// label wins.
void DocumentCatalog::addLabels(const std::string& packageFile,
                                const std::map<std::string, std::string>& labels) {
  for (auto& package : _packages) {
    if (package.file == packageFile) {
      package.labels.insert(labels.begin(), labels.end());
      return;
    }
  }
  _packages.push_back({packageFile, {}, labels});
}

// Returns null for a file no earlier call has named.
const DocumentCatalog::Package* DocumentCatalog::find(const std::string& packageFile) const {
  for (const auto& package : _packages) {
    if (package.file == packageFile) return &package;
  }
  return nullptr;
}

}  // namespace qg
