#pragma once
#include <cstddef>
#include <memory>
#include <pugixml.hpp>
#include <string>

namespace qg {

using XmlDocumentPtr = std::shared_ptr<pugi::xml_document>;

// Reading and writing the more-games lists, which come from a server: a list with a
// document type (and so with entity definitions), one too long or one nested too
// deep is refused before anything reads it.
class MoreGamesXml {
 public:
  static constexpr size_t MAX_BYTES = 1024 * 1024;
  static constexpr int MAX_DEPTH = 16;

  // The parsed list, or null (with a log line naming `what`) when it is refused.
  static XmlDocumentPtr parse(const std::string& text, const std::string& what);
  // The document as UTF-8 text without a byte-order mark.
  static std::string toText(const pugi::xml_document& document);

  // The trimmed text of the root's child `name`; empty when there is none.
  static std::string childText(const pugi::xml_document& document, const char* name);
  static std::string trimmed(const std::string& text);
  // `Version`, the empty text when absent.
  static std::string version(const pugi::xml_document& document);
  // `APIVersion` cut to a whole number: 1 when absent, 0 when it is no number.
  static int apiVersion(const pugi::xml_document& document);
  // True when `newer` sorts after `older`, comparing character codes from the left.
  static bool isNewerVersion(const std::string& newer, const std::string& older);

  // A game id that names exactly one folder below the cache folder.
  static bool isPlainFolderName(const std::string& id);
  // A link without spaces or control characters, which could split or bend a URL.
  static bool isCleanLink(const std::string& link);

 private:
  static int depthOf(const pugi::xml_node& root);
};

}  // namespace qg
