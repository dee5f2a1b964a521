// The picks of GameIconManager: records of games chosen from the current list.
#include <algorithm>
#include <cmath>

#include "core/Platform.h"
#include "moreGames/GameIconManager.h"
#include "runtime/ImageDecoder.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "util/FileUtility.h"
#include "util/Utility.h"

namespace qg {

namespace {
// The version-1 list of games to offer on every platform.
constexpr const char* MORE_GAMES_V1 = "MoreGames";

// Null on any other platform, where lists of a version other than 1 then offer no games. The
// suffix completes a node name, as in "FeaturedGames_GooglePlay".
const char* platformSuffix() {
  if (Platform::isAppStore()) return "_AppStore";
  if (Platform::isGooglePlay()) return "_GooglePlay";
  if (Platform::isAmazon()) return "_Amazon";
  return nullptr;
}

// With 3 items, a random value of 0.5 gives floor(1.5) = 1. The clamp covers a value of 1, which
// would give 3. The count must not be 0, since count - 1 would wrap around.
size_t randomIndex(size_t count) {
  auto index = size_t(std::floor(rt::Runtime::get().random() * double(count)));
  return std::min(index, count - 1);
}
}  // namespace

// An id without an entry gives a null node, whose children and attributes read as empty text.
pugi::xml_node GameIconManager::gameEntry(const pugi::xml_document& list, const std::string& id) {
  for (pugi::xml_node game : list.document_element().child("Games").children("Game"))
    if (id == game.attribute("Id").value()) return game;
  return {};
}

std::string GameIconManager::storeLink(pugi::xml_node gameXML) {
  // Amazon is also what any other platform would get; getGameIcon asks for a link only on the
  // three stores.
  const char* store = Platform::isAppStore()     ? "AppStore"
                      : Platform::isGooglePlay() ? "GooglePlay"
                                                 : "Amazon";
  // A missing store node gives an empty link, which passes the check below without a note and is
  // later turned down by hasOpenableLink.
  std::string link = gameXML.child(store).attribute("link").value();
  if (!MoreGamesXml::isCleanLink(link)) {
    rt::Log::write("NOTE(Varnek): the store link of \"" + std::string(gameXML.attribute("Id").value()) +
                   "\" holds spaces or control characters; not used.");
    return "";
  }
  return link;
}

// Decodes on a later turn. A file that cannot be read or decoded still completes,
// with null, so that nobody waits for a callback that never comes.
namespace {
// A menu picture is drawn a few hundred pixels wide: one far larger would cost the
// memory of room art for nothing, so its header alone refuses it.
bool fitsTheMenus(const std::vector<uint8_t>& bytes, const std::string& file) {
  int width = 0, height = 0;
  std::string error;
  if (rt::ImageDecoder::probe(bytes.data(), bytes.size(), GameIconManager::MAX_MENU_PICTURE_PIXELS, width,
                              height, error))
    return true;
  rt::Log::write("NOTE(Varnek): " + file + " is refused: " + error);
  return false;
}
}  // namespace

void GameIconManager::readPicture(const std::string& file, std::function<void(rt::BitmapPtr)> onDone) {
  // The timer runs after the caller has returned, so it holds its own copies of the path and the
  // callback. It uses no manager and can outlive one.
  rt::Runtime::get().timers().setTimeout(0, [file, onDone = std::move(onDone)] {
    rt::BitmapPtr picture;
    if (auto bytes = FileUtility::readBytesNow(file); bytes && fitsTheMenus(*bytes, file)) {
      if (auto image = rt::Runtime::get().imageCodec().decode(*bytes))
        picture = std::make_shared<rt::Bitmap>(std::move(image), true);
    }
    if (!picture) rt::Log::write("NOTE(Varnek): cannot decode " + file + "; the default picture stays.");
    onDone(picture);
  });
}

// Completes at once when there is no icon file, and on a later timer turn when there is one, so
// callers must cope with both orders.
void GameIconManager::getGameIcon(pugi::xml_node gameXML, int xmlAPIVersion, IconCallback onComplete) {
  auto record = std::make_shared<GameIcon>();
  // On other platforms the link stays "#", which openLink does not open.
  if (Platform::isAppStore() || Platform::isGooglePlay() || Platform::isAmazon())
    record->link = storeLink(gameXML);
  if (xmlAPIVersion > 1) record->titleText = gameXML.child("Title").attribute("text").value();
  std::string file = gameXML ? getGameIconFile(gameXML.attribute("Id").value()) : "";
  if (file.empty() || !FileUtility::exists(file)) {
    Utility::execute(onComplete, record);
    return;
  }
  readPicture(file, [record, onComplete](rt::BitmapPtr picture) {
    if (picture) record->icon = picture;
    Utility::execute(onComplete, record);
  });
}

std::vector<std::string> GameIconManager::moreGamesCandidates(const pugi::xml_document& list, int api) const {
  std::string name = MORE_GAMES_V1;
  // A version that cannot be read counts as 0 and so also takes the platform's own list.
  if (api != 1) {
    const char* suffix = platformSuffix();
    if (!suffix) return {};
    name = std::string("MoreGames") + suffix;
  }
  std::vector<std::string> candidates;
  for (pugi::xml_node game : list.document_element().child(name.c_str()).children("Game")) {
    std::string id = MoreGamesXml::trimmed(game.text().get());
    if (!id.empty()) candidates.push_back(id);
  }
  // The running game does not offer itself. Its id is known only after sync has been called.
  if (_gameId) {
    auto own = std::find(candidates.begin(), candidates.end(), *_gameId);
    if (own != candidates.end()) candidates.erase(own);
  }
  return candidates;
}

void GameIconManager::getMoreGamesIcons(IconsCallback callback, int quantity) {
  // No record would ever arrive to complete the count, so the callback is not called.
  if (quantity <= 0) return;
  XmlDocumentPtr list = getIconsXML();
  int api = list ? getXMLAPIVersion(*list) : 1;
  std::vector<std::string> candidates = list ? moreGamesCandidates(*list, api) : std::vector<std::string>{};
  auto result = std::make_shared<std::vector<GameIconPtr>>();
  // Records are gathered in the order they complete. With quantity 2 and one candidate that has an
  // icon file, the placeholder is added first, and the real record completes the pair on a later
  // turn. Each pass of the loop yields one record, so the callback runs once.
  auto collect = [result, quantity, callback](const GameIconPtr& record) {
    result->push_back(record);
    if (int(result->size()) == quantity) Utility::execute(callback, *result);
  };
  for (int i = 0; i < quantity; ++i) {
    if (candidates.empty()) {
      collect(std::make_shared<GameIcon>());
      continue;
    }
    size_t index = randomIndex(candidates.size());
    std::string id = candidates[index];
    // Taken out of the draw, so that one entry is not picked twice. Once the candidates run out,
    // placeholders fill the remaining places.
    candidates.erase(candidates.begin() + long(index));
    // The list stays alive until the record is built: its nodes belong to it.
    getGameIcon(gameEntry(*list, id), api, [list, collect](const GameIconPtr& record) { collect(record); });
  }
}

pugi::xml_node GameIconManager::featuredList(const pugi::xml_document& list, int api) {
  if (api == 1) return list.document_element().child("FeaturedGames");
  const char* suffix = platformSuffix();
  if (!suffix) return {};
  return list.document_element().child((std::string("FeaturedGames") + suffix).c_str());
}

void GameIconManager::getFeaturedGameIcon(IconCallback callback) {
  XmlDocumentPtr list = getIconsXML();
  if (!list) return;
  int api = getXMLAPIVersion(*list);
  std::vector<pugi::xml_node> featured;
  for (pugi::xml_node game : featuredList(*list, api).children("Game")) featured.push_back(game);
  if (featured.empty()) return;
  std::string id = MoreGamesXml::trimmed(featured[randomIndex(featured.size())].text().get());
  std::string file = getGameTitleFile(id);
  // The icon is settled first and the title read after it, so a game with both pictures needs two
  // timer turns. The captured list keeps the entry's document alive meanwhile.
  getGameIcon(gameEntry(*list, id), api, [list, file, callback](const GameIconPtr& record) {
    // Without a title file the record still goes out, with the white default that hasOwnTitle
    // reports.
    if (file.empty() || !FileUtility::exists(file)) {
      Utility::execute(callback, record);
      return;
    }
    readPicture(file, [record, callback](rt::BitmapPtr picture) {
      if (picture) record->title = picture;
      Utility::execute(callback, record);
    });
  });
}

}  // namespace qg
