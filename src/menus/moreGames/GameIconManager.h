#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "moreGames/DownloadedIcons.h"
#include "moreGames/GameIcon.h"
#include "moreGames/MoreGamesXml.h"
#include "runtime/EventDispatcher.h"
#include "runtime/HttpService.h"

namespace qg {

// Keeps the more-games list and its pictures in step with the publisher's icon server,
// in a cache folder beside the copy that ships with the game, and picks games out of
// the current list for the menus. Nothing waits for a sync: without a network the
// game shows the cached or installed list.
class GameIconManager : public rt::EventDispatcher {
 public:
  static constexpr const char* ICONS_DIRECTORY_NAME = "IconsForOtherGames";
  static constexpr const char* ICONS_DOWNLOAD_DIRECTORY_NAME = "IconsForOtherGames";
  static constexpr const char* ICON_FILE_NAME = "Icon.jpg";
  static constexpr const char* TITLE_FILE_NAME = "Title.png";
  // The list that ships with the game, under the installed folder.
  static constexpr const char* DEFAULT_LIST_NAME = "MoreGames.xml";
  // What one list may ask for: far above the publisher's own (a few dozen games of
  // small pictures), far below what would fill a phone's disk.
  static constexpr size_t MAX_PICTURE_BYTES = 2 * 1024 * 1024;
  static constexpr size_t MAX_GAMES = 100;
  static constexpr size_t MAX_TOTAL_BYTES = 32 * 1024 * 1024;
  // Menu pictures are shown at most 300 pixels wide: a larger one is refused from its
  // header, before its pixels are decoded.
  static constexpr uint64_t MAX_MENU_PICTURE_PIXELS = 1024 * 1024;

  using IconsCallback = std::function<void(const std::vector<GameIconPtr>&)>;
  using IconCallback = std::function<void(const GameIconPtr&)>;

  static GameIconManager& shared();
  GameIconManager() = default;
  ~GameIconManager() override;

  void init(const std::string& xmlName);
  // Starts a sync and returns at once; throws "Call init before sync!" before init. A
  // sync asked for while one runs is refused.
  void sync(const std::string& url, const std::string& gameId);
  bool isSyncing() const { return _step != Step::IDLE; }

  // The cached list when that file exists and reads, else the installed one; null when
  // neither reads.
  XmlDocumentPtr getIconsXML() const;
  static int getXMLAPIVersion(const pugi::xml_document& list) { return MoreGamesXml::apiVersion(list); }
  // The cached picture of the game when it exists, else the installed one's path
  // (which may be missing too); "" for an id that is no plain folder name.
  std::string getGameIconFile(const std::string& gameId) const;
  std::string getGameTitleFile(const std::string& gameId) const;

  // `quantity` games to offer, chosen at random, filled up with placeholders.
  void getMoreGamesIcons(IconsCallback callback, int quantity = 2);
  // One featured game with its title picture; no call back when none is featured.
  void getFeaturedGameIcon(IconCallback callback);
  // The record of one game entry (a null node for an id the list has no entry for).
  void getGameIcon(pugi::xml_node gameXML, int xmlAPIVersion, IconCallback onComplete);

  std::string cacheFolder() const;
  std::string installedFolder() const;
  static std::string xmlName() { return _xmlName; }

  std::string _url;
  std::optional<std::string> _gameId;
  bool _initialized = false;

  // Tests: a disk step (write, move or removal) on a path for which this returns true
  // fails as if the disk had refused it.
  std::function<bool(const std::string& path)> diskFault;

  // Tests: a fresh instance in place of the shared one.
  static void resetShared();

 private:
  enum class Step { IDLE, LIST, PICTURES };

  rt::HttpRequest requestFor(const std::string& path, size_t maxBytes) const;
  void onList(bool ok, const std::string& text, const std::string& error);
  static bool checkEntries(const pugi::xml_document& list);
  void requestNextPicture();
  void requestPicture(const std::string& link, bool title);
  void onPicture(const std::string& url, bool title, const rt::HttpReply& reply);
  void finishDownload();
  void endSync();

  bool removeOldCache();
  bool saveNewCache();
  bool writeFile(const std::vector<uint8_t>& bytes, const std::string& path);
  bool mayWrite(const std::string& path);
  bool moveFile(const std::string& from, const std::string& to);
  bool removeFile(const std::string& path);
  std::string stagingFolder() const;
  std::string pictureFile(const std::string& gameId, const char* fileName) const;

  std::vector<std::string> moreGamesCandidates(const pugi::xml_document& list, int api) const;
  static pugi::xml_node featuredList(const pugi::xml_document& list, int api);
  static pugi::xml_node gameEntry(const pugi::xml_document& list, const std::string& id);
  static std::string storeLink(pugi::xml_node gameXML);
  static void readPicture(const std::string& file, std::function<void(rt::BitmapPtr)> onDone);

  static inline std::string _xmlName = DEFAULT_LIST_NAME;
  Step _step = Step::IDLE;
  rt::HttpRequestId _request = 0;
  DownloadedIcons _downloaded;
  std::vector<pugi::xml_node> _entries;
  size_t _nextEntry = 0;
  size_t _bytes = 0;  // of the pictures fetched in this sync
};

}  // namespace qg
