/*
 * Turns the text of a more-games list into a document, refusing what is too large, malformed or
 * too deeply nested, and reads versions, ids and links by the rules that the sync and the menus
 * share. A refused text is logged and comes back as null, so callers can fall back to another
 * list. The functions keep no state.
 */
#include "moreGames/MoreGamesXml.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "runtime/Log.h"

namespace qg {

XmlDocumentPtr MoreGamesXml::parse(const std::string& text, const std::string& what) {
  // The size is tested before parsing, so an oversized text costs no tree.
  if (text.size() > MAX_BYTES) {
    rt::Log::write("MoreGames: " + what + " is larger than " + std::to_string(MAX_BYTES) +
                   " bytes; refused.");
    return nullptr;
  }
  auto document = std::make_shared<pugi::xml_document>();
  // The document type is kept in the tree only so that it can be refused: entity
  // definitions are never expanded.
  pugi::xml_parse_result result = document->load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
  if (!result) {
    rt::Log::write("MoreGames: " + what + " is not well-formed XML: " + result.description() + " at offset " +
                   std::to_string(result.offset) + ".");
    return nullptr;
  }
  for (pugi::xml_node node : document->children()) {
    if (node.type() == pugi::node_doctype) {
      rt::Log::write("MoreGames: " + what + " declares a document type; refused.");
      return nullptr;
    }
  }
  if (!document->document_element()) {
    rt::Log::write("MoreGames: " + what + " has no root element; refused.");
    return nullptr;
  }
  if (depthOf(*document) > MAX_DEPTH) {
    rt::Log::write("MoreGames: " + what + " is nested deeper than " + std::to_string(MAX_DEPTH) +
                   "; refused.");
    return nullptr;
  }
  return document;
}

// Without recursion, so that no nesting can exhaust the stack.
int MoreGamesXml::depthOf(const pugi::xml_node& root) {
  int deepest = 0;
  // The document itself has depth 0, its root element 1, and text counts as a level:
  // <a><b>x</b></a> has depth 3.
  std::vector<std::pair<pugi::xml_node, int>> open{{root, 0}};
  while (!open.empty()) {
    auto [node, depth] = open.back();
    open.pop_back();
    if (depth > deepest) deepest = depth;
    // One node past the limit settles the answer. The result is then MAX_DEPTH + 1 rather than the
    // true depth, which is enough for parse.
    if (depth > MAX_DEPTH) break;
    for (pugi::xml_node child : node.children()) open.emplace_back(child, depth + 1);
  }
  return deepest;
}

std::string MoreGamesXml::toText(const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

std::string MoreGamesXml::trimmed(const std::string& text) {
  const char* blank = " \t\r\n";
  size_t first = text.find_first_not_of(blank);
  // Text of blanks alone has no first character to cut from.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

std::string MoreGamesXml::childText(const pugi::xml_document& document, const char* name) {
  return trimmed(document.document_element().child(name).text().get());
}

std::string MoreGamesXml::version(const pugi::xml_document& document) {
  return childText(document, "Version");
}

// A missing node means version 1, while empty text, "2x" or "inf" gives 0. A fraction is cut off,
// so "2.7" gives 2.
int MoreGamesXml::apiVersion(const pugi::xml_document& document) {
  pugi::xml_node node = document.document_element().child("APIVersion");
  if (!node) return 1;
  std::string text = trimmed(node.text().get());
  if (text.empty()) return 0;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  if (*end != '\0' || !std::isfinite(value)) return 0;
  // Clamped before the conversion, because turning a double outside the range of int into an int
  // is undefined.
  if (value > 1e9) return 1000000000;
  if (value < -1e9) return -1000000000;
  return int(std::trunc(value));
}

// "1.1.1" is newer than "1.1", and equal texts are not newer, so the same list is not fetched
// again.
bool MoreGamesXml::isNewerVersion(const std::string& newer, const std::string& older) {
  // std::string compares by unsigned character codes from the left, a proper
  // beginning sorting first.
  return newer > older;
}

// Refuses names that could lead out of the parent folder, such as ".." or "a/b"; dots inside a
// name, as in "a..b", are allowed.
bool MoreGamesXml::isPlainFolderName(const std::string& id) {
  return !id.empty() && id != "." && id != ".." && id.find_first_of("/\\") == std::string::npos &&
         id.find('\0') == std::string::npos;
}

// Refuses spaces, control characters and DEL. Bytes above 0x7f pass, and so does empty text, which
// callers must test for themselves.
bool MoreGamesXml::isCleanLink(const std::string& link) {
  for (unsigned char c : link)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace qg
